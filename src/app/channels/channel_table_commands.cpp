/*
 * Runs Sort channels, Close gaps and Set for selected channels on the document's channel table.
 * Each command starts with `begin()` and stops when the pending edit cannot be committed. After
 * changing the table it calls `editing_.finished()` and has the grid follow. Set for selected
 * channels also asks a dialog, reports refused channels in one warning, and puts a count of
 * changed rows in the status bar.
 */
#include "app/channels/channel_table_commands.h"

#include <QStringList>

#include "app/channels/channel_changes_dialog.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid.h"
#include "app/dialogs/confirm_dialog.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/channel_changes.h"
#include "model/text_ids.h"

namespace hm3300::app {

namespace {

namespace TextId = model::TextId;
using Reason = editor::RefusedChannel::Reason;

// Whole megahertz only: integer division drops any fraction.
std::string megahertz(model::Frequency limit) {
    return std::to_string(limit.units / model::kUnitsPerMHz);
}

}  // namespace

ChannelTableCommands::ChannelTableCommands(ChannelEditing& editing, ChannelGrid& grid,
                                           ConfirmDialog& confirm, std::function<bool()> singleHead,
                                           QObject* parent)
    : QObject(parent),
      editing_(editing),
      grid_(grid),
      confirm_(confirm),
      singleHead_(std::move(singleHead)) {}

bool ChannelTableCommands::begin() {
    const bool committed = editing_.commitPending();
    // The overlay editors are hidden even when the commit fails.
    grid_.hideOverlayEditors();
    return committed;
}

std::vector<int> ChannelTableCommands::rowsToOrder() const {
    std::vector<int> rows = grid_.selectedRows();
    // A single selected row counts as none. For example, rows {5} become {} and the whole table is
    // ordered, while rows {5, 9} are kept.
    if (rows.size() < 2) {
        rows.clear();
    }
    return rows;
}

void ChannelTableCommands::finish() {
    editing_.finished();
    grid_.followCommand();
}

void ChannelTableCommands::sort(editor::SortKey key) {
    if (begin()) {
        editor::sortChannels(editing_.document().codeplug().channels, rowsToOrder(), key);
        finish();
    }
}

void ChannelTableCommands::closeGaps() {
    if (begin()) {
        editor::closeGaps(editing_.document().codeplug().channels, rowsToOrder());
        finish();
    }
}

void ChannelTableCommands::setForSelected() {
    if (!begin()) {
        return;
    }
    Document& document = editing_.document();
    std::vector<int> rows = grid_.selectedRows();
    if (rows.empty()) {
        rows.push_back(editing_.state().currentLine);
    }
    // Only rows that hold a channel are counted. When there are none, a warning is shown and the
    // dialog is never opened.
    const auto channelCount = std::count_if(rows.begin(), rows.end(), [&](int row) {
        return document.codeplug().channels.row(row).exists();
    });
    if (channelCount == 0) {
        confirm_.showWarning(TextId::NoChannelSelected, {});
        return;
    }
    // `singleHead_()` is asked at this moment, so the dialog matches the radio's current setup.
    ChannelChangesDialog dialog(document.pack(), static_cast<int>(channelCount), singleHead_(),
                                grid_.window());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const editor::ChangesOutcome outcome =
        editor::applyChannelChanges(document.codeplug(), rows, dialog.changes());
    if (!outcome.refused.empty()) {
        reportRefusal(outcome);
        return;
    }
    // When `finished` fails, the grid does not follow and no message is emitted.
    if (!editing_.finished({outcome.error, outcome.moves})) {
        return;
    }
    grid_.followCommand();
    // The count is that of the rows actually changed, which may be fewer than the channels offered
    // to the dialog.
    emit done(messageText({TextId::ChannelsChanged, {std::to_string(outcome.changedRows.size())}},
                          document.pack()));
}

void ChannelTableCommands::reportRefusal(const editor::ChangesOutcome& outcome) {
    const Document& document = editing_.document();
    // The band the offset was checked against: it was read, or no channel was refused.
    editor::EditError error;
    // `error` is not read. Without a raster the band is a default `BandRange`, whose limits then
    // appear in the lines.
    const auto raster = editor::editingRaster(document.codeplug(), error);
    const model::BandRange band = raster ? raster->band : model::BandRange{};
    QStringList lines;
    for (const editor::RefusedChannel& refused : outcome.refused) {
        // One line per refused channel: an unreadable receive frequency, or one outside the band
        // with the band's limits in megahertz.
        const std::string channel = model::ChannelTable::rowLabel(refused.row);
        const model::Message line =
            refused.reason == Reason::UnreadableReceive
                ? model::Message(TextId::RefusedUnreadable, {channel, refused.text})
                : model::Message(
                      TextId::RefusedOutsideBand,
                      {channel, refused.text, megahertz(band.lower), megahertz(band.upper)});
        lines.append(messageText(line, document.pack()));
    }
    confirm_.showWarning(TextId::ChangesRefused, lines.join(QLatin1Char('\n')));
}

}  // namespace hm3300::app

/*
 * Holds the edit state shared by the grid, the channel commands and the single-channel page, and
 * sends every edit outcome through finished: the document's views are notified, its step is
 * finished, moves into the band are joined into one status message, and an error becomes one
 * warning, emitted on a zero-delay timer. The commit methods run editor::commitEdit or
 * editor::commitChannel on the document's codeplug and return finished's answer. Messages come
 * from the current language pack, falling back to the built-in pack when the current one has no
 * text.
 */
#include "app/channels/channel_editing.h"

#include <QTimer>

#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/channel_commit.h"
#include "model/message.h"
#include "model/text_ids.h"

namespace hm3300::app {

ChannelEditing::ChannelEditing(Document& document, QObject* parent)
    : QObject(parent), document_(document) {
    // A codeplug opened, read, made anew or taken back leaves nothing typed to commit.
    connect(&document, &Document::replaced, this, [this] { state_.typedFrequency.reset(); });
}

bool ChannelEditing::commit() {
    return finished(editor::commitEdit(state_, document_.codeplug()));
}

bool ChannelEditing::commitPending() {
    // With nothing pending, this returns true at once and commit never runs.
    return !editor::editPending(state_, document_.codeplug().channels) || commit();
}

bool ChannelEditing::commitChannel(int row) {
    // What was typed goes in first; the channel's own commit follows.
    if (state_.typedFrequency && !commit()) {
        return false;
    }
    return finished(editor::commitChannel(row, document_.codeplug()));
}

bool ChannelEditing::finished(const editor::EditOutcome& outcome) {
    // These run even when the outcome holds an error, so the views show whatever the rule changed
    // before it failed.
    document_.notifyChannelsChanged();
    document_.finishStep();
    if (!outcome.moves.empty()) {
        QStringList moves;
        for (const editor::BandMove& move : outcome.moves) {
            // Two moves give "first; second" in a single movedIntoBand signal.
            moves.append(message(move));
        }
        emit movedIntoBand(moves.join(QStringLiteral("; ")));
    }
    const std::optional<editor::EditError>& error = outcome.error;
    if (!error) {
        return true;
    }
    // While a warning is already queued, further failures are dropped; the flag is cleared only
    // when the queued call runs.
    if (!warningPending_) {
        warningPending_ = true;
        // The warning is modal; it waits until the click or key that failed is done with.
        QTimer::singleShot(0, this, [this, text = message(*error)] {
            warningPending_ = false;
            emit editFailed(text);
        });
    }
    return false;
}

QString ChannelEditing::message(const editor::EditError& error) const {
    const int id = error.kind == editor::EditError::Kind::UnreadableBand
                       ? model::TextId::UnreadableBand
                       : model::TextId::UnreadableFrequency;
    QString text = packText(document_.pack(), id);
    if (text.isEmpty()) {
        // An empty text in the current pack falls back to the built-in pack; arg then fills its
        // placeholder with the text that failed.
        text = packText(words::LanguagePack::builtin(), id);
    }
    return text.arg(QString::fromStdString(error.text));
}

QString ChannelEditing::message(const editor::BandMove& move) const {
    return messageText(
        model::Message(
            model::TextId::MovedIntoBand,
            {move.typed, std::to_string(move.band.lower.units / editor::kUnitsPerMHz),
             std::to_string(move.band.upper.units / editor::kUnitsPerMHz), move.normalized}),
        document_.pack());
}

}  // namespace hm3300::app

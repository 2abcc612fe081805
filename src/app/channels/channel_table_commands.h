#pragma once
// The Edit menu's commands on many channels at once: Sort channels (by receive frequency,
// alias or tone), Close gaps, and Set for selected channels. Sort and Close gaps act on the
// rows selected by their labels when there are several, otherwise on the whole table; Set
// for selected channels on the channels among the selected rows, or on the current channel
// when no row is selected. Each commits a pending edit first and is one step of the
// document's history.

#include <QObject>
#include <functional>
#include <vector>

#include "editor/channel_order.h"

class QWidget;

namespace hm3300::editor {
struct ChangesOutcome;
}

namespace hm3300::app {

class ChannelChangesDialog;
class ChannelEditing;
class ChannelGrid;
class ConfirmDialog;

class ChannelTableCommands : public QObject {
    Q_OBJECT

public:
    // `singleHead` says whether the radio is operated single-head, which leaves it no VOX.
    ChannelTableCommands(ChannelEditing& editing, ChannelGrid& grid, ConfirmDialog& confirm,
                         std::function<bool()> singleHead, QObject* parent = nullptr);

    void sort(editor::SortKey key);
    void closeGaps();
    // Asks for the changes in the dialog and applies them to every channel at once, or names
    // the channels that cannot take them and changes none.
    void setForSelected();

signals:
    // What the command did, for the status bar.
    void done(const QString& message);

private:
    // Commits a pending edit (a channel no one touched is not moved into the band) and
    // closes the grid's editors; false when the edit cannot be finished (it is reported).
    bool begin();
    // The rows selected, when there are several; none stands for the whole table.
    std::vector<int> rowsToOrder() const;
    void finish();
    void reportRefusal(const editor::ChangesOutcome& outcome);

    ChannelEditing& editing_;
    ChannelGrid& grid_;
    ConfirmDialog& confirm_;
    std::function<bool()> singleHead_;
};

}  // namespace hm3300::app

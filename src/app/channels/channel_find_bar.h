#pragma once
// Find (Ctrl+F) and Find next (F3) on the channel grid: a bar above the grid takes the
// beginning of a frequency ("435.1") or a part of a name (editor/channel_find.h). A new text
// is looked for from the current channel on, the same text again from the channel after it;
// the search wraps at the end of the table. The grid scrolls to the channel found and
// selects its row. Enter searches again, Escape closes the bar and gives the keys back to
// the grid.

#include <QWidget>

#include "app/language/caption_table.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace hm3300::app {

class ChannelEditing;
class ChannelGrid;

class ChannelFindBar : public QWidget {
    Q_OBJECT

public:
    ChannelFindBar(ChannelEditing& editing, ChannelGrid& grid, QWidget* parent = nullptr);

    // Shows the bar with its text chosen, ready to be typed over.
    void open();
    // The next channel that matches, with the bar shown; with nothing to look for, the bar
    // opens.
    void findNext();

    void applyLanguage(const words::LanguagePack& pack);

    QLineEdit* query() const { return query_; }

signals:
    // A search that found nothing, said for the status bar; empty when it found a channel.
    void status(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close();

    ChannelEditing& editing_;
    ChannelGrid& grid_;
    CaptionTable captions_;
    QLineEdit* query_;
    // The text last looked for: the same text again goes on past the channel found.
    QString lastQuery_;
};

}  // namespace hm3300::app

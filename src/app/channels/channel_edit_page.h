#pragma once
// The channel editing page (text 19): the channel grid and the five channel commands above it: auto
// add (press and hold), clear all channels (after the confirmation), move up, move down and delete
// (editor/channel_commands.h, editor/auto_add.h); between them, the find bar while it is open.

#include <QWidget>

#include "app/document/document_view.h"
#include "app/language/caption_table.h"
#include "editor/auto_add.h"

class QPushButton;
class QTimer;

namespace hm3300::app {

class ChannelEditing;
class ChannelFindBar;
class ChannelGrid;

class ChannelEditPage : public QWidget, public DocumentView {
    Q_OBJECT

public:
    explicit ChannelEditPage(ChannelEditing& editing, QWidget* parent = nullptr);

    void applyLanguage(const words::LanguagePack& pack) override;
    void showDocument() override;

    ChannelGrid* grid() const { return grid_; }
    ChannelFindBar* findBar() const { return findBar_; }
    QTimer* autoAddTimer() const { return autoAddTimer_; }

signals:
    // The clear button: the window asks for confirmation; OK clears.
    void clearChannelsRequested();

private:
    QWidget* buildCommandRow();
    void pressAutoAdd();
    void repeatAutoAdd();
    void followAutoAdd(const editor::AutoAddStep& step);
    // The release of the button, an error, or row 128 reached: the step ends.
    void stopAutoAdd();
    void moveChannel(bool up);
    void deleteChannel();

    ChannelEditing& editing_;
    CaptionTable captions_;
    ChannelGrid* grid_;
    ChannelFindBar* findBar_;
    QTimer* autoAddTimer_;
};

}  // namespace hm3300::app

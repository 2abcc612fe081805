// MainWindow: the channel grid page and the single-channel page, how they follow each
// other, the row commands, the commands on many channels, and the end of a channel edit
// before a command.

#include <QStatusBar>
#include <QTabWidget>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_find_bar.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_page.h"
#include "app/channels/channel_table_commands.h"
#include "app/channels/row_commands.h"
#include "app/dialogs/confirm_dialog.h"
#include "app/language/pack_text.h"
#include "app/options/dtmf_page.h"
#include "app/shell/document_origin.h"
#include "app/shell/main_window.h"
#include "model/text_ids.h"

namespace hm3300::app {

QWidget* MainWindow::createChannelEditPage() {
    channelEditPage_ = new ChannelEditPage(*editing_);
    return channelEditPage_;
}

QWidget* MainWindow::createSingleChannelPage() {
    channelPage_ = new ChannelPage(*editing_);
    return channelPage_;
}

void MainWindow::connectRowCommands() {
    ChannelGrid* grid = channelEditPage_->grid();
    rowCommands_ = new RowCommands(*editing_, *grid, *message_, this);
    const std::array<std::pair<QAction*, void (RowCommands::*)()>, 5> commands{{
        {menu_.cutRows, &RowCommands::cut},
        {menu_.copyRows, &RowCommands::copy},
        {menu_.pasteRows, &RowCommands::paste},
        {menu_.insertRow, &RowCommands::insertRow},
        {menu_.deleteRows, &RowCommands::deleteRows},
    }};
    for (const auto& [action, command] : commands) {
        // The grid's context menu offers them, and their shortcuts work while it has the keys.
        grid->addAction(action);
        connect(action, &QAction::triggered, this, [this, command] {
            pages_->setCurrentIndex(kChannelEditPage);
            (rowCommands_->*command)();
        });
    }
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::connectTableCommands() {
    ChannelGrid* grid = channelEditPage_->grid();
    tableCommands_ = new ChannelTableCommands(
        *editing_, *grid, *message_, [this] { return commMode() == kSingleHead; }, this);
    const auto onGridPage = [this](const std::function<void()>& command) {
        return [this, command] {
            pages_->setCurrentIndex(kChannelEditPage);
            command();
        };
    };
    const std::array<editor::SortKey, 3> keys{editor::SortKey::RxFreq, editor::SortKey::Alias,
                                              editor::SortKey::Tone};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        connect(menu_.sortBy[i], &QAction::triggered, this,
                onGridPage([this, key = keys[i]] { tableCommands_->sort(key); }));
    }
    connect(menu_.closeGaps, &QAction::triggered, this,
            onGridPage([this] { tableCommands_->closeGaps(); }));
    connect(menu_.setForSelected, &QAction::triggered, this,
            onGridPage([this] { tableCommands_->setForSelected(); }));
    ChannelFindBar* findBar = channelEditPage_->findBar();
    connect(menu_.find, &QAction::triggered, this, onGridPage([findBar] { findBar->open(); }));
    connect(menu_.findNext, &QAction::triggered, this,
            onGridPage([findBar] { findBar->findNext(); }));
    connect(tableCommands_, &ChannelTableCommands::done, this, &MainWindow::showStatus);
    connect(findBar, &ChannelFindBar::status, this, &MainWindow::showStatus);
    // The grid's context menu offers them beside the row commands.
    grid->addAction(menu_.setForSelected);
    grid->addAction(menu_.sortMenu->menuAction());
    grid->addAction(menu_.closeGaps);
}

void MainWindow::connectChannelEditing() {
    ChannelGrid* grid = channelEditPage_->grid();
    connect(grid, &ChannelGrid::arrived, channelPage_, &ChannelPage::showChannel);
    connect(grid, &ChannelGrid::channelPageRequested, this, [this](int row) {
        channelPage_->showChannel(row);
        pages_->setCurrentIndex(kChannelPage);
    });
    connect(channelPage_, &ChannelPage::gridRowRequested, grid, &ChannelGrid::moveToRow);
    // Showing the grid page takes the focus from the control that had it, so that its leave
    // rules run; the grid's editors may lie over cells another page has changed meanwhile.
    connect(pages_, &QTabWidget::currentChanged, this, [this, grid](int page) {
        if (page == kChannelEditPage) {
            grid->hideOverlayEditors();
            grid->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(editing_, &ChannelEditing::editFailed, this, [this](const QString& text) {
        message_->showMessage(warningCaption(document_.pack()), text,
                              editor::PendingCommand::MessageOnly);
    });
    connect(editing_, &ChannelEditing::movedIntoBand, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(channelEditPage_, &ChannelEditPage::clearChannelsRequested, this, [this] {
        const words::LanguagePack& pack = document_.pack();
        message_->showMessage(captionText(pack, model::TextId::ConfirmTitle),
                              packText(pack, model::TextId::ConfirmText),
                              editor::PendingCommand::ClearChannels);
    });
    connect(message_, &ConfirmDialog::confirmed, this, &MainWindow::followConfirmation);
}

// New and the clearing of all channels put the grid on channel 1 again.
void MainWindow::followConfirmation(editor::ConfirmOutcome outcome) {
    ChannelGrid* grid = channelEditPage_->grid();
    if (outcome != editor::ConfirmOutcome::Nothing) {
        // What was typed belonged to a channel that is gone.
        editing_->state().typedFrequency.reset();
    }
    switch (outcome) {
        case editor::ConfirmOutcome::CodeplugReset:
            grid->frequencyEditor()->clear();
            grid->moveToCell(editor::GridColumn::RxFreq, 1);
            channelPage_->showChannel(1);
            // A new codeplug holds nothing to lose yet.
            document_.markSaved();
            origin_->showNew();
            break;
        case editor::ConfirmOutcome::ChannelsCleared:
            grid->moveToCell(editor::GridColumn::RxFreq, 1);
            grid->hideOverlayEditors();
            break;
        case editor::ConfirmOutcome::Nothing:
            break;
    }
}

bool MainWindow::finishChannelEdit() {
    pages_->setCurrentIndex(kChannelEditPage);
    const bool committed = editing_->commitPending();
    channelEditPage_->grid()->hideOverlayEditors();
    return committed;
}

void MainWindow::closeOverlayEditors() {
    dtmfPage_->hideCallEditor();
    channelEditPage_->grid()->hideToneDropDown();
}

}  // namespace hm3300::app

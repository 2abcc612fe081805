#pragma once
// The main window's menu bar and tool bar, each text named by its text id: the built-in
// texts at first, then a language pack's. The window connects the actions.

#include <QAction>
#include <QMenu>
#include <array>
#include <vector>

class QMainWindow;

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

struct MainMenu {
    // Builds the menus and the tool bar into `window`.
    explicit MainMenu(QMainWindow& window);

    void applyLanguage(const words::LanguagePack& pack);

    QMenu* fileMenu;
    QAction* fileNew;
    QAction* fileOpen;
    QAction* fileSave;
    QAction* fileImportCsv;  // channels from and to the CSV of other radio programmers
    QAction* fileExportCsv;
    QAction* filePrint;  // the channel sheet: Ctrl+P
    QAction* filePrintPreview;
    QAction* fileExportPdf;
    QAction* fileCompare;  // the open codeplug against a codeplug file
    QAction* fileExit;

    QMenu* editMenu;
    QAction* undo;  // Ctrl+Z
    QAction* redo;  // Ctrl+Y, Ctrl+Shift+Z
    // The commands on whole rows of the channel grid. Their shortcuts work while the grid
    // has the keyboard, so that a text field keeps its own cut, copy and paste.
    QAction* cutRows;
    QAction* copyRows;
    QAction* pasteRows;
    QAction* insertRow;
    QAction* deleteRows;
    // The commands on many channels at once, and find (Ctrl+F, F3).
    QMenu* sortMenu;
    std::array<QAction*, 3> sortBy;  // receive frequency, alias, tone
    QAction* closeGaps;
    QAction* setForSelected;
    QAction* find;
    QAction* findNext;
    QAction* read;  // the Read and Write commands
    QAction* write;
    QAction* compareWithRadio;  // reads the radio and compares it with the codeplug
    // The items that show the pages 0 ... 5.
    std::array<QAction*, 6> pageItems;

    QMenu* optionsMenu;
    QMenu* portMenu;
    std::array<QAction*, 4> ports;  // COM1 ... COM4
    QAction* chooseDevice;          // the device the chosen port opens
    QMenu* commModeMenu;
    QAction* singleHead;
    QAction* dualHead;
    QMenu* languageMenu;
    std::array<QAction*, 3> languages;  // by words::Language
    QMenu* skinMenu;
    std::array<QAction*, 3> skins;  // skin 1 ... 3
    QAction* fastLink;              // checkable: end each wait once the radio's reply is in

    QMenu* helpMenu;
    QAction* help;
    QAction* backupsFolder;   // where every read is kept
    QAction* programmingLog;  // every run with a radio
    QAction* about;

    // The tool bar.
    QAction* newButton;  // New, Open and Save show only their icons
    QAction* openButton;
    QAction* saveButton;
    QAction* readButton;  // Read and Write, with their captions
    QAction* writeButton;

private:
    // `action` shows the pack text `textId`; returns it.
    QAction* name(QAction* action, int textId);
    // The icon-only buttons name their command, to a screen reader and in a tool tip.
    void nameIconButtons();

    struct Named {
        QAction* action;
        int textId;
    };
    std::vector<Named> named_;
};

}  // namespace hm3300::app

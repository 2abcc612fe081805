/*
 * Builds every menu, item and tool-bar action into the main window, and records in named_ the
 * action and text id of each one that shows a pack text. applyLanguage walks that list to retitle
 * them all from a pack, then sets the About item and copies the New, Open and Save item texts onto
 * the three icon-only tool buttons. The constructor ends by applying the built-in pack, so the
 * window has texts before any pack is loaded. The port items, the About item and those three
 * buttons stay out of named_: applyLanguage sets About and the buttons itself, and the port items
 * are never retitled.
 */
#include "app/shell/main_menu.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "app/language/pack_text.h"
#include "model/text_ids.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

// The group is owned by `owner`, the menu, so it lives as long as the menu; being exclusive,
// checking one of its actions unchecks the others.
QActionGroup* exclusiveGroup(QObject* owner) {
    auto* group = new QActionGroup(owner);
    group->setExclusive(true);
    return group;
}

// The About item names its dialog: its pack text and three dots.
const QString kDialogDots = QStringLiteral("...");

}  // namespace

// Every text starts as the built-in pack's; the port items keep theirs, a text no pack
// replaces, with the port's number.
MainMenu::MainMenu(QMainWindow& window) {
    // On the menu bar or in a menu.
    const auto addMenu = [this](auto* parent, int textId) {
        // The menu starts with an empty title. name records its menu action, so applyLanguage
        // gives the title the pack text.
        QMenu* menu = parent->addMenu(QString());
        name(menu->menuAction(), textId);
        return menu;
    };
    const auto addItem = [this](QMenu* menu, int textId) {
        return name(menu->addAction(QString()), textId);
    };
    // Each checkable item joins its menu's exclusive group, so only one choice in that menu is
    // checked at a time.
    const auto addCheckable = [&addItem](QMenu* menu, QActionGroup* group, int textId) {
        QAction* action = addItem(menu, textId);
        action->setCheckable(true);
        group->addAction(action);
        return action;
    };

    QMenuBar* bar = window.menuBar();
    fileMenu = addMenu(bar, 9);
    fileNew = addItem(fileMenu, 13);
    fileNew->setShortcut(QKeySequence::New);
    fileOpen = addItem(fileMenu, 14);
    fileOpen->setShortcut(QKeySequence::Open);
    fileSave = addItem(fileMenu, 15);
    fileSave->setShortcut(QKeySequence::Save);
    fileMenu->addSeparator();
    fileImportCsv = addItem(fileMenu, model::TextId::ImportCsv);
    fileExportCsv = addItem(fileMenu, model::TextId::ExportCsv);
    fileMenu->addSeparator();
    filePrint = addItem(fileMenu, model::TextId::PrintSheet);
    filePrint->setShortcut(QKeySequence::Print);
    filePrintPreview = addItem(fileMenu, model::TextId::PreviewSheet);
    fileExportPdf = addItem(fileMenu, model::TextId::ExportPdf);
    fileMenu->addSeparator();
    fileCompare = addItem(fileMenu, model::TextId::CompareWithFile);
    fileMenu->addSeparator();
    fileExit = addItem(fileMenu, 16);

    editMenu = addMenu(bar, 10);
    const auto addEditItem = [&](int textId, QKeySequence::StandardKey key) {
        QAction* action = addItem(editMenu, textId);
        action->setShortcut(key);
        return action;
    };
    undo = addEditItem(model::TextId::Undo, QKeySequence::Undo);
    // UnknownKey sets no shortcut here; setShortcuts just below gives redo both Ctrl+Y and
    // Ctrl+Shift+Z.
    redo = addEditItem(model::TextId::Redo, QKeySequence::UnknownKey);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editMenu->addSeparator();
    cutRows = addEditItem(model::TextId::CutRows, QKeySequence::Cut);
    copyRows = addEditItem(model::TextId::CopyRows, QKeySequence::Copy);
    pasteRows = addEditItem(model::TextId::PasteRows, QKeySequence::Paste);
    insertRow = addEditItem(model::TextId::InsertRow, QKeySequence::UnknownKey);
    deleteRows = addEditItem(model::TextId::DeleteRows, QKeySequence::UnknownKey);
    // With this context an action's keys act only while the focus is within a widget the action
    // has been added to.
    for (QAction* rowCommand : {cutRows, copyRows, pasteRows, insertRow, deleteRows}) {
        rowCommand->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    editMenu->addSeparator();
    sortMenu = addMenu(editMenu, model::TextId::SortChannels);
    sortBy = {addItem(sortMenu, model::TextId::SortByRxFreq),
              addItem(sortMenu, model::TextId::SortByAlias),
              addItem(sortMenu, model::TextId::SortByTone)};
    closeGaps = addItem(editMenu, model::TextId::CloseGaps);
    setForSelected = addItem(editMenu, model::TextId::SetForSelected);
    find = addEditItem(model::TextId::FindChannel, QKeySequence::Find);
    findNext = addEditItem(model::TextId::FindNext, QKeySequence::UnknownKey);
    // F3 is set directly, since no standard key is passed for Find next above.
    findNext->setShortcut(Qt::Key_F3);
    editMenu->addSeparator();
    read = addItem(editMenu, 17);
    write = addItem(editMenu, 18);
    compareWithRadio = addItem(editMenu, model::TextId::CompareWithRadio);
    editMenu->addSeparator();
    // Index i of pageItems shows page i, because the window connects each item to setCurrentIndex
    // with its own index.
    pageItems[0] = addItem(editMenu, 19);
    pageItems[1] = addItem(editMenu, 20);
    pageItems[2] = addItem(editMenu, model::TextId::DtmfCaption);
    editMenu->addSeparator();
    pageItems[3] = addItem(editMenu, 99);
    pageItems[4] = addItem(editMenu, 100);
    editMenu->addSeparator();
    pageItems[5] = addItem(editMenu, 21);

    optionsMenu = addMenu(bar, 11);
    portMenu = addMenu(optionsMenu, 22);
    QActionGroup* portGroup = exclusiveGroup(portMenu);
    // The port caption comes from the built-in pack once and is never retitled; arg fills it with
    // i + 1, so ports[0] shows 1 and ports[3] shows 4.
    const QString portItem = packText(words::LanguagePack::builtin(), model::TextId::PortItem);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        ports[i] = portMenu->addAction(portItem.arg(i + 1));
        ports[i]->setCheckable(true);
        portGroup->addAction(ports[i]);
    }
    portMenu->addSeparator();
    chooseDevice = addItem(portMenu, model::TextId::ChooseDevice);
    commModeMenu = addMenu(optionsMenu, 141);
    QActionGroup* commModeGroup = exclusiveGroup(commModeMenu);
    singleHead = addCheckable(commModeMenu, commModeGroup, 142);
    dualHead = addCheckable(commModeMenu, commModeGroup, 143);
    languageMenu = addMenu(optionsMenu, 23);
    QActionGroup* languageGroup = exclusiveGroup(languageMenu);
    // The index follows words::Language, and the window indexes this array by the language's
    // value.
    languages[0] = addCheckable(languageMenu, languageGroup, 56);
    languages[1] = addCheckable(languageMenu, languageGroup, 57);
    languages[2] = addCheckable(languageMenu, languageGroup, model::TextId::TaiwanItem);
    skinMenu = addMenu(optionsMenu, 24);
    QActionGroup* skinGroup = exclusiveGroup(skinMenu);
    skins[0] = addCheckable(skinMenu, skinGroup, 93);
    skins[1] = addCheckable(skinMenu, skinGroup, 94);
    skins[2] = addCheckable(skinMenu, skinGroup, 95);
    optionsMenu->addSeparator();
    // A lone on/off item in no group: checking it unchecks nothing else.
    fastLink = addItem(optionsMenu, model::TextId::FastLink);
    fastLink->setCheckable(true);

    helpMenu = addMenu(bar, 12);
    help = addItem(helpMenu, 12);
    backupsFolder = addItem(helpMenu, model::TextId::BackupsFolder);
    programmingLog = addItem(helpMenu, model::TextId::ProgrammingLogItem);
    help->setShortcut(QKeySequence::HelpContents);
    // Kept out of named_, because its text is the pack text plus three dots, set in applyLanguage.
    about = helpMenu->addAction(QString());

    // The tool bar can't be moved or floated, and with its toggle action invisible it can't be
    // hidden from the context menu either.
    QToolBar* toolBar = window.addToolBar(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->toggleViewAction()->setVisible(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QStyle* style = window.style();
    // These start with empty texts; nameIconButtons fills them from the File items after each
    // language is applied.
    newButton = toolBar->addAction(style->standardIcon(QStyle::SP_FileIcon), {});
    openButton = toolBar->addAction(style->standardIcon(QStyle::SP_DialogOpenButton), {});
    saveButton = toolBar->addAction(style->standardIcon(QStyle::SP_DialogSaveButton), {});
    toolBar->addSeparator();
    readButton = name(toolBar->addAction(style->standardIcon(QStyle::SP_ArrowDown), {}), 97);
    writeButton = name(toolBar->addAction(style->standardIcon(QStyle::SP_ArrowUp), {}), 98);
    // widgetForAction gives the button made for the action, and the checked cast skips an action
    // with no such button. Only these three show icons alone; Read and Write keep the bar's
    // text-beside-icon style.
    for (QAction* iconOnly : {newButton, openButton, saveButton}) {
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(iconOnly))) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    applyLanguage(words::LanguagePack::builtin());
}

// Only appends; the action's text is set later, when applyLanguage walks named_.
QAction* MainMenu::name(QAction* action, int textId) {
    named_.push_back({action, textId});
    return action;
}

// Can run again on every language change. The recorded actions are retitled first, because
// nameIconButtons then reads the File items' new texts.
void MainMenu::applyLanguage(const words::LanguagePack& pack) {
    for (const auto& [action, textId] : named_) {
        action->setText(packText(pack, textId));
    }
    about->setText(packText(pack, 1) + kDialogDots);
    nameIconButtons();
}

// Each button takes its File item's text through withoutAccelerator and uses the same text as its
// tool tip, so both change with the language.
void MainMenu::nameIconButtons() {
    for (const auto& [button, item] :
         {std::pair{newButton, fileNew}, {openButton, fileOpen}, {saveButton, fileSave}}) {
        // The text stays out of sight on an icon-only button and names it to a screen reader.
        button->setText(withoutAccelerator(item->text()));
        button->setToolTip(button->text());
    }
}

}  // namespace hm3300::app

/*
 * Builds the main window's menu bar and tool bar and keeps each action in a public member, so
 * MainWindow can connect it and relabel it. Items start with fixed literal texts or with the
 * built-in pack's texts; applyLanguage later resets most of them from a loaded pack by text id.
 * The tool bar's New, Open and Save buttons are icon-only and take their names from the matching
 * File items through nameIconButtons, which the constructor and applyLanguage each call last. The
 * checkable items of each Options submenu share an exclusive group, so at most one port, mode,
 * language or skin is checked at a time.
 */
#include "app/main_menu.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "app/pack_text.h"
#include "model/language_pack.h"
#include "model/text_ids.h"

namespace hm3300::app {

namespace {

// The group is what makes the item exclusive: checking it unchecks the group's other items. The
// action is returned so the caller can store it in its member.
QAction* addCheckable(QMenu* menu, QActionGroup* group, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

// Items added after the form's own carry the built-in pack's text until a pack is loaded.
QString builtinText(int textId) {
    return packText(model::LanguagePack::builtin(), textId);
}

// Parented to `owner`, so the group lives and dies with the submenu it serves.
QActionGroup* exclusiveGroup(QObject* owner) {
    auto* group = new QActionGroup(owner);
    group->setExclusive(true);
    return group;
}

}  // namespace

// Every action member is set here before anything else can use it: MainWindow connects them after
// this constructor, and applyLanguage and nameIconButtons dereference them all.
MainMenu::MainMenu(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();

    // The letter after "&" becomes the accelerator; withoutAccelerator strips it again where such
    // a text serves as a name.
    fileMenu = bar->addMenu(QStringLiteral("文件(&F)"));
    fileNew = fileMenu->addAction(QStringLiteral("新建(&N)"));
    fileNew->setShortcut(QKeySequence::New);
    fileOpen = fileMenu->addAction(QStringLiteral("打开(&O)"));
    fileOpen->setShortcut(QKeySequence::Open);
    fileSave = fileMenu->addAction(QStringLiteral("保存(&S)"));
    fileSave->setShortcut(QKeySequence::Save);
    fileMenu->addSeparator();
    fileImportCsv = fileMenu->addAction(QStringLiteral("导入CSV(&I)..."));
    fileExportCsv = fileMenu->addAction(QStringLiteral("导出CSV(&T)..."));
    fileMenu->addSeparator();
    // These three take the built-in pack's text by the same ids applyLanguage uses later, so they
    // read the same way before and after a pack is loaded.
    filePrint = fileMenu->addAction(builtinText(model::TextId::PrintSheet));
    filePrint->setShortcut(QKeySequence::Print);
    filePrintPreview = fileMenu->addAction(builtinText(model::TextId::PreviewSheet));
    fileExportPdf = fileMenu->addAction(builtinText(model::TextId::ExportPdf));
    fileMenu->addSeparator();
    fileExit = fileMenu->addAction(QStringLiteral("退出(&E)"));

    editMenu = bar->addMenu(QStringLiteral("编辑(&P)"));
    // Adds an Edit item with the built-in text of `textId` and a standard shortcut;
    // QKeySequence::UnknownKey leaves the item without a shortcut.
    const auto addEditItem = [this](int textId, QKeySequence::StandardKey key) {
        QAction* action = editMenu->addAction(builtinText(textId));
        action->setShortcut(key);
        return action;
    };
    undo = addEditItem(model::TextId::Undo, QKeySequence::Undo);
    redo = addEditItem(model::TextId::Redo, QKeySequence::UnknownKey);
    // Replaces the empty shortcut with two that both work, Ctrl+Y and Ctrl+Shift+Z.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editMenu->addSeparator();
    cutRows = addEditItem(model::TextId::CutRows, QKeySequence::Cut);
    copyRows = addEditItem(model::TextId::CopyRows, QKeySequence::Copy);
    pasteRows = addEditItem(model::TextId::PasteRows, QKeySequence::Paste);
    insertRow = addEditItem(model::TextId::InsertRow, QKeySequence::UnknownKey);
    deleteRows = addEditItem(model::TextId::DeleteRows, QKeySequence::UnknownKey);
    // Narrows these shortcuts from the window-wide default: Qt then fires them only while the
    // focus is inside a widget the action is added to, or one of its children.
    for (QAction* rowCommand : {cutRows, copyRows, pasteRows, insertRow, deleteRows}) {
        rowCommand->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    editMenu->addSeparator();
    read = editMenu->addAction(QStringLiteral("频率读出(&R)"));
    write = editMenu->addAction(QStringLiteral("频率写入(&W)"));
    editMenu->addSeparator();
    // The index of each page item is the tab index MainWindow switches to when it is chosen, so
    // this order must match the order of the pages.
    pageItems[0] = editMenu->addAction(QStringLiteral("信道编辑(&E)"));
    pageItems[1] = editMenu->addAction(QStringLiteral("功能选项(&Y)"));
    pageItems[2] = editMenu->addAction(QStringLiteral("DTMF"));
    editMenu->addSeparator();
    pageItems[3] = editMenu->addAction(QStringLiteral("信道"));
    pageItems[4] = editMenu->addAction(QStringLiteral("侧键设定"));
    editMenu->addSeparator();
    pageItems[5] = editMenu->addAction(QStringLiteral("其它功能(&T)"));

    optionsMenu = bar->addMenu(QStringLiteral("选项"));
    portMenu = optionsMenu->addMenu(QStringLiteral("通信端口(&C)"));
    QActionGroup* portGroup = exclusiveGroup(portMenu);
    // The labels count from 1 while the array counts from 0: ports[0] is labelled 1, and
    // MainWindow maps port p to ports[p - 1].
    for (std::size_t i = 0; i < ports.size(); ++i) {
        ports[i] = addCheckable(portMenu, portGroup, QStringLiteral("COM(&%1)").arg(i + 1));
    }
    portMenu->addSeparator();
    chooseDevice = portMenu->addAction(QStringLiteral("选择设备(&D)…"));
    commModeMenu = optionsMenu->addMenu(QStringLiteral("通信方式"));
    QActionGroup* commModeGroup = exclusiveGroup(commModeMenu);
    singleHead = addCheckable(commModeMenu, commModeGroup, QStringLiteral("单头通信"));
    dualHead = addCheckable(commModeMenu, commModeGroup, QStringLiteral("双头通信"));
    languageMenu = optionsMenu->addMenu(QStringLiteral("Language"));
    QActionGroup* languageGroup = exclusiveGroup(languageMenu);
    // MainWindow indexes this array by the value of model::Language, so the order must follow that
    // enum. applyLanguage relabels only the first two; the third keeps this text.
    languages[0] = addCheckable(languageMenu, languageGroup, QStringLiteral("中文"));
    languages[1] = addCheckable(languageMenu, languageGroup, QStringLiteral("English"));
    languages[2] = addCheckable(languageMenu, languageGroup, QStringLiteral("中文(繁體)"));
    skinMenu = optionsMenu->addMenu(QStringLiteral("皮肤(&S)"));
    QActionGroup* skinGroup = exclusiveGroup(skinMenu);
    // skins[0] to skins[2] stand for skins 1 to 3 as applySkin numbers them.
    skins[0] = addCheckable(skinMenu, skinGroup, QStringLiteral("蓝色一族"));
    skins[1] = addCheckable(skinMenu, skinGroup, QStringLiteral("钢板"));
    skins[2] = addCheckable(skinMenu, skinGroup, QStringLiteral("咖啡"));
    optionsMenu->addSeparator();
    // Checkable but in no group: it toggles on its own, and MainWindow follows its toggled signal.
    fastLink = optionsMenu->addAction(QStringLiteral("快速连接"));
    fastLink->setCheckable(true);

    helpMenu = bar->addMenu(QStringLiteral("帮助(&H)"));
    help = helpMenu->addAction(QStringLiteral("帮助(&H)..."));
    backupsFolder = helpMenu->addAction(QStringLiteral("备份文件夹(&B)"));
    help->setShortcut(QKeySequence::HelpContents);
    about = helpMenu->addAction(QStringLiteral("关于(&A)..."));

    // A fixed tool bar: it cannot be moved or floated, and hiding its toggle action keeps the
    // window's context menu from offering to hide it.
    QToolBar* toolBar = window.addToolBar(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->toggleViewAction()->setVisible(false);
    // The default puts text beside each icon, which Read and Write keep; the loop below switches
    // New, Open and Save to icon only.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QStyle* style = window.style();
    // No text yet: nameIconButtons gives these three their names at the end of the constructor.
    newButton = toolBar->addAction(style->standardIcon(QStyle::SP_FileIcon), {});
    openButton = toolBar->addAction(style->standardIcon(QStyle::SP_DialogOpenButton), {});
    saveButton = toolBar->addAction(style->standardIcon(QStyle::SP_DialogSaveButton), {});
    toolBar->addSeparator();
    readButton =
        toolBar->addAction(style->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("读频"));
    writeButton =
        toolBar->addAction(style->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("写频"));
    for (QAction* iconOnly : {newButton, openButton, saveButton}) {
        // widgetForAction returns the button the tool bar made for the action; qobject_cast gives
        // null for anything that is not a QToolButton, and that action is left as it is.
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(iconOnly))) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    // Until this call the three icon buttons have empty texts.
    nameIconButtons();
}

// Each item takes the pack's text by id, so a pack that lacks an id leaves that item with an empty
// text. The DTMF page item, the third language, the port items and the tool bar's icon buttons are
// not set here; the icon buttons follow their File items through nameIconButtons.
void MainMenu::applyLanguage(const model::LanguagePack& pack) {
    const auto text = [&pack](int id) { return packText(pack, id); };
    // The pack text carries no "...", so it is appended to mark that the item opens a window.
    about->setText(text(1) + QStringLiteral("..."));
    fileMenu->setTitle(text(9));
    editMenu->setTitle(text(10));
    optionsMenu->setTitle(text(11));
    helpMenu->setTitle(text(12));
    // The Help item takes text 12, the same id as the Help menu's title.
    help->setText(text(12));
    fileNew->setText(text(13));
    fileOpen->setText(text(14));
    fileSave->setText(text(15));
    fileExit->setText(text(16));
    read->setText(text(17));
    write->setText(text(18));
    pageItems[0]->setText(text(19));
    pageItems[1]->setText(text(20));
    pageItems[5]->setText(text(21));
    portMenu->setTitle(text(22));
    languageMenu->setTitle(text(23));
    skinMenu->setTitle(text(24));
    languages[0]->setText(text(56));
    languages[1]->setText(text(57));
    skins[0]->setText(text(93));
    skins[1]->setText(text(94));
    skins[2]->setText(text(95));
    readButton->setText(text(97));
    writeButton->setText(text(98));
    pageItems[3]->setText(text(99));
    pageItems[4]->setText(text(100));
    commModeMenu->setTitle(text(141));
    singleHead->setText(text(142));
    dualHead->setText(text(143));
    fastLink->setText(text(model::TextId::FastLink));
    fileImportCsv->setText(text(model::TextId::ImportCsv));
    fileExportCsv->setText(text(model::TextId::ExportCsv));
    filePrint->setText(text(model::TextId::PrintSheet));
    filePrintPreview->setText(text(model::TextId::PreviewSheet));
    fileExportPdf->setText(text(model::TextId::ExportPdf));
    chooseDevice->setText(text(model::TextId::ChooseDevice));
    backupsFolder->setText(text(model::TextId::BackupsFolder));
    undo->setText(text(model::TextId::Undo));
    redo->setText(text(model::TextId::Redo));
    cutRows->setText(text(model::TextId::CutRows));
    copyRows->setText(text(model::TextId::CopyRows));
    pasteRows->setText(text(model::TextId::PasteRows));
    insertRow->setText(text(model::TextId::InsertRow));
    deleteRows->setText(text(model::TextId::DeleteRows));
    // Last, so that the icon buttons copy the File texts just set rather than the old ones.
    nameIconButtons();
}

// Pairs each icon button with its File item; the button's name is the item's text without its
// accelerator, so "&Open" names the button "Open".
void MainMenu::nameIconButtons() {
    for (const auto& [button, item] :
         {std::pair{newButton, fileNew}, {openButton, fileOpen}, {saveButton, fileSave}}) {
        // The text stays out of sight on an icon-only button and names it to a screen reader.
        button->setText(withoutAccelerator(item->text()));
        // Reads the text just set, so the tooltip shows the same stripped name.
        button->setToolTip(button->text());
    }
}

}  // namespace hm3300::app

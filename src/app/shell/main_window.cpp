/*
 * Builds the main window: six tabbed pages, a status bar with a banner and the document's origin,
 * the menu from MainMenu, and the File, CSV, print and radio command objects, each given the
 * window itself. The constructor's order matters: the pages exist before restoreSettings pushes
 * the stored comm mode into them, and the command objects are made before they are connected.
 * Language packs are applied only on the first show, in prepareFirstShow, which also opens the
 * start files on the next turn of the event loop. The settings stay in settings_ from load until
 * storeSettings on close, and each menu choice writes into it as it is made.
 */
#include "app/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <iostream>

#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_page.h"
#include "app/dialogs/confirm_dialog.h"
#include "app/dialogs/question_box.h"
#include "app/files/csv_commands.h"
#include "app/files/file_commands.h"
#include "app/files/print_commands.h"
#include "app/language/pack_text.h"
#include "app/options/dtmf_page.h"
#include "app/options/function_options_page.h"
#include "app/options/other_functions_page.h"
#include "app/options/side_key_page.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/radio_commands.h"
#include "app/shell/about_dialog.h"
#include "app/shell/document_origin.h"
#include "app/shell/help.h"
#include "app/shell/skins.h"
#include "editor/band_caption.h"
#include "model/text_ids.h"
#include "places/program_files.h"

namespace hm3300::app {

namespace {

// The size of the form's window: the first start's, before myini.ini keeps one.
constexpr QSize kStartSize(798, 596);

// The language chosen last; before any was chosen, the installer's log, beside myini.ini,
// says which language the operator installed.
words::Language startLanguage(const QString& folder, const AppSettings& settings) {
    // A stored choice wins; the installer's log decides only before any choice was stored.
    if (settings.language) {
        return *settings.language;
    }
    // A missing file or key reads as "a", which is not the English text, so the start language is
    // then Chinese.
    const QSettings log(QDir(folder).filePath(QStringLiteral("UNWISE.INI")), QSettings::IniFormat);
    const QString msg1 = log.value(QStringLiteral("Language/msg1"), QStringLiteral("a")).toString();
    return msg1 == QStringLiteral("Installation Logs") ? words::Language::English
                                                       : words::Language::Chinese;
}

}  // namespace

MainWindow::MainWindow(StartOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      settingsFolder_(places::settingsFolder(options_.appFolder)),
      editing_(new ChannelEditing(document_, this)),
      menu_(*this) {
    setObjectName(QStringLiteral("MainWindow"));
    // The starting caption, until showBandCaption replaces it with the bands' caption.
    setCaption(QStringLiteral("KW3300"));

    createPages();
    banner_ = new QLabel;
    // Built-in text at first; setBanner puts five blanks before it.
    setBanner(packText(words::LanguagePack::builtin(), model::TextId::BannerText));
    statusBar()->addWidget(banner_, 1);
    // Permanent: the messages shown over the banner never hide it.
    origin_ = new DocumentOrigin(document_);
    statusBar()->addPermanentWidget(origin_);
    statusBar()->setSizeGripEnabled(false);
    connectMenu();

    restoreSettings();
    placeOnDesktop();

    about_ = new AboutDialog(this);
    createCommands();
    message_ = new ConfirmDialog(document_, this);
    connectChannelEditing();
    connectRowCommands();
    connectTableCommands();
    // History and channel changes both refresh the modified mark and the Undo and Redo items; the
    // direct call sets them for the document at start.
    connect(&document_, &Document::historyChanged, this, &MainWindow::followHistory);
    connect(&document_, &Document::channelsChanged, this, &MainWindow::followHistory);
    followHistory();
}

void MainWindow::createPages() {
    pages_ = new QTabWidget;
    functionOptionsPage_ = new FunctionOptionsPage(document_);
    dtmfPage_ = new DtmfPage(document_);
    otherFunctionsPage_ = new OtherFunctionsPage(document_);
    pages_->addTab(createChannelEditPage(), QString());
    pages_->addTab(functionOptionsPage_, QString());
    pages_->addTab(dtmfPage_, QString());
    pages_->addTab(createSingleChannelPage(), QString());
    pages_->addTab(new SideKeyPage(document_), QString());
    pages_->addTab(otherFunctionsPage_, QString());
    showPageCaptions(words::LanguagePack::builtin());
    setCentralWidget(pages_);

    connect(functionOptionsPage_, &FunctionOptionsPage::bandCaptionRequested, this,
            &MainWindow::showBandCaption);
    connect(otherFunctionsPage_, &OtherFunctionsPage::bandCaptionRequested, this,
            &MainWindow::showBandCaption);
    // When the whole document is replaced, every page reloads from the new one.
    connect(&document_, &Document::replaced, this, [this] {
        for (DocumentView* view : views()) {
            view->showDocument();
        }
    });
}

void MainWindow::createCommands() {
    // print_ and radio_ both take files_, so it is made first.
    files_ = new FileCommands(*this, document_, menu_, this);
    csv_ = new CsvCommands(*this, document_, menu_, this);
    print_ = new PrintCommands(*this, document_, *files_, menu_, this);
    radio_ = new RadioCommands(*this, document_, *files_, menu_, this);
    // Out of the run's own call, which has still to return.
    connect(&radio_->dialog(), &ProgrammingDialog::runStoppedForExit, this,
            &MainWindow::finishEnding, Qt::QueuedConnection);

    for (QAction* item : {menu_.fileNew, menu_.newButton}) {
        connect(item, &QAction::triggered, files_, &FileCommands::newFile);
    }
    for (QAction* item : {menu_.fileOpen, menu_.openButton}) {
        connect(item, &QAction::triggered, files_, &FileCommands::openFile);
    }
    for (QAction* item : {menu_.fileSave, menu_.saveButton}) {
        connect(item, &QAction::triggered, files_, &FileCommands::saveFile);
    }
    connect(menu_.fileImportCsv, &QAction::triggered, csv_, &CsvCommands::importCsv);
    connect(menu_.fileExportCsv, &QAction::triggered, csv_, &CsvCommands::exportCsv);
    connect(menu_.filePrint, &QAction::triggered, print_, &PrintCommands::printSheet);
    connect(menu_.filePrintPreview, &QAction::triggered, print_, &PrintCommands::previewSheet);
    connect(menu_.fileExportPdf, &QAction::triggered, print_, &PrintCommands::exportPdf);
    for (QAction* item : {menu_.read, menu_.readButton}) {
        connect(item, &QAction::triggered, radio_, &RadioCommands::readFromRadio);
    }
    for (QAction* item : {menu_.write, menu_.writeButton}) {
        connect(item, &QAction::triggered, radio_, &RadioCommands::writeToRadio);
    }
    connect(menu_.compareWithRadio, &QAction::triggered, radio_, &RadioCommands::compareWithRadio);
    connect(menu_.fileCompare, &QAction::triggered, files_, &FileCommands::compareWithFile);
}

ProgrammingDialog& MainWindow::programmingDialog() const {
    return radio_->dialog();
}

void MainWindow::connectMenu() {
    connect(menu_.fileExit, &QAction::triggered, this, &QWidget::close);
    connect(menu_.undo, &QAction::triggered, this, &MainWindow::undo);
    connect(menu_.redo, &QAction::triggered, this, &MainWindow::redo);
    // pageItems[i] shows tab i, so the tab order in createPages must match the page items' order.
    for (int page = 0; page < static_cast<int>(menu_.pageItems.size()); ++page) {
        connect(menu_.pageItems[static_cast<std::size_t>(page)], &QAction::triggered, this,
                [this, page] { pages_->setCurrentIndex(page); });
    }
    // Ports are numbered from 1 to kPortCount, while ports[] starts at 0; hence port - 1.
    for (int port = 1; port <= kPortCount; ++port) {
        connect(menu_.ports[static_cast<std::size_t>(port - 1)], &QAction::triggered, this,
                [this, port] { applyPortChoice(port); });
    }
    connect(menu_.chooseDevice, &QAction::triggered, this, &MainWindow::chooseDevice);
    connect(menu_.singleHead, &QAction::triggered, this, [this] { applyCommMode(kSingleHead); });
    connect(menu_.dualHead, &QAction::triggered, this, [this] { applyCommMode(kDualHead); });
    // Only recorded here; sessionOptions reads it for each run.
    connect(menu_.fastLink, &QAction::toggled, this, [this](bool on) { settings_.fastLink = on; });
    for (const words::Language language :
         {words::Language::Chinese, words::Language::English, words::Language::Taiwan}) {
        connect(menu_.languages[static_cast<std::size_t>(language)], &QAction::triggered, this,
                [this, language] {
                    // Recorded before chooseLanguage runs, so the choice is kept for storeSettings
                    // at close.
                    settings_.language = language;
                    chooseLanguage(language);
                });
    }
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        connect(menu_.skins[static_cast<std::size_t>(skin - 1)], &QAction::triggered, this,
                [this, skin] { applySkin(skin); });
    }
    connect(menu_.help, &QAction::triggered, this, &MainWindow::showHelp);
    connect(menu_.backupsFolder, &QAction::triggered, this, &MainWindow::showBackupsFolder);
    connect(menu_.programmingLog, &QAction::triggered, this, &MainWindow::showProgrammingLog);
    connect(menu_.about, &QAction::triggered, this, &MainWindow::showAbout);
}

// The stored choices are applied by the same actions the operator's menu choices run, before
// any language pack is loaded.
void MainWindow::restoreSettings() {
    // Problems found while loading are kept in settingsNotices_ and shown on the first show.
    settings_ = AppSettings::load(settingsFolder_, settingsNotices_);
    // portPaths_ is this session's copy: a --port path replaces the chosen port's device only
    // here, while settings_.portPaths, which is saved, keeps the stored one. Example: with com 2
    // and --port /dev/pts/3, portPaths_[1] becomes /dev/pts/3.
    portPaths_ = settings_.portPaths;
    if (!options_.portPath.isEmpty()) {
        portPaths_[static_cast<std::size_t>(settings_.com - 1)] = options_.portPath;
    }
    showPortDevices();
    // These check the menu items and write back into settings_, as a menu choice would.
    // applyPortChoice ignores a port outside 1 ... kPortCount, and applyCommMode may already turn
    // VOX off here.
    applyPortChoice(settings_.com);
    applyCommMode(settings_.commMode);
    applySkin(settings_.skin);
    menu_.fastLink->setChecked(settings_.fastLink);
    // Not an operator's choice: the caption stays as it is.
    document_.codeplug().bands = settings_.bands;
    // The page reloads so that it shows the restored bands.
    otherFunctionsPage_->showDocument();
}

void MainWindow::placeOnDesktop() {
    if (const std::optional<QRect> stored = settings_.window) {
        // Only where a screen still shows it: a screen may have gone since.
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(*stored)) {
                resize(stored->size());
                move(stored->topLeft());
                setWindowState(settings_.windowMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
                return;
            }
        }
    }
    // The form's size, or the screen's where it is smaller, in the middle of the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, the start size itself is the room, so the window keeps kStartSize.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect({}, kStartSize);
    // boundedTo takes the smaller size in each direction: on a 1366x700 work area the window is
    // 798x596, on a 700x500 one it is 700x500.
    resize(kStartSize.boundedTo(room.size()));
    // Centres the window by moving its own centre onto the room's centre.
    move(room.center() - rect().center());
}

void MainWindow::storeSettings() {
    // A maximized window stores its normal geometry, so it returns there when it is later
    // unmaximized.
    settings_.window = isMaximized() ? normalGeometry() : QRect(pos(), size());
    settings_.windowMaximized = isMaximized();
    settings_.bands = document_.codeplug().bands;
    const QString error = settings_.save(settingsFolder_);
    if (!error.isEmpty()) {
        // Closing goes on: the choices of this session are lost, nothing else.
        std::cerr << "hm3300d: " << error.toStdString() << '\n';
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ limits prepareFirstShow to the first show, not later ones after the window was hidden
    // or minimized.
    if (!shown_) {
        shown_ = true;
        prepareFirstShow();
    }
}

// The call list and PTT ID codes start at their model defaults already.
void MainWindow::prepareFirstShow() {
    learnLanguagePacks();
    // false means the start language's pack could not be applied.
    if (!chooseLanguage(startLanguage(settingsFolder_, settings_))) {
        // Without a pack the value words would stay empty: the built-in texts stand in.
        applyLanguage(words::Language::Chinese, words::LanguagePack::builtin());
    }
    pages_->setCurrentIndex(kChannelEditPage);
    // The keys start on the grid's first cell.
    channelEditPage_->grid()->setFocus(Qt::OtherFocusReason);
    dtmfPage_->showSystemPage();
    showSettingsNotices();
    // Once the window is up, so that a question or warning has a window to stand on.
    QTimer::singleShot(0, this, &MainWindow::openStartFiles);
}

void MainWindow::showSettingsNotices() {
    QStringList notices;
    // Each notice is put in the current pack's words, and all of them are joined into one status
    // message with "; ".
    for (const model::Message& notice : settingsNotices_) {
        notices.append(messageText(notice, document_.pack()));
    }
    if (!notices.isEmpty()) {
        statusBar()->showMessage(notices.join(QStringLiteral("; ")));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While ending_ is set, the save question is skipped and the close goes on; otherwise the
    // operator's answer decides.
    if (!ending_ && !files_->askToSaveChanges()) {
        event->ignore();
        return;
    }
    // Settings are stored only for a close that goes on.
    storeSettings();
    event->accept();
}

QString MainWindow::bannerText() const {
    return banner_->text();
}

link::SessionOptions MainWindow::sessionOptions() const {
    // The fast pacing follows the fast-link item of the Options menu, and the verify choice is the
    // one kept in settings_.
    return {portPath().toStdString(), commMode() == kSingleHead,
            fastLink() ? link::Pacing::Fast : link::Pacing::Fixed, settings_.verifyAfterWrite};
}

void MainWindow::setVerifyAfterWrite(bool on) {
    // Kept in settings_, so it reaches myini.ini only when the window closes.
    settings_.verifyAfterWrite = on;
}

void MainWindow::showStatus(const QString& text) {
    // An empty text clears the message instead of showing an empty one, so the banner under it
    // shows again.
    if (text.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(text);
    }
}

void MainWindow::setBanner(const QString& text) {
    banner_->setText(QStringLiteral("     ") + text);
}

void MainWindow::applyPortChoice(int port) {
    // A port out of range is ignored, which leaves the previous choice and its checked item.
    if (port < 1 || port > kPortCount) {
        return;
    }
    menu_.ports[static_cast<std::size_t>(port - 1)]->setChecked(true);
    settings_.com = port;
}

void MainWindow::applyCommMode(int mode) {
    // Any mode other than kSingleHead counts as dual head, so an odd stored value is written back
    // as kDualHead.
    const bool singleHead = mode == kSingleHead;
    (singleHead ? menu_.singleHead : menu_.dualHead)->setChecked(true);
    settings_.commMode = singleHead ? kSingleHead : kDualHead;
    functionOptionsPage_->setSingleHead(singleHead);
    channelPage_->setSingleHead(singleHead);
    // Single head turns VOX off on the channels. Only when turnVoxOff reports a change are the
    // views told and the step finished, so an unchanged codeplug gets no history step.
    if (singleHead && document_.codeplug().channels.turnVoxOff()) {
        document_.notifyChannelsChanged();
        document_.finishStep();
    }
}

void MainWindow::applySkin(int skin) {
    if (skin < 1 || skin > kSkinCount) {
        return;
    }
    menu_.skins[static_cast<std::size_t>(skin - 1)]->setChecked(true);
    settings_.skin = skin;
    // The style sheet is set on the whole application, so it reaches every window and dialog, not
    // only this one.
    qApp->setStyleSheet(skinStyleSheet(skin));
}

void MainWindow::showBandCaption() {
    setCaption(QString::fromStdString(editor::bandCaption(document_.codeplug().bands)));
}

// "[*]" is where the modified mark goes: setWindowModified in followHistory shows or hides it.
void MainWindow::setCaption(const QString& caption) {
    setWindowTitle(caption + QStringLiteral("[*]"));
}

void MainWindow::followHistory() {
    // isModified drives the caption's mark.
    setWindowModified(document_.isModified());
    menu_.undo->setEnabled(document_.canUndo());
    menu_.redo->setEnabled(document_.canRedo());
}

void MainWindow::showHelp() {
    const QString path = userGuidePath(options_.appFolder, document_.language());
    if (path.isEmpty()) {
        showWarning(messageText({model::TextId::GuideMissing,
                                 {QDir::toNativeSeparators(options_.appFolder).toStdString()}},
                                document_.pack()));
        return;
    }
    // The help window is made on the first request and reused after that, so it keeps its size and
    // place.
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
    }
    help_->showGuide(path, withoutAccelerator(menu_.help->text()));
}

void MainWindow::showAbout() {
    about_->exec();
}

void MainWindow::showWarning(const QString& text) {
    showWarningBox(this, document_.pack(), text);
}

void MainWindow::undo() {
    // A pending channel edit is committed and the overlay editors closed first, so the typing in
    // progress becomes part of the history before undo moves through it.
    finishTypingForHistory();
    document_.undo();
}

void MainWindow::redo() {
    // Same order as undo: the pending typing becomes a step before redo runs.
    finishTypingForHistory();
    document_.redo();
}

void MainWindow::finishTypingForHistory() {
    editing_->commitPending();
    channelEditPage_->grid()->hideOverlayEditors();
    dtmfPage_->hideCallEditor();
}

}  // namespace hm3300::app

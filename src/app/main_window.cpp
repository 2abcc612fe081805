/*
 * Builds the main window and runs its start: the constructor makes the pages and the status bar,
 * connects the menu, restores myini.ini and places the window, then makes the dialogs and follows
 * the document's history. The first show loads the language and queues the start files; closing
 * asks about unsaved changes unless the program is ending by a signal, then writes the settings
 * back. Port, communication mode and skin go through applyPortChoice, applyCommMode and applySkin,
 * which check the menu item and record the choice in settings_, so restoring at start and an
 * operator's menu choice take one path.
 */
#include "app/main_window.h"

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

#include "app/about_dialog.h"
#include "app/channel_edit_page.h"
#include "app/channel_editing.h"
#include "app/channel_grid.h"
#include "app/channel_page.h"
#include "app/confirm_dialog.h"
#include "app/document_origin.h"
#include "app/dtmf_page.h"
#include "app/function_options_page.h"
#include "app/help.h"
#include "app/other_functions_page.h"
#include "app/pack_text.h"
#include "app/programming_dialog.h"
#include "app/side_key_page.h"
#include "app/skins.h"
#include "editor/band_caption.h"
#include "model/text_ids.h"
#include "places/program_files.h"

namespace hm3300::app {

namespace {

// The size of the form's window: the first start's, before myini.ini keeps one.
constexpr QSize kStartSize(798, 596);

// The language chosen last; before any was chosen, the installer's log, beside myini.ini,
// says which language the operator installed.
model::Language startLanguage(const QString& folder, const AppSettings& settings) {
    // A language once chosen and stored wins over the installer's log.
    if (settings.language) {
        return *settings.language;
    }
    const QSettings log(QDir(folder).filePath(QStringLiteral("UNWISE.INI")), QSettings::IniFormat);
    // The default applies when the file or key is missing: msg1 is then "a", which matches
    // nothing, so the start language is Chinese.
    const QString msg1 = log.value(QStringLiteral("Language/msg1"), QStringLiteral("a")).toString();
    return msg1 == QStringLiteral("Installation Logs") ? model::Language::English
                                                       : model::Language::Chinese;
}

}  // namespace

// Members are initialised in declaration order: options_ precedes settingsFolder_, which reads
// options_.appFolder, and document_ precedes editing_, which takes it; menu_ builds its menus and
// tool bar on this window.
MainWindow::MainWindow(StartOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      settingsFolder_(places::settingsFolder(options_.appFolder)),
      editing_(new ChannelEditing(document_, this)),
      menu_(*this) {
    setObjectName(QStringLiteral("MainWindow"));
    // setCaption appends "[*]", the place where the modified mark shows.
    setCaption(QStringLiteral("KW3300"));

    // Before restoreSettings, which reaches the pages through applyCommMode and
    // otherFunctionsPage_->showDocument.
    createPages();
    banner_ = new QLabel;
    // The built-in pack's banner, shown until a pack is loaded.
    setBanner(packText(model::LanguagePack::builtin(), model::TextId::BannerText));
    statusBar()->addWidget(banner_, 1);
    // Permanent: the messages shown over the banner never hide it.
    origin_ = new DocumentOrigin(document_);
    statusBar()->addPermanentWidget(origin_);
    statusBar()->setSizeGripEnabled(false);
    // The menu is connected before restoreSettings, so checking fastLink there runs its toggled
    // handler, which writes the stored value back unchanged.
    connectMenu();
    createFileDialogs();

    restoreSettings();
    // After restoreSettings, which fills settings_.window and settings_.windowMaximized.
    placeOnDesktop();

    about_ = new AboutDialog(this);
    createProgrammingDialog();
    message_ = new ConfirmDialog(document_, this);
    connectChannelEditing();
    connectRowCommands();
    // Both signals can change whether the codeplug differs from its saved state and what can be
    // undone; the direct call sets the mark and the Undo and Redo items for the fresh document.
    connect(&document_, &Document::historyChanged, this, &MainWindow::followHistory);
    connect(&document_, &Document::channelsChanged, this, &MainWindow::followHistory);
    followHistory();
}

void MainWindow::createPages() {
    // Tabs are added in the order of PageIndex, which the Edit menu's page items and connectMenu
    // rely on.
    pages_ = new QTabWidget;
    functionOptionsPage_ = new FunctionOptionsPage(document_);
    dtmfPage_ = new DtmfPage(document_);
    otherFunctionsPage_ = new OtherFunctionsPage(document_);
    pages_->addTab(createChannelEditPage(), QStringLiteral("信道编辑"));
    pages_->addTab(functionOptionsPage_, QStringLiteral("功能选项"));
    pages_->addTab(dtmfPage_, QStringLiteral("DTMF"));
    pages_->addTab(createSingleChannelPage(), QStringLiteral("信道"));
    pages_->addTab(new SideKeyPage(document_), QStringLiteral("侧键设定"));
    pages_->addTab(otherFunctionsPage_, QStringLiteral("其它功能"));
    setCentralWidget(pages_);

    connect(functionOptionsPage_, &FunctionOptionsPage::bandCaptionRequested, this,
            &MainWindow::showBandCaption);
    connect(otherFunctionsPage_, &OtherFunctionsPage::bandCaptionRequested, this,
            &MainWindow::showBandCaption);
    // A document replaced as a whole: every view shows it again.
    connect(&document_, &Document::replaced, this, [this] {
        for (DocumentView* view : views()) {
            view->showDocument();
        }
    });
}

void MainWindow::connectMenu() {
    connect(menu_.fileNew, &QAction::triggered, this, &MainWindow::newFile);
    connect(menu_.fileOpen, &QAction::triggered, this, &MainWindow::openFile);
    connect(menu_.fileSave, &QAction::triggered, this, &MainWindow::saveFile);
    connect(menu_.fileImportCsv, &QAction::triggered, this, &MainWindow::importCsv);
    connect(menu_.fileExportCsv, &QAction::triggered, this, &MainWindow::exportCsv);
    connect(menu_.filePrint, &QAction::triggered, this, &MainWindow::printSheet);
    connect(menu_.filePrintPreview, &QAction::triggered, this, &MainWindow::previewSheet);
    connect(menu_.fileExportPdf, &QAction::triggered, this, &MainWindow::exportPdf);
    connect(menu_.fileExit, &QAction::triggered, this, &QWidget::close);
    connect(menu_.undo, &QAction::triggered, this, &MainWindow::undo);
    connect(menu_.redo, &QAction::triggered, this, &MainWindow::redo);
    connect(menu_.read, &QAction::triggered, this, &MainWindow::readFromRadio);
    connect(menu_.write, &QAction::triggered, this, &MainWindow::writeToRadio);
    // Page item i shows tab i.
    for (int page = 0; page < static_cast<int>(menu_.pageItems.size()); ++page) {
        connect(menu_.pageItems[static_cast<std::size_t>(page)], &QAction::triggered, this,
                [this, page] { pages_->setCurrentIndex(page); });
    }
    // Ports run from 1: port 3 uses ports[2].
    for (int port = 1; port <= kPortCount; ++port) {
        connect(menu_.ports[static_cast<std::size_t>(port - 1)], &QAction::triggered, this,
                [this, port] { applyPortChoice(port); });
    }
    connect(menu_.chooseDevice, &QAction::triggered, this, &MainWindow::chooseDevice);
    connect(menu_.singleHead, &QAction::triggered, this, [this] { applyCommMode(kSingleHead); });
    connect(menu_.dualHead, &QAction::triggered, this, [this] { applyCommMode(kDualHead); });
    connect(menu_.fastLink, &QAction::toggled, this, [this](bool on) { settings_.fastLink = on; });
    for (const model::Language language :
         {model::Language::Chinese, model::Language::English, model::Language::Taiwan}) {
        // The language enum's value is the index of its menu item. The choice is stored before the
        // pack loads, whether or not chooseLanguage then applies one.
        connect(menu_.languages[static_cast<std::size_t>(language)], &QAction::triggered, this,
                [this, language] {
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
    connect(menu_.about, &QAction::triggered, this, &MainWindow::showAbout);
    // The tool bar's buttons run the same commands as their menu items.
    connect(menu_.newButton, &QAction::triggered, this, &MainWindow::newFile);
    connect(menu_.openButton, &QAction::triggered, this, &MainWindow::openFile);
    connect(menu_.saveButton, &QAction::triggered, this, &MainWindow::saveFile);
    connect(menu_.readButton, &QAction::triggered, this, &MainWindow::readFromRadio);
    connect(menu_.writeButton, &QAction::triggered, this, &MainWindow::writeToRadio);
}

// The stored choices are applied by the same actions the operator's menu choices run, before
// any language pack is loaded.
void MainWindow::restoreSettings() {
    // Loading also collects notices in settingsNotices_; showSettingsNotices shows them once a
    // language is chosen.
    settings_ = AppSettings::load(settingsFolder_, settingsNotices_);
    // A session copy: a device from the command line replaces only the stored port's entry here,
    // say com 2 in portPaths_[1], while storeSettings writes settings_, whose paths stay as
    // stored.
    portPaths_ = settings_.portPaths;
    if (!options_.portPath.isEmpty()) {
        portPaths_[static_cast<std::size_t>(settings_.com - 1)] = options_.portPath;
    }
    showPortDevices();
    applyPortChoice(settings_.com);
    applyCommMode(settings_.commMode);
    applySkin(settings_.skin);
    menu_.fastLink->setChecked(settings_.fastLink);
    // Not an operator's choice: the caption stays as it is.
    document_.codeplug().bands = settings_.bands;
    // Shows the bands just restored on the page.
    otherFunctionsPage_->showDocument();
}

void MainWindow::placeOnDesktop() {
    if (const std::optional<QRect> stored = settings_.window) {
        // Only where a screen still shows it: a screen may have gone since.
        for (const QScreen* screen : QGuiApplication::screens()) {
            // One screen whose available area still overlaps the stored rectangle is enough.
            if (screen->availableGeometry().intersects(*stored)) {
                resize(stored->size());
                move(stored->topLeft());
                // Maximising after the resize means leaving the maximised state returns to the
                // stored size.
                setWindowState(settings_.windowMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
                return;
            }
        }
    }
    // The form's size, or the screen's where it is smaller, in the middle of the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the room is just the start size, placed at the origin.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect({}, kStartSize);
    // boundedTo takes the smaller of each side: a 1024 x 600 room gives 798 x 596, a 700 x 500 one
    // gives 700 x 500.
    resize(kStartSize.boundedTo(room.size()));
    // Matches the window's centre to the room's: a 1920 x 1040 room centred at (959, 519) and a
    // window centred at (398, 297) give a move to (561, 222).
    move(room.center() - rect().center());
}

void MainWindow::storeSettings() {
    // A maximised window stores its normal geometry, so the next start restores the size it
    // returns to when unmaximised.
    settings_.window = isMaximized() ? normalGeometry() : QRect(pos(), size());
    settings_.windowMaximized = isMaximized();
    settings_.bands = document_.codeplug().bands;
    // An empty error means the file was written.
    const QString error = settings_.save(settingsFolder_);
    if (!error.isEmpty()) {
        // Closing goes on: the choices of this session are lost, nothing else.
        std::cerr << "hm3300d: " << error.toStdString() << '\n';
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent runs at every show, after a minimise too; shown_ keeps prepareFirstShow to the
    // first.
    if (!shown_) {
        shown_ = true;
        prepareFirstShow();
    }
}

// The call list and PTT ID codes start at their model defaults already.
void MainWindow::prepareFirstShow() {
    // chooseLanguage returns false when no pack was applied.
    if (!chooseLanguage(startLanguage(settingsFolder_, settings_))) {
        // Without a pack the value words would stay empty: the built-in texts stand in.
        applyLanguage(model::Language::Chinese, model::LanguagePack::builtin());
    }
    pages_->setCurrentIndex(kChannelEditPage);
    // The keys start on the grid's first cell.
    channelEditPage_->grid()->setFocus(Qt::OtherFocusReason);
    // The DTMF page starts on its system part.
    dtmfPage_->showSystemPage();
    // After the language, since the notices are rendered in the document's pack.
    showSettingsNotices();
    // Once the window is up, so that a question or warning has a window to stand on.
    QTimer::singleShot(0, this, &MainWindow::openStartFiles);
}

void MainWindow::showSettingsNotices() {
    QStringList notices;
    for (const model::Message& notice : settingsNotices_) {
        notices.append(messageText(notice, document_.pack()));
    }
    if (!notices.isEmpty()) {
        // Several notices share one message, "A" and "B" giving "A; B"; it has no timeout, so it
        // stays until another message replaces it.
        statusBar()->showMessage(notices.join(QStringLiteral("; ")));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A refused question leaves the window open and the settings unwritten.
    if (!ending_ && !askToSaveChanges()) {
        event->ignore();
        return;
    }
    storeSettings();
    event->accept();
}

QString MainWindow::bannerText() const {
    return banner_->text();
}

void MainWindow::setBanner(const QString& text) {
    // bannerText returns the text with these five blanks.
    banner_->setText(QStringLiteral("     ") + text);
}

void MainWindow::applyPortChoice(int port) {
    // A port outside 1 to kPortCount changes nothing, neither the menu nor settings_.
    if (port < 1 || port > kPortCount) {
        return;
    }
    // The exclusive group unchecks the port checked before.
    menu_.ports[static_cast<std::size_t>(port - 1)]->setChecked(true);
    settings_.com = port;
}

void MainWindow::applyCommMode(int mode) {
    // Any mode other than kSingleHead counts as dual-head: a stored 0 becomes kDualHead in
    // settings_.
    const bool singleHead = mode == kSingleHead;
    (singleHead ? menu_.singleHead : menu_.dualHead)->setChecked(true);
    settings_.commMode = singleHead ? kSingleHead : kDualHead;
    functionOptionsPage_->setSingleHead(singleHead);
    channelPage_->setSingleHead(singleHead);
    // turnVoxOff reports whether any channel changed; only then are the document's listeners told
    // and the step finished.
    if (singleHead && document_.codeplug().channels.turnVoxOff(document_.texts())) {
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
    // Set on the application, so the style sheet reaches every window and dialog, not only this
    // one.
    qApp->setStyleSheet(skinStyleSheet(skin));
}

void MainWindow::showBandCaption() {
    setCaption(QString::fromStdString(editor::bandCaption(document_.codeplug().bands)));
}

void MainWindow::setCaption(const QString& caption) {
    // Qt shows the modified mark in place of "[*]" while setWindowModified is true.
    setWindowTitle(caption + QStringLiteral("[*]"));
}

void MainWindow::followHistory() {
    setWindowModified(document_.isModified());
    menu_.undo->setEnabled(document_.canUndo());
    menu_.redo->setEnabled(document_.canRedo());
}

void MainWindow::showHelp() {
    const QString path = userGuidePath(options_.appFolder, document_.language());
    // An empty path means no guide was found for the language; the warning names the program
    // folder in the system's separators.
    if (path.isEmpty()) {
        showWarning({model::TextId::GuideMissing,
                     {QDir::toNativeSeparators(options_.appFolder).toStdString()}});
        return;
    }
    // Made on the first Help and reused afterwards.
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
    }
    // The guide's window takes the Help item's text as title, without its accelerator.
    help_->showGuide(path, withoutAccelerator(menu_.help->text()));
}

void MainWindow::showAbout() {
    // Modal: the window waits until the about box closes.
    about_->exec();
}

}  // namespace hm3300::app

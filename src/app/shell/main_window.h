#pragma once
// The main window: menus, tool bar, the six pages, the status bar, and the two dialogs of
// the shell; the File, CSV, Print and Radio commands are controllers of their own, which it lends
// what they need (app/shell/command_host.h). It owns the document for the life of the
// program, restores the workstation choices from myini.ini while it is created and writes
// them back when it closes. It opens where and as large as it was closed, or at the form's
// 798 x 596 in the middle of the screen; it may grow, and the channel grid's columns grow
// with it.

#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

#include "app/document/document.h"
#include "app/shell/app_settings.h"
#include "app/shell/command_host.h"
#include "app/shell/main_menu.h"
#include "app/shell/qt_translations.h"
#include "editor/confirm_actions.h"
#include "words/language_pack.h"

class QLabel;
class QTabWidget;

namespace hm3300::app {

class ChannelEditPage;
class ChannelEditing;
class RowCommands;
class ChannelTableCommands;
class ChannelPage;
class DocumentOrigin;
class DocumentView;
class DtmfPage;
class FunctionOptionsPage;
class OtherFunctionsPage;
class AboutDialog;
class HelpWindow;
class ProgrammingLogDialog;
class ConfirmDialog;
class ProgrammingDialog;
class FileCommands;
class CsvCommands;
class PrintCommands;
class RadioCommands;

// Page indexes of the main window; the Edit menu shows them in this order.
enum PageIndex {
    kChannelEditPage,
    kFunctionPage,
    kDtmfPage,
    kChannelPage,
    kSideKeyPage,
    kOtherPage
};

struct StartOptions {
    // The executable's folder: the language packs and the help are found from it, and
    // myini.ini and UNWISE.INI are kept in it when it can take them (places/program_files.h).
    QString appFolder;
    // When set, the port number chosen at start opens this device for this session only.
    QString portPath;
    // When set, this codeplug file is opened once the window is first shown.
    QString codeplugFile;
};

class MainWindow : public QMainWindow, public CommandHost {
    Q_OBJECT

public:
    explicit MainWindow(StartOptions options, QWidget* parent = nullptr);

    Document& document() { return document_; }
    const MainMenu& menu() const { return menu_; }
    QTabWidget* pages() const { return pages_; }
    ChannelEditPage* channelEditPage() const { return channelEditPage_; }
    ChannelPage* channelPage() const { return channelPage_; }
    FunctionOptionsPage* functionOptionsPage() const { return functionOptionsPage_; }
    DtmfPage* dtmfPage() const { return dtmfPage_; }
    OtherFunctionsPage* otherFunctionsPage() const { return otherFunctionsPage_; }
    AboutDialog& about() const { return *about_; }
    // The user guide's window, once Help has shown it.
    HelpWindow* helpWindow() const { return help_; }
    ProgrammingDialog& programmingDialog() const;

    // The controllers of the File, CSV and Radio commands.
    FileCommands& fileCommands() const { return *files_; }
    CsvCommands& csvCommands() const { return *csv_; }
    PrintCommands& printCommands() const { return *print_; }
    RadioCommands& radioCommands() const { return *radio_; }

    // The chosen port (1 ... 4) and the device it opens.
    int portNumber() const { return settings_.com; }
    QString portPath() const { return portPaths_[static_cast<std::size_t>(settings_.com - 1)]; }
    // 12 single-head, 13 dual-head.
    int commMode() const { return settings_.commMode; }
    // Options → Fast link: each wait of a run ends once the radio's reply is in.
    bool fastLink() const { return settings_.fastLink; }
    int skin() const { return settings_.skin; }

    // The folder of myini.ini and UNWISE.INI.
    const QString& settingsFolder() const { return settingsFolder_; }

    // The actions of the Options items, as the operator would choose them.
    void applyPortChoice(int port);
    // "Choose device…": the device the chosen port opens, kept in myini.ini.
    void chooseDevice();
    void applyCommMode(int mode);
    void applySkin(int skin);
    // Loads the pack "<name>.lng" beside the program or from its data folder and relabels
    // every window; a missing or unreadable pack changes nothing. Returns whether the pack was
    // applied.
    bool loadLanguagePack(const QString& name);
    // The words of every pack beside the program, so that pasted channels in any language
    // read as values.
    void learnLanguagePacks();
    // The pack of `language` beside the program; nothing when it is missing or damaged.
    std::optional<words::LanguagePack> findLanguagePack(words::Language language) const;

    // Edit → Undo and Redo: a channel edit being typed is finished first.
    void undo();
    void redo();
    RowCommands& rowCommands() const { return *rowCommands_; }
    ChannelTableCommands& tableCommands() const { return *tableCommands_; }
    void showHelp();
    // Help → "Backups folder": the folder of the backups, in the desktop's file manager.
    void showBackupsFolder();
    // Help → "Programming log": every run with a radio, newest first; its button opens the
    // log's folder.
    void showProgrammingLog();
    ProgrammingLogDialog* programmingLogDialog() const { return programmingLog_; }
    void showAbout();

    // SIGTERM or SIGHUP, as a logout sends them (main.cpp connects them): a run in progress
    // stops after the exchange in progress and sends the end command; changes that are not
    // saved go to the recovery file (app/files/recovery_file.h); then the window closes
    // without asking (main_window_ending.cpp).
    void endBySignal();

    // What the commands ask of the window (app/shell/command_host.h).
    QWidget* dialogParent() override { return this; }
    bool finishChannelEdit() override;
    void closeOverlayEditors() override;
    ConfirmDialog& message() const override { return *message_; }
    DocumentOrigin& documentOrigin() const override { return *origin_; }
    void showStatus(const QString& text) override;
    // The caption that follows the band choice (editor/band_caption.h).
    void showBandCaption() override;
    QString bannerText() const override;
    link::SessionOptions sessionOptions() const override;
    void setVerifyAfterWrite(bool on) override;
    QString fieldCaption(const codec::WriteProblem& problem) const override;
    void showProblemPlace(const codec::WriteProblem& problem) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The channel editor's pages and their links (main_window_channels.cpp).
    QWidget* createChannelEditPage();    // page 0, the channel grid
    QWidget* createSingleChannelPage();  // page 3, one channel
    // The caption; "*" marks changes that are not saved.
    void setCaption(const QString& caption);
    void followHistory();
    // Before Undo and Redo: an edit being typed becomes part of the history first, and the
    // editors laid over cells that may change close.
    void finishTypingForHistory();
    void connectRowCommands();
    // Sort, close gaps, set for selected channels, and find.
    void connectTableCommands();
    // The channel editor's part of the confirmation dialog's OK.
    void followConfirmation(editor::ConfirmOutcome outcome);
    void connectChannelEditing();

    void createPages();
    // The commands' controllers; the Radio commands create the programming dialog, so they
    // come between the about box and the confirmation dialog, in the order the windows are
    // created at start.
    void createCommands();
    void connectMenu();
    void restoreSettings();
    // Size and position as myini.ini keeps them, when a screen shows that place.
    void placeOnDesktop();
    void storeSettings();
    // Names each port item's device in its status tip.
    void showPortDevices();
    void prepareFirstShow();
    // Kept changes of a program ended by a signal, then the command line's file.
    void openStartFiles();
    void finishEnding();
    // What myini.ini holds that the operator should know, in the status bar.
    void showSettingsNotices();
    // A Language item: checks it and loads its pack; returns whether the pack was applied.
    bool chooseLanguage(words::Language language);
    void applyLanguage(words::Language language, const words::LanguagePack& pack);
    void showPageCaptions(const words::LanguagePack& pack);
    std::vector<DocumentView*> views() const;
    void setBanner(const QString& text);
    // A warning box with the caption WarnTitle: the help or the backups folder could not be
    // shown.
    void showWarning(const QString& text);
    // Opens `folder` in the desktop's file manager; when it cannot be, or is empty for
    // `error`, warns with the text `failedText`.
    void openFolder(const QString& folder, const model::Message& error, int failedText);

    StartOptions options_;
    QString settingsFolder_;
    QtTranslations qtTranslations_;
    Document document_;
    ChannelEditing* editing_;
    RowCommands* rowCommands_ = nullptr;
    ChannelTableCommands* tableCommands_ = nullptr;
    AppSettings settings_;
    // The devices behind the port numbers in this session (settings_ holds the stored ones).
    std::array<QString, kPortCount> portPaths_;
    bool shown_ = false;
    bool ending_ = false;  // ended by a signal: closing asks nothing

    MainMenu menu_;
    QTabWidget* pages_ = nullptr;
    QLabel* banner_ = nullptr;
    DocumentOrigin* origin_ = nullptr;
    // What loading myini.ini found that the operator should know; said once a language is
    // chosen.
    std::vector<model::Message> settingsNotices_;
    ChannelEditPage* channelEditPage_ = nullptr;
    ChannelPage* channelPage_ = nullptr;
    FunctionOptionsPage* functionOptionsPage_ = nullptr;
    DtmfPage* dtmfPage_ = nullptr;
    OtherFunctionsPage* otherFunctionsPage_ = nullptr;
    AboutDialog* about_ = nullptr;
    HelpWindow* help_ = nullptr;                      // made when first asked for
    ProgrammingLogDialog* programmingLog_ = nullptr;  // the same
    FileCommands* files_ = nullptr;
    CsvCommands* csv_ = nullptr;
    PrintCommands* print_ = nullptr;
    RadioCommands* radio_ = nullptr;
    ConfirmDialog* message_ = nullptr;
};

}  // namespace hm3300::app

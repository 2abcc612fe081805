// Keeping the operator's work: the caption marks changes that are not saved, Quit, New, Open
// and Read ask before setting them aside, Save adds the extension and asks before replacing
// a file, and a file named on the command line is opened at start.

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/dialogs/confirm_dialog.h"
#include "app/files/file_commands.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/radio_commands.h"
#include "app/shell/about_dialog.h"
#include "file/codeplug_file.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

using model::ChannelField;

// openCodeplug returns a truthy value on failure, and then this returns an empty table, which
// fails any comparison with an expected table. Read notices are dropped.
model::ChannelTable readChannels(const QString& path) {
    model::Codeplug codeplug;
    std::vector<file::ReadNotice> notices;
    if (file::openCodeplug(path.toStdString(), codeplug, builtinVocabulary(), notices)) {
        return {};
    }
    return codeplug.channels;
}

// A window without a usable port, on the file "start.p46" (one channel), then edited: a
// second channel added as one step.
class EditedWindow {
public:
    // The window is started on a path that is not a port, so a Read fails at the port. It is made
    // active so that keyboard shortcuts reach it.
    EditedWindow() : window_(folder_.start(folder_.file(QStringLiteral("no-such-port")))) {
        // Active, so that the window's shortcuts work.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The file dialogs are replaced: Open returns openPath and Save returns savePath. Save
        // also records the name it proposed, so tests set these fields before each command.
        window_->fileCommands().setFileDialogs(
            [this](QWidget*, const QString&) { return openPath; },
            [this](QWidget*, const QString& proposed) {
                proposedName = proposed;
                return savePath;
            });
        // other.p46 holds only row 7 at 145.50000, so opening it shows clearly in rows 1, 2 and 7.
        model::Codeplug other;
        setFieldFromText(other.channels.row(7), ChannelField::RxFreq, "145.50000");
        other.channels.row(7).fillNewChannelDefaults();
        QVERIFY(!file::saveCodeplug(folder_.file(QStringLiteral("other.p46")).toStdString(), other,
                                    document().pack()));
        addChannel(1, "435.12500");
        QVERIFY(!file::saveCodeplug(startFile().toStdString(), document().codeplug(),
                                    document().pack()));
        // Opening start.p46, which holds channel 1, makes it the current file and leaves the
        // window unmodified. Channel 2 then becomes the one unsaved step, and a single undo goes
        // back to the file as opened.
        QVERIFY(!window_->fileCommands().openCodeplugFile(startFile()));
        QVERIFY(!window_->isWindowModified());
        addChannel(2, "446.00625");
        edited = document().codeplug();
    }

    MainWindow& window() { return *window_; }
    Document& document() { return window_->document(); }
    AppFolder& folder() { return folder_; }
    QString startFile() const { return folder_.file(QStringLiteral("start.p46")); }

    // Each call is one undo step, because it ends with notifyChannelsChanged and finishStep.
    void addChannel(int row, const char* frequency) {
        model::Channel& channel = document().codeplug().channels.row(row);
        setFieldFromText(channel, ChannelField::RxFreq, frequency);
        channel.fillNewChannelDefaults();
        document().notifyChannelsChanged();
        document().finishStep();
    }

    // The codeplug with both channels, compared after a Cancel and against what Save wrote.
    model::Codeplug edited;
    QString openPath;
    QString savePath;
    QString proposedName;

private:
    AppFolder folder_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace

class UnsavedChangesTest : public QObject {
    Q_OBJECT

private slots:
    void theCaptionMarksChangesThatAreNotSaved() {
        EditedWindow edited;
        MainWindow& window = edited.window();
        QVERIFY(window.isWindowModified());
        // "[*]" is Qt's placeholder, shown as the modified marker while windowWindowModified is
        // set.
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("[*]")));
        window.undo();
        QVERIFY2(!window.isWindowModified(), "back on the file as opened");
        window.redo();
        QVERIFY(window.isWindowModified());
        // A name given without an extension.
        edited.savePath = edited.folder().file(QStringLiteral("saved"));
        QVERIFY(window.fileCommands().saveFile());
        QVERIFY(!window.isWindowModified());
    }

    // Four commands times three answers make twelve rows. The answer is stored as an int and cast
    // back to a button in the test.
    void quitNewOpenAndReadAskFirst_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        for (const char* command : {"quit", "new", "open", "read"}) {
            for (const auto answer :
                 {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save}) {
                QTest::addRow("%s, %s", command,
                              answer == QMessageBox::Cancel    ? "Cancel"
                              : answer == QMessageBox::Discard ? "Discard"
                                                               : "Save")
                    << QString::fromLatin1(command) << static_cast<int>(answer);
            }
        }
    }

    // Cancel keeps everything; Discard goes on; Save saves first, then goes on.
    void quitNewOpenAndReadAskFirst() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        EditedWindow edited;
        MainWindow& window = edited.window();
        const QString other = edited.folder().file(QStringLiteral("other.p46"));
        edited.openPath = other;
        const QString saved = edited.folder().file(QStringLiteral("saved.p46"));
        edited.savePath = edited.folder().file(QStringLiteral("saved"));
        const QByteArray startFile = edited.folder().read(QStringLiteral("start.p46"));

        // Read goes on into the port that cannot be opened, and says so.
        const ModalAnswers answers(
            {pressButton(static_cast<QMessageBox::StandardButton>(answer)), pressConfirmOk});
        if (command == QStringLiteral("quit")) {
            window.close();
        } else if (command == QStringLiteral("new")) {
            window.fileCommands().newFile();
        } else if (command == QStringLiteral("open")) {
            window.fileCommands().openFile();
        } else {
            window.radioCommands().readFromRadio();
        }

        QVERIFY(!answers.dialogs().isEmpty());
        QVERIFY2(answers.dialogs().front().startsWith(
                     QStringLiteral("QMessageBox: 当前数据有未保存的修改")),
                 qPrintable(answers.dialogs().front()));
        // start.p46 is never rewritten. Save writes to the chosen name "saved" with the extension
        // added, saved.p46, which exists only after Save.
        QCOMPARE(edited.folder().read(QStringLiteral("start.p46")), startFile);
        QCOMPARE(QFileInfo::exists(saved), answer == QMessageBox::Save);
        if (answer == QMessageBox::Save) {
            QVERIFY(readChannels(saved) == edited.edited.channels);
        }
        if (answer == QMessageBox::Cancel) {
            // Cancel shows no further dialog and leaves the edited codeplug and the window as they
            // were.
            QCOMPARE(answers.dialogs().size(), 1);
            QVERIFY(edited.document().codeplug() == edited.edited);
            QVERIFY(window.isVisible());
            return;
        }
        // The command went on.
        if (command == QStringLiteral("quit")) {
            QVERIFY(!window.isVisible());
        } else if (command == QStringLiteral("new")) {
            // New asks nothing more once the question is answered.
            QCOMPARE(answers.dialogs().size(), 1);
            QVERIFY(edited.document().codeplug().channels == model::ChannelTable{});
            QVERIFY(!window.isWindowModified());
        } else if (command == QStringLiteral("open")) {
            const model::ChannelTable& channels = edited.document().codeplug().channels;
            QVERIFY(channels.row(7) == readChannels(other).row(7));
            QVERIFY(!channels.row(1).exists() && !channels.row(2).exists());
            QCOMPARE(window.fileCommands().currentFile(), other);
        } else {
            // Read goes on to the port, which cannot be opened, and reports that in a
            // ConfirmDialog.
            QCOMPARE(answers.dialogs().size(), 2);
            QVERIFY2(answers.dialogs()[1].startsWith(QStringLiteral("ConfirmDialog: 无法打开")),
                     qPrintable(answers.dialogs()[1]));
        }
    }

    void withNothingToSaveNoOneAsks() {
        EditedWindow edited;
        MainWindow& window = edited.window();
        // The undo goes back to the file as opened, so there is nothing to save.
        window.undo();
        edited.openPath = edited.folder().file(QStringLiteral("other.p46"));
        // With no answers given, any dialog that opens is recorded, and the list must stay empty.
        const ModalAnswers answers({});
        window.fileCommands().openFile();
        QVERIFY(window.close());
        QVERIFY2(answers.dialogs().isEmpty(), qPrintable(answers.dialogs().join('\n')));
    }

    void saveProposesTheFileAddsTheExtensionAndAsksBeforeReplacing() {
        EditedWindow edited;
        MainWindow& window = edited.window();
        edited.savePath = edited.folder().file(QStringLiteral("copy"));
        // Ctrl+S opens the Save dialog, proposing the current file start.p46. The "copy" returned
        // is saved as copy.p46 and becomes the current file.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(edited.proposedName, edited.startFile());
        const QString copy = edited.folder().file(QStringLiteral("copy.p46"));
        QCOMPARE(window.fileCommands().currentFile(), copy);
        const QByteArray first = edited.folder().read(QStringLiteral("copy.p46"));
        // A saved file begins with this header line, ending in CRLF.
        QVERIFY(first.startsWith("HM-3300 MEMORY CHANNEL\r\n"));

        edited.addChannel(3, "447.00000");
        {
            const ModalAnswers answers({pressConfirmCancel});
            // Saving again onto the existing copy.p46 asks first. Cancel makes saveFile return
            // false and leaves both the file and the modified state unchanged.
            QVERIFY(!window.fileCommands().saveFile());
            QCOMPARE(answers.dialogs().size(), 1);
            QVERIFY2(answers.dialogs().front().contains(QStringLiteral("copy.p46")),
                     qPrintable(answers.dialogs().front()));
        }
        QCOMPARE(edited.folder().read(QStringLiteral("copy.p46")), first);
        QVERIFY(window.isWindowModified());
        {
            const ModalAnswers answers({pressConfirmOk});
            QVERIFY(window.fileCommands().saveFile());
        }
        QVERIFY(edited.folder().read(QStringLiteral("copy.p46")) != first);
        QVERIFY(!window.isWindowModified());

        // A name with an extension of its own keeps it.
        edited.savePath = edited.folder().file(QStringLiteral("copy.txt"));
        // No question is asked here because copy.txt does not exist yet.
        QVERIFY(window.fileCommands().saveFile());
        QVERIFY(QFileInfo::exists(edited.savePath));
    }

    void fileShortcuts() {
        EditedWindow edited;
        MainWindow& window = edited.window();
        QCOMPARE(window.menu().help->shortcut(), QKeySequence(Qt::Key_F1));
        {
            const ModalAnswers answers({pressButton(QMessageBox::Cancel)});
            // Ctrl+O while modified first asks about the unsaved changes. Cancel stops there,
            // after one dialog.
            QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(answers.dialogs().size(), 1);
        }
        // Undo leaves nothing to save, and the window is activated again so that the next shortcut
        // reaches it.
        window.undo();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const ModalAnswers answers({pressConfirmCancel});
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(answers.dialogs().size(), 1);
        // With nothing to save, Ctrl+N shows a ConfirmDialog instead of the unsaved-changes
        // question.
        QVERIFY(answers.dialogs().front().startsWith(QStringLiteral("ConfirmDialog: 此操作")));
    }

    void aFileNamedOnTheCommandLineIsOpened() {
        const AppFolder folder;
        QFile::copy(QStringLiteral(HM3300_SOURCE_DIR "/samples/sample.p46"),
                    folder.file(QStringLiteral("sample.p46")));
        const QString path = folder.file(QStringLiteral("sample.p46"));
        // The file is opened after start, so the current file is waited for with QTRY_COMPARE.
        auto window = folder.start({}, path);
        QTRY_COMPARE(window->fileCommands().currentFile(), path);
        QVERIFY(window->document().codeplug().channels.row(1).exists());
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("HM-3300D    [")));

        // One that is no codeplug is said to be none.
        folder.write(QStringLiteral("notes.txt"), "shopping list\r\n");
        const ModalAnswers answers({pressButton(QMessageBox::Ok)});
        // A text file named at start brings one message saying it is not a codeplug file, and no
        // file becomes current.
        auto other = folder.start({}, folder.file(QStringLiteral("notes.txt")));
        QTRY_COMPARE(answers.dialogs().size(), 1);
        QVERIFY2(answers.dialogs().front().contains(QStringLiteral("此文件不是 HM-3300D 频率文件")),
                 qPrintable(answers.dialogs().front()));
        QCOMPARE(other->fileCommands().currentFile(), QString());
    }

    // The dialogs' title bars offer closing only; the main window, which may grow, may be
    // maximised too.
    void dialogsHaveACloseButtonOnly() {
        const AppFolder folder;
        auto window = folder.start();
        // The main window offers maximising, while each of the three dialogs below must offer
        // Close and none of Maximise, Minimise or context help.
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&window->message(), &window->about(),
                                                               &window->programmingDialog()}) {
            const Qt::WindowFlags flags = dialog->windowFlags();
            QVERIFY2(flags & Qt::WindowCloseButtonHint, dialog->metaObject()->className());
            QVERIFY(!(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowContextHelpButtonHint)));
        }
    }
};

// Runs the slots above under QTest and returns qExec's result.
int runUnsavedChangesTests(int argc, char** argv) {
    UnsavedChangesTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "unsaved_changes_test.moc"

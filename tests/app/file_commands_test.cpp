// New, Open and Save from the main window.

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "app/dialogs/confirm_dialog.h"
#include "app/files/file_commands.h"
#include "editor/confirm_actions.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

// Every option the file carries moved off its default; a few channels in the current words.
void editCodeplug(Document& document) {
    // Moves every option off its default by kind: a choice to the next item, wrapping (default 2
    // of 3 items gives 0), a flag inverted, a number to its minimum or, when the default is the
    // minimum, its maximum, and a text to 123456 for digit-only sets or 9A*# otherwise.
    model::RadioSettings& settings = document.settings();
    for (const model::OptionDefinition& definition : model::allOptions()) {
        switch (definition.kind) {
            case model::OptionKind::Choice:
                settings.setChoice(
                    definition.option,
                    (static_cast<int>(definition.defaultValue) + 1) % definition.itemCount);
                break;
            case model::OptionKind::Flag:
                settings.setFlag(definition.option, definition.defaultValue == 0);
                break;
            case model::OptionKind::Number:
                settings.setNumber(definition.option, definition.defaultValue == definition.minimum
                                                          ? definition.maximum
                                                          : definition.minimum);
                break;
            case model::OptionKind::Text:
                settings.setText(definition.option, definition.charset == model::TextCharset::Digits
                                                        ? "123456"
                                                        : "9A*#");
                break;
        }
    }
    model::Codeplug& codeplug = document.codeplug();
    // Three channels with the same frequencies and tone, power in the document's words, each
    // aliased by its number, as RPT64.
    for (const int number : {1, 64, 128}) {
        model::Channel& channel = codeplug.channels.row(number);
        setFieldFromText(channel, model::ChannelField::RxFreq, "145.12500");
        // Defaults are filled after RxFreq and before the other fields, so those set afterwards
        // are not overwritten.
        channel.fillNewChannelDefaults();
        setFieldFromText(channel, model::ChannelField::TxFreq, "145.72500");
        setFieldFromText(channel, model::ChannelField::RxTone, "D023N");
        setFieldFromText(channel, model::ChannelField::Power, document.words().low);
        setFieldFromText(channel, model::ChannelField::Alias, "RPT" + std::to_string(number));
    }
    // All four band lists get a selected band, so a reopened file must bring them back.
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx], "136-174MHz");
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Tx], "136-174MHz");
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx1], "400-470MHz");
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Tx1], "400-470MHz");
    // Tells the window the whole document changed, so the pages show the edits.
    document.notifyReplaced();
}

// What Open brings back of `saved` after New: the file carries neither the password nor
// its switch, and New leaves the spare key alone.
model::Codeplug reopened(model::Codeplug saved) {
    // Taken by value, so the caller's codeplug stays as saved.
    saved.settings.setText(model::Option::Password, "580417");
    saved.settings.setFlag(model::Option::ChangePassword, false);
    return saved;
}

void pressOk(QWidget* dialog) {
    // A ConfirmDialog is answered by a real click on its OK button and a QMessageBox by accept();
    // any other dialog is left open.
    if (auto* message = qobject_cast<ConfirmDialog*>(dialog)) {
        QTest::mouseClick(message->okButton(), Qt::LeftButton);
    } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        box->accept();
    }
}

QString messageText(QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    return box ? box->text() : QString();
}

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh folder and window. The file dialogs are replaced by functions
    // returning openPath_ and savePath_, which start empty; cancelledDialogsDoNothing shows that
    // an empty path acts as a cancelled dialog.
    void init() {
        openPath_.clear();
        savePath_.clear();
        folder_ = std::make_unique<AppFolder>();
        window_ = folder_->start();
        window_->fileCommands().setFileDialogs(
            [this](QWidget*, const QString&) { return openPath_; },
            [this](QWidget*, const QString&) { return savePath_; });
        editCodeplug(window_->document());
        // Set before markSaved so the New tests can check that the reset leaves it alone.
        window_->document().settings().setChoice(model::Option::SpareKeyAssignment, 2);
        // As if just opened: nothing to save, so New asks only its own question.
        window_->document().markSaved();
    }

    void cleanup() {
        // The window goes before the folder it was started from.
        window_.reset();
        folder_.reset();
    }

    void newThenCancelChangesNothing() {
        const model::Codeplug before = window_->document().codeplug();
        QString caption;
        QString text;
        // The question text is read from the window's message object, and its Cancel button is
        // clicked.
        const ModalAnswer answer([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            text = window_->message().textLabel()->text();
            QTest::mouseClick(window_->message().cancelButton(), Qt::LeftButton);
        });
        window_->fileCommands().newFile();
        QVERIFY(answer.answered());
        QCOMPARE(caption, QStringLiteral("确认"));
        QVERIFY(text.contains(QStringLiteral("是否继续")));
        QVERIFY(window_->document().codeplug() == before);
        // A cancelled New leaves its command pending.
        QCOMPARE(window_->message().pendingCommand(), editor::PendingCommand::NewCodeplug);
    }

    void newThenOkResetsOptionsAndChannels() {
        // New keeps the band lists, while channels and settings return to an empty table and
        // defaults, the spare key aside.
        const model::BandLists bands = window_->document().codeplug().bands;
        const ModalAnswer answer(pressOk);
        window_->menu().newButton->trigger();
        QVERIFY(answer.answered());

        const model::Codeplug& codeplug = window_->document().codeplug();
        QVERIFY(codeplug.channels == model::ChannelTable{});
        QVERIFY(codeplug.bands == bands);
        model::RadioSettings expected;
        expected.setChoice(model::Option::SpareKeyAssignment, 2);
        QVERIFY(codeplug.settings == expected);
        // The default first call is 1000.
        QCOMPARE(codeplug.settings.text(model::Option::Call0), "1000");
        QCOMPARE(window_->message().pendingCommand(), editor::PendingCommand::MessageOnly);
        // The pages show the reset values.
        auto* pttId = window_->findChild<QComboBox*>(QStringLiteral("PTT ID"));
        QVERIFY(pttId);
        QCOMPARE(pttId->currentIndex(), 0);
    }

    void saveThenOpenRestoresEverySettingAndChannel() {
        const model::Codeplug saved = window_->document().codeplug();
        // Saved without an extension: .p46 is added.
        saveAs(QStringLiteral("radio"));
        QVERIFY(QFile::exists(savePath_ + QStringLiteral(".p46")));

        const ModalAnswer answer(pressOk);
        window_->fileCommands().newFile();
        QVERIFY(answer.answered());
        // Bands are cleared after New so only Open can bring them back.
        window_->document().codeplug().bands = {};

        openPath_ = savePath_ + QStringLiteral(".p46");
        // Open is expected to switch to the channel editing page from any other page.
        window_->pages()->setCurrentIndex(kOtherPage);
        window_->menu().fileOpen->trigger();
        QVERIFY(window_->document().codeplug() == reopened(saved));
        // The title names the opened band, 136-174MHz.
        QCOMPARE(window_->windowTitle(), QStringLiteral("HM-3300D    [136-174MHz][*]"));
        QCOMPARE(window_->pages()->currentIndex(), static_cast<int>(kChannelEditPage));
        auto* pttId = window_->findChild<QComboBox*>(QStringLiteral("PTT ID"));
        QCOMPARE(pttId->currentIndex(), saved.settings.choice(model::Option::PTT_ID));
    }

    // Both paths are empty here, so both commands stop at their dialogs.
    void cancelledDialogsDoNothing() {
        const model::Codeplug before = window_->document().codeplug();
        window_->fileCommands().openFile();
        window_->fileCommands().saveFile();
        QVERIFY(window_->document().codeplug() == before);
        QCOMPARE(window_->windowTitle(), QStringLiteral("KW3300[*]"));
    }

    // The header differs by one trailing blank: nothing is opened, and the operator is told.
    void aFileThatIsNoCodeplugIsSaidToBeNone() {
        saveAs(QStringLiteral("good.p46"));
        QByteArray content = folder_->read(QStringLiteral("good.p46"));
        // Only one blank is added to the header.
        content.replace("HM-3300 MEMORY CHANNEL", "HM-3300 MEMORY CHANNEL ");
        folder_->write(QStringLiteral("other.p46"), content);
        resetCodeplug();
        // languages[1] is English, so the reason is checked in English and must end with the
        // file's path.
        window_->menu().languages[1]->trigger();

        const model::Codeplug before = window_->document().codeplug();
        openPath_ = folder_->file(QStringLiteral("other.p46"));
        const QString reason = warningOf(&FileCommands::openFile);
        QVERIFY2(reason.startsWith(QStringLiteral("This file is not an HM-3300D codeplug.\n")),
                 qPrintable(reason));
        QVERIFY2(reason.endsWith(QStringLiteral("other.p46")), qPrintable(reason));
        QVERIFY(window_->document().codeplug() == before);
        QCOMPARE(window_->windowTitle(), QStringLiteral("KW3300[*]"));
    }

    void aMalformedFileIsReportedWithItsLineAndChangesNothing() {
        saveAs(QStringLiteral("good.p46"));
        QByteArray content = folder_->read(QStringLiteral("good.p46"));
        const qsizetype line27 = content.indexOf("Digit Time ");
        QVERIFY(line27 > 0);
        content.insert(line27 + 11, "x");
        folder_->write(QStringLiteral("bad.p46"), content);
        resetCodeplug();

        const model::Codeplug before = window_->document().codeplug();
        openPath_ = folder_->file(QStringLiteral("bad.p46"));
        const QString reason = warningOf(&FileCommands::openFile);
        // In the window's language, Chinese here.
        QVERIFY2(reason.contains(QStringLiteral("第 27 行")), qPrintable(reason));
        // No English wording such as expects may leak into the Chinese reason.
        QVERIFY2(!reason.contains(QStringLiteral("expects")), qPrintable(reason));
        QVERIFY(window_->document().codeplug() == before);
    }

    // A copy that stopped short: written to a radio, it would erase the channels it lacks.
    void aFileCutShortIsReportedWithItsLineAndChangesNothing() {
        saveAs(QStringLiteral("good.p46"));
        const QByteArray content = folder_->read(QStringLiteral("good.p46"));
        folder_->write(QStringLiteral("cut.p46"), content.left(content.indexOf("CH065 |") + 12));
        resetCodeplug();

        const model::Codeplug before = window_->document().codeplug();
        openPath_ = folder_->file(QStringLiteral("cut.p46"));
        const QString reason = warningOf(&FileCommands::openFile);
        QVERIFY2(reason.contains(QStringLiteral("第 124 行：文件在此行中间就结束了")),
                 qPrintable(reason));
        QVERIFY(window_->document().codeplug() == before);
    }

    void whatOpenPassedOverIsShownInTheStatusBarUntilTheNextOpen() {
        saveAs(QStringLiteral("good.p46"));
        folder_->write(QStringLiteral("longer.p46"), folder_->read(QStringLiteral("good.p46")) +
                                                         "\r\nCH129 | 145.00000 | \r\n\r\n");
        openPath_ = folder_->file(QStringLiteral("longer.p46"));
        window_->fileCommands().openFile();
        const QString message = window_->statusBar()->currentMessage();
        QVERIFY2(message.endsWith(
                     QStringLiteral("longer.p46\"：第 188 行：最后一个信道行之后的 3 行被忽略")),
                 qPrintable(message));
        QVERIFY(window_->bannerText().startsWith(QStringLiteral("     ")));

        openPath_ = folder_->file(QStringLiteral("good.p46"));
        window_->fileCommands().openFile();
        // A clean Open clears the message.
        QCOMPARE(window_->statusBar()->currentMessage(), QString());
    }

    void aMissingFileIsReported() {
        openPath_ = folder_->file(QStringLiteral("missing.p46"));
        const QString reason = warningOf(&FileCommands::openFile);
        QVERIFY2(reason.contains(QStringLiteral("missing.p46")), qPrintable(reason));
    }

    void aFailedSaveIsReported() {
        // The folder does not exist, so the save fails and the warning must name the file.
        savePath_ = folder_->file(QStringLiteral("no-such-folder/new.p46"));
        const QString reason = warningOf(&FileCommands::saveFile);
        QVERIFY2(reason.contains(QStringLiteral("new.p46")), qPrintable(reason));
    }

private:
    // Saves into the folder under `name`. A failed save would wait in its warning box for
    // an operator; here the box is closed and the test fails.
    void saveAs(const QString& name) {
        // Any box shown counts as a failed save: it is closed with OK and the check fails.
        savePath_ = folder_->file(name);
        const ModalAnswer unexpected(pressOk);
        window_->fileCommands().saveFile();
        QVERIFY(!unexpected.answered());
    }

    // Runs `command` and returns the text of the warning box it showed (closed with OK), or
    // an empty text when none showed.
    template <typename Result>
    QString warningOf(Result (FileCommands::*command)()) {
        QString text;
        const ModalAnswer answer([&](QWidget* dialog) {
            text = messageText(dialog);
            pressOk(dialog);
        });
        (window_->fileCommands().*command)();
        return text;
    }

    void resetCodeplug() {
        // New confirmed with OK, so a test can measure an open's effect from a reset document.
        const ModalAnswer answer(pressOk);
        window_->fileCommands().newFile();
        QVERIFY(answer.answered());
    }

    // Declared before window_, so even without cleanup the window is destroyed before its folder.
    std::unique_ptr<AppFolder> folder_;
    std::unique_ptr<MainWindow> window_;
    QString openPath_;
    QString savePath_;
};

}  // namespace

int runFileCommandsTests(int argc, char** argv) {
    // Returns 0 when every slot passes.
    FileCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "file_commands_test.moc"

// A write read back and a comparison with the radio, through the programming dialog against
// the virtual radio over the fast link.

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_grid.h"
#include "app/dialogs/differences_dialog.h"
#include "app/files/file_commands.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/radio_commands.h"
#include "shell_fixture.h"
#include "support/virtual_radio.h"

namespace hm3300::app::test {

namespace {

const QString kSample = QStringLiteral(HM3300_SOURCE_DIR "/samples/sample.p46");

// Answers the differences dialog, which opens over the programming dialog while a run ends.
class DifferencesAnswer {
public:
    explicit DifferencesAnswer(std::function<void(DifferencesDialog&)> answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer = std::move(answer)] {
            auto* dialog = qobject_cast<DifferencesDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                poll_.stop();
                answered_ = true;
                answer(*dialog);
            }
        });
        poll_.start(10);
    }
    bool answered() const { return answered_; }

private:
    QTimer poll_;
    bool answered_ = false;
};

// The cells of every row, joined by " | ".
QStringList rowsOf(const QTableWidget& table) {
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells.append(table.item(row, column)->text());
        }
        rows.append(cells.join(QStringLiteral(" | ")));
    }
    return rows;
}

// What the programming dialog showed of one run.
struct Run {
    bool verifyShown = false;
    bool verifyChecked = false;
    int gaugeValue = -1;
    int gaugeMaximum = -1;
    QString gaugeText;  // shown only after a failure
};

// Runs `command` on the window; in the programming dialog, `beforeStart` acts on it, the
// start button is pressed, and the dialog is closed if it is still open.
Run runInDialog(MainWindow& window, void (RadioCommands::*command)(),
                const std::function<void(ProgrammingDialog&)>& beforeStart = {}) {
    Run run;
    ProgrammingDialog& dialog = window.programmingDialog();
    const ModalAnswer answer(
        [&](QWidget*) {
            run.verifyShown = !dialog.verifyBox()->isHidden();
            run.verifyChecked = dialog.verifyBox()->isChecked();
            if (beforeStart) {
                beforeStart(dialog);
            }
            dialog.startButton()->click();
            run.gaugeValue = dialog.gauge()->value();
            run.gaugeMaximum = dialog.gauge()->maximum();
            run.gaugeText = dialog.gauge()->isTextVisible() ? dialog.gauge()->text() : QString();
            if (dialog.isVisible()) {
                dialog.closeButton()->click();
            }
        },
        &dialog);
    (window.radioCommands().*command)();
    return run;
}

}  // namespace

class RadioCompareTest : public QObject {
    Q_OBJECT

private slots:
    // A write is read back unless the box says not, and says so in the status bar. Compare
    // with radio lists what a write would change and changes nothing itself; a double click
    // shows the channel. Whether to verify is kept in myini.ini.
    void aWriteIsVerifiedAComparisonChangesNothingAndTheChoiceIsKept() {
        const testing::TemporaryFolder radioFolder;
        const testing::VirtualRadio radio(radioFolder);
        QVERIFY(!radio.port().empty());
        const AppFolder folder;
        auto window = folder.start(QString::fromStdString(radio.port()));
        window->menu().fastLink->trigger();
        QVERIFY(!window->fileCommands().openCodeplugFile(kSample));

        const Run written = runInDialog(*window, &RadioCommands::writeToRadio);
        QVERIFY(written.verifyShown && written.verifyChecked);
        QCOMPARE(written.gaugeMaximum, 2 * 148);
        QCOMPARE(written.gaugeValue, 2 * 148);
        const QString done = window->statusBar()->currentMessage();
        QVERIFY2(done.startsWith(QStringLiteral("已向 %1 写入并校验 12 个信道")
                                     .arg(QString::fromStdString(radio.port()))),
                 qPrintable(done));

        Document& document = window->document();
        document.codeplug().channels.row(5).rxTone = *model::Tone::fromIndex(160);  // D023I
        document.notifyReplaced();
        document.finishStep();
        const model::Codeplug edited = document.codeplug();
        QString headline;
        QStringList rows;
        const DifferencesAnswer differences([&](DifferencesDialog& dialog) {
            headline = dialog.headline()->text();
            rows = rowsOf(*dialog.table());
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QPoint cell = dialog.table()->visualItemRect(dialog.table()->item(0, 0)).center();
            QTest::mouseClick(dialog.table()->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(dialog.table()->viewport(), Qt::LeftButton, {}, cell);
            if (dialog.isVisible()) {
                dialog.close();  // the test fails below; the run must not hang
            }
        });
        const Run compared = runInDialog(*window, &RadioCommands::compareWithRadio);
        QVERIFY(differences.answered());
        QVERIFY(!compared.verifyShown);
        QCOMPARE(headline, QStringLiteral("电台与本写频数据有 1 处不同：写频将改变这些内容。"));
        QCOMPARE(rows, QStringList({QStringLiteral("信道 005 | 接收亚音 | D023I | D023N")}));
        QVERIFY(document.codeplug() == edited);
        QVERIFY(window->isWindowModified());
        // The double click closed the programming dialog and shows the channel's cell.
        QVERIFY(!window->programmingDialog().isVisible());
        const QTableView* grid = window->channelEditPage()->grid();
        QCOMPARE(grid->currentIndex().row(), 4);
        QCOMPARE(grid->currentIndex().column(), 2);

        const Run unverified =
            runInDialog(*window, &RadioCommands::writeToRadio,
                        [](ProgrammingDialog& dialog) { dialog.verifyBox()->click(); });
        QCOMPARE(unverified.gaugeMaximum, 148);
        QCOMPARE(unverified.gaugeValue, 148);
        window->close();
        QVERIFY(folder.read(QStringLiteral("myini.ini")).contains("verify=0"));
    }

    // A radio that stores the option block with a bit changed: the write ends in a warning
    // that lists what the radio holds instead.
    void aRadioThatDoesNotHoldTheWriteIsAWarningListingWhere() {
        const testing::TemporaryFolder radioFolder;
        const testing::VirtualRadio radio(radioFolder, {"--flip-write", "0C83:1"});
        QVERIFY(!radio.port().empty());
        const AppFolder folder;
        auto window = folder.start(QString::fromStdString(radio.port()));
        window->menu().fastLink->trigger();
        QVERIFY(!window->fileCommands().openCodeplugFile(kSample));

        QString title;
        QString headline;
        QStringList rows;
        QStringList columns;
        const DifferencesAnswer differences([&](DifferencesDialog& dialog) {
            title = dialog.windowTitle();
            headline = dialog.headline()->text();
            rows = rowsOf(*dialog.table());
            for (int column = 0; column < dialog.table()->columnCount(); ++column) {
                columns.append(dialog.table()->horizontalHeaderItem(column)->text());
            }
            dialog.close();
        });
        const Run written = runInDialog(*window, &RadioCommands::writeToRadio);
        QVERIFY(differences.answered());
        QCOMPARE(title, QStringLiteral("警告"));
        QCOMPARE(headline, QStringLiteral("电台中的数据与写入的不一致：共 1 处差异。请重新写入。"));
        QCOMPARE(columns, QStringList({QStringLiteral("信道或选项"), QStringLiteral("字段"),
                                       QStringLiteral("写入值"), QStringLiteral("电台")}));
        QCOMPARE(rows, QStringList({window->fieldCaption({0, "Squelch", {}}) +
                                    QStringLiteral(" |  | 3 | 2")}));
        QCOMPARE(written.gaugeText, QStringLiteral("与写入不符"));
    }
};

int runRadioCompareTests(int argc, char** argv) {
    RadioCompareTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "radio_compare_test.moc"

// File -> Compare with file: the open codeplug against a codeplug file, by value, in a table
// whose rows show their channel or option.

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_grid.h"
#include "app/dialogs/differences_dialog.h"
#include "app/files/file_commands.h"
#include "file/codeplug_file.h"
#include "shell_fixture.h"
#include "words/language_pack.h"

namespace hm3300::app::test {

namespace {

const QString kSample = QStringLiteral(HM3300_SOURCE_DIR "/samples/sample.p46");

// What the differences dialog showed.
struct Shown {
    QString headline;
    QStringList columns;
    QStringList rows;  // the four cells of each row, joined by " | "
    bool tableShown = false;
};

// Compares the window's codeplug with `path`; once the differences are shown, `row` (when
// not -1) is double-clicked, else the dialog is closed.
Shown compareWith(MainWindow& window, const QString& path, int row = -1) {
    Shown shown;
    window.fileCommands().setFileDialogs({}, {}, [path](QWidget*, const QString&) { return path; });
    const ModalAnswer answer([&](QWidget* dialog) {
        auto* differences = qobject_cast<DifferencesDialog*>(dialog);
        QVERIFY(differences);
        QTableWidget* table = differences->table();
        shown.headline = differences->headline()->text();
        shown.tableShown = !table->isHidden();
        for (int column = 0; column < table->columnCount(); ++column) {
            shown.columns.append(table->horizontalHeaderItem(column)->text());
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                cells.append(table->item(r, column)->text());
            }
            shown.rows.append(cells.join(QStringLiteral(" | ")));
        }
        if (row < 0) {
            dialog->close();
            return;
        }
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QPoint cell = table->visualItemRect(table->item(row, 0)).center();
        // An item view takes a double click as the second press on the pressed item.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
        if (dialog->isVisible()) {
            dialog->close();  // the test fails below; the command must not hang
        }
    });
    window.fileCommands().compareWithFile();
    [&] { QVERIFY(answer.answered()); }();
    return shown;
}

}  // namespace

class CompareFileTest : public QObject {
    Q_OBJECT

private slots:
    // The sample saved in English with a tone and an option changed differs only there:
    // words are compared as the values they stand for. The codeplug stays as it was.
    void aFileInAnotherLanguageDiffersWhereItsValuesDo() {
        const AppFolder folder;
        auto window = folder.start();
        QVERIFY(!window->fileCommands().openCodeplugFile(kSample));
        const model::Codeplug opened = window->document().codeplug();
        const auto& english = words::LanguagePack::builtin(words::Language::English);

        const QString same = folder.file(QStringLiteral("english.p46"));
        QVERIFY(!file::saveCodeplug(same.toStdString(), opened, english));
        const Shown equal = compareWith(*window, same);
        QCOMPARE(equal.headline, QStringLiteral("当前写频数据与 english.p46 的数值相同。"));
        QVERIFY(!equal.tableShown);

        model::Codeplug changed = opened;
        changed.channels.row(5).rxTone = *model::Tone::fromIndex(160);  // D023I
        changed.settings.setChoice(model::Option::Squelch, 5);
        const QString other = folder.file(QStringLiteral("other.p46"));
        QVERIFY(!file::saveCodeplug(other.toStdString(), changed, english));
        const Shown differ = compareWith(*window, other, 0);
        QCOMPARE(differ.headline, QStringLiteral("当前写频数据与 other.p46 有 2 处不同。"));
        QCOMPARE(differ.columns,
                 QStringList({QStringLiteral("信道或选项"), QStringLiteral("字段"),
                              QStringLiteral("当前写频数据"), QStringLiteral("other.p46")}));
        const QString squelch = window->fieldCaption({0, "Squelch", {}});
        QCOMPARE(differ.rows, QStringList({QStringLiteral("信道 005 | 接收亚音 | D023N | D023I"),
                                           squelch + QStringLiteral(" |  | 3 | 5")}));
        // The double-clicked row: channel 5's receive tone in the grid.
        QCOMPARE(window->pages()->currentIndex(), static_cast<int>(kChannelEditPage));
        const QTableView* grid = window->channelEditPage()->grid();
        QCOMPARE(grid->currentIndex().row(), 4);
        QCOMPARE(grid->currentIndex().column(), 2);

        compareWith(*window, other, 1);
        QCOMPARE(window->pages()->currentIndex(), static_cast<int>(kFunctionPage));
        QVERIFY(window->focusWidget() != nullptr);
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Squelch"));

        QVERIFY(window->document().codeplug() == opened);
        QVERIFY(!window->isWindowModified());
    }

    // A file that is no codeplug is said so, as Open says it, and nothing is compared.
    void aFileThatCannotBeReadIsSaidSo() {
        const AppFolder folder;
        auto window = folder.start();
        folder.write(QStringLiteral("notes.p46"), "shopping list\r\n");
        window->fileCommands().setFileDialogs({}, {}, [&](QWidget*, const QString&) {
            return folder.file(QStringLiteral("notes.p46"));
        });
        const QString warning = warningShownBy([&] { window->fileCommands().compareWithFile(); });
        QVERIFY2(warning.contains(QStringLiteral("notes.p46")), qPrintable(warning));
        QCOMPARE(window->fileCommands().differencesDialog(), nullptr);
    }
};

int runCompareFileTests(int argc, char** argv) {
    CompareFileTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "compare_file_test.moc"

// Whole channels: rows selected by their labels, then cut, copied, pasted, inserted and
// deleted from the Edit menu, the grid's keys and its context menu.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSpinBox>
#include <QtTest>

#include "app/channels/row_commands.h"
#include "app/dialogs/confirm_dialog.h"
#include "editing_window.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

using model::ChannelField;
namespace Column = editor::GridColumn;

// Channels 1 to `count`, each at its own frequency with a hidden attribute set apart.
void fillRows(EditingWindow& editing, int count) {
    // Channel numbers start at 1, and each one's receive frequency is 400 plus its number in MHz
    // with five decimals, so row 2 gets "402.00000". Busy lock and alias are set after the
    // defaults are filled, so they replace whatever the defaults put there.
    for (int row = 1; row <= count; ++row) {
        model::Channel& channel = editing.channel(row);
        setFieldFromText(channel, ChannelField::RxFreq,
                         QString::number(400 + row, 'f', 5).toStdString());
        channel.fillNewChannelDefaults();
        setFieldFromText(channel, ChannelField::BusyLock, editing.words().on);
        setFieldFromText(channel, ChannelField::Alias, "CH" + std::to_string(row));
    }
    // The channels were changed in place, so the document is told its content was replaced and the
    // step is closed before any command under test runs.
    editing.document().notifyReplaced();
    editing.document().finishStep();
}

// Clicks the centre of the row's label cell. With Shift the selection runs from the last clicked
// label, and with Ctrl one row is toggled, as the first test checks.
void clickLabel(EditingWindow& editing, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(editing.grid().viewport(), Qt::LeftButton, modifiers,
                      editing.centre(row, Column::Label));
}

// Numbers of the whole rows chosen through their labels. The tests compare them with ascending
// lists, and a click on an ordinary cell empties them.
std::vector<int> selected(EditingWindow& editing) {
    return editing.grid().selectedRows();
}

}  // namespace

class RowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Trace: 3 gives {3}, and Shift on 6 gives 3 to 6. Ctrl on 4 drops 4 and Ctrl on 9 adds 9,
    // which leaves {3, 5, 6, 9}. Selecting row 3 leaves its empty channel as it was but moves the
    // channel number box to 3.
    void labelsSelectRowsWithShiftAndCtrl() {
        EditingWindow editing;
        clickLabel(editing, 3);
        QCOMPARE(selected(editing), std::vector<int>{3});
        QCOMPARE(editing.document().codeplug().channels.row(3), model::Channel());
        QCOMPARE(editing.page().channelNumber()->value(), 3);
        clickLabel(editing, 6, Qt::ShiftModifier);
        QCOMPARE(selected(editing), (std::vector<int>{3, 4, 5, 6}));
        clickLabel(editing, 4, Qt::ControlModifier);
        clickLabel(editing, 9, Qt::ControlModifier);
        QCOMPARE(selected(editing), (std::vector<int>{3, 5, 6, 9}));
        // A click on a cell is back to editing cells.
        editing.click(2, Column::RxFreq);
        QVERIFY(selected(editing).empty());
    }

    // Rows 2 and 3 go to the clipboard twice: as channels under the own MIME type, and as
    // tab-separated text with one line per channel ending in a newline, shown in the words of the
    // current language.
    void copyAndPasteCarryWholeChannelsAndTextForASpreadsheet() {
        EditingWindow editing;
        fillRows(editing, 4);
        clickLabel(editing, 2);
        clickLabel(editing, 3, Qt::ShiftModifier);
        QTest::keyClick(&editing.grid(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* clipboard = QApplication::clipboard()->mimeData();
        QVERIFY(clipboard->hasFormat(QString::fromLatin1(RowCommands::kChannelsMimeType)));
        QCOMPARE(clipboard->text(),
                 QStringLiteral(
                     "402.00000\t禁用\t402.00000\t禁用\t高功率\t宽带\t启用\t禁用\t禁用\tCH2\n"
                     "403.00000\t禁用\t403.00000\t禁用\t高功率\t宽带\t启用\t禁用\t禁用\tCH3\n"));

        const model::Channel two = editing.channel(2);
        const model::Channel three = editing.channel(3);
        // Pasting starts at the current row, so the two channels land on 127 and 128, the last two
        // rows, and become the selection.
        editing.click(127, Column::RxFreq);
        QTest::keyClick(&editing.grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editing.channel(127), two);
        QCOMPARE(editing.channel(128), three);
        QCOMPARE(selected(editing), (std::vector<int>{127, 128}));
        QCOMPARE(editing.cell(128, Column::Alias), QStringLiteral("CH3"));

        // Under another language the pasted channels are the same values, shown in its words.
        editing.window().menu().languages[1]->trigger();
        editing.click(10, Column::RxFreq);
        editing.window().menu().pasteRows->trigger();
        QCOMPARE(editing.channel(10), two);
        QCOMPARE(editing.cell(10, Column::Power), QStringLiteral("High"));
        editing.window().undo();
        QVERIFY(!editing.channel(10).exists());
    }

    // Cutting row 2 leaves an empty channel there instead of moving the rows below, so CH3 stays
    // on row 3. The cut channel can still be pasted on row 8.
    void cutEmptiesTheRowsInPlace() {
        EditingWindow editing;
        fillRows(editing, 4);
        const model::Channel two = editing.channel(2);
        clickLabel(editing, 2);
        editing.window().menu().cutRows->trigger();
        QCOMPARE(editing.channel(2), model::Channel());
        QCOMPARE(editing.cell(3, Column::Alias), QStringLiteral("CH3"));
        clickLabel(editing, 8);
        editing.window().menu().pasteRows->trigger();
        QCOMPARE(editing.channel(8), two);
    }

    // Inserting at current row 2 moves each channel down by one, so CH3 goes from 3 to 4. Once row
    // 128 holds a channel, inserting asks first. Cancel leaves the table as it was; OK drops row
    // 128 and moves CH3 on to row 5.
    void insertMovesTheRowsDownAndAsksWhenRow128WouldBeLost() {
        EditingWindow editing;
        fillRows(editing, 3);
        editing.click(2, Column::Power);
        const model::Channel two = editing.channel(2);
        editing.window().menu().insertRow->trigger();
        QCOMPARE(editing.channel(2), model::Channel());
        QCOMPARE(editing.channel(3), two);
        QCOMPARE(editing.cell(4, Column::Alias), QStringLiteral("CH3"));

        editing.channel(128) = two;
        const model::ChannelTable before = editing.document().codeplug().channels;
        {
            const ModalAnswers answers({pressConfirmCancel});
            editing.window().menu().insertRow->trigger();
            QCOMPARE(answers.dialogs().size(), 1);
            QVERIFY2(answers.dialogs().front().contains(QStringLiteral("第128行有信道")),
                     qPrintable(answers.dialogs().front()));
        }
        QVERIFY(editing.document().codeplug().channels == before);
        {
            const ModalAnswers answers({pressConfirmOk});
            editing.window().menu().insertRow->trigger();
        }
        QCOMPARE(editing.channel(128), model::Channel());
        QCOMPARE(editing.cell(5, Column::Alias), QStringLiteral("CH3"));
    }

    // Deleting rows 2 and 4 out of 6 closes both gaps, so CH3, CH5 and CH6 move up to rows 2, 3
    // and 4, row 5 is empty and the selection is cleared.
    void deleteMovesTheRowsBelowUp() {
        EditingWindow editing;
        fillRows(editing, 6);
        clickLabel(editing, 2);
        clickLabel(editing, 4, Qt::ControlModifier);
        editing.window().menu().deleteRows->trigger();
        QCOMPARE(editing.cell(2, Column::Alias), QStringLiteral("CH3"));
        QCOMPARE(editing.cell(3, Column::Alias), QStringLiteral("CH5"));
        QCOMPARE(editing.cell(4, Column::Alias), QStringLiteral("CH6"));
        QVERIFY(!editing.channel(5).exists());
        QVERIFY(selected(editing).empty());
        // Without a selection the current channel goes.
        editing.click(1, Column::Power);
        editing.window().menu().deleteRows->trigger();
        QCOMPARE(editing.cell(1, Column::Alias), QStringLiteral("CH3"));
    }

    // The grid shows its own actions as the context menu, so their order here is the menu's order.
    void theContextMenuOffersTheCommandsOnRows() {
        EditingWindow editing;
        QCOMPARE(editing.grid().contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> actions = editing.grid().actions();
        const MainMenu& menu = editing.window().menu();
        QCOMPARE(actions, (QList<QAction*>{menu.cutRows, menu.copyRows, menu.pasteRows,
                                           menu.insertRow, menu.deleteRows, menu.setForSelected,
                                           menu.sortMenu->menuAction(), menu.closeGaps}));
        // A right click on a label chooses that row for them.
        QTest::mouseClick(editing.grid().viewport(), Qt::RightButton, {},
                          editing.centre(7, Column::Label));
        QCOMPARE(selected(editing), std::vector<int>{7});
    }

    // Plain text without the channels MIME type is not read as channels: a dialog names the
    // problem and the table stays unchanged.
    void aClipboardWithoutChannelsIsReported() {
        EditingWindow editing;
        QApplication::clipboard()->setText(QStringLiteral("435.00000\tOFF\n"));
        const model::ChannelTable before = editing.document().codeplug().channels;
        const ModalAnswers answers({pressConfirmOk});
        editing.window().menu().pasteRows->trigger();
        QCOMPARE(answers.dialogs().size(), 1);
        QVERIFY2(answers.dialogs().front().contains(QStringLiteral("剪贴板中没有可粘贴的信道")),
                 qPrintable(answers.dialogs().front()));
        QVERIFY(editing.document().codeplug().channels == before);
    }
};

// Called by the suite runner of the row tests and returns QTest's failure count.
int runRowCommandsTests(int argc, char** argv) {
    RowCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "row_commands_test.moc"

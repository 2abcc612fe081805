// Many channels at once on the real grid: rows selected by their labels, then sorted, closed
// up or set through the dialog from the Edit menu, each one undo step; and Find (Ctrl+F, F3).

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>
#include <cmath>

#include "app/channels/channel_changes_dialog.h"
#include "app/channels/channel_find_bar.h"
#include "editing_window.h"

namespace hm3300::app::test {

namespace {

namespace Column = editor::GridColumn;
using Field = ChannelChangesDialog::Field;

// Channel `row` at each frequency given (MHz, or 0 for an empty row), named by its row as it
// was filled, with a hidden attribute set apart.
void fillRows(EditingWindow& editing, std::initializer_list<double> frequencies) {
    // Rows are filled from 1 upwards, one per listed frequency, and a 0 leaves its row cleared.
    // For example, {446, 440, 0, 420} gives CH1, CH2, an empty row 3 and CH4. Each alias carries
    // the row it started in, so the names show where each row came from after a sort or a move.
    int row = 1;
    for (const double frequency : frequencies) {
        model::Channel& channel = editing.channel(row);
        channel.clear();
        if (frequency > 0) {
            // llround takes the nearest whole unit, so a product such as 435.00625 times the unit
            // count that lands a hair below a whole number is not cut down by one unit.
            channel.rxFreq = model::Frequency{std::llround(frequency * model::kUnitsPerMHz)};
            channel.fillNewChannelDefaults();
            channel.alias = "CH" + std::to_string(row);
            // busyLock and the odd-row dtmf are not among the fields the tests look at by name.
            // Whole-channel comparisons such as editing.channel(2) == before.row(5) then show that
            // these attributes moved along with their row.
            channel.busyLock = true;
            channel.dtmf = row % 2 == 1;
        }
        ++row;
    }
    // The filling is finished as one undo step of its own. The Vox-offset test relies on this when
    // its single undo empties row 1 again.
    editing.document().notifyReplaced();
    editing.document().finishStep();
}

// Clicks the centre of the row's label cell. With Qt::ShiftModifier it extends the selection from
// the row clicked before, so rows 2 then Shift+5 select rows 2 to 5.
void clickLabel(EditingWindow& editing, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(editing.grid().viewport(), Qt::LeftButton, modifiers,
                      editing.centre(row, Column::Label));
}

// The names of rows 1 to `count` as the grid shows them, "-" for an empty row.
QString names(EditingWindow& editing, int count) {
    QStringList shown;
    for (int row = 1; row <= count; ++row) {
        const QString alias = editing.cell(row, Column::Alias);
        shown << (alias.isEmpty() ? QStringLiteral("-") : alias);
    }
    return shown.join(QLatin1Char(' '));
}

QString status(EditingWindow& editing) {
    return editing.window().statusBar()->currentMessage();
}

// Answers the dialog: `choose` sets its fields, then OK.
ModalAnswers::Answer answerDialog(const std::function<void(ChannelChangesDialog&)>& choose) {
    // Any dialog other than ChannelChangesDialog is closed unanswered, so a wrong dialog ends the
    // modal loop instead of blocking the test. The check on dialog counts then shows the mistake.
    return [choose](QWidget* open) {
        auto* dialog = qobject_cast<ChannelChangesDialog*>(open);
        if (dialog == nullptr) {
            open->close();
            return;
        }
        choose(*dialog);
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    };
}

}  // namespace

class TableCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void sortOrdersTheSelectedRowsWithTheirHiddenAttributesInOneStep() {
        EditingWindow editing;
        // Row 3 is left empty so that the range sorted below holds a gap.
        fillRows(editing, {446, 440, 0, 420, 401, 410});
        const model::ChannelTable before = editing.document().codeplug().channels;
        clickLabel(editing, 2);
        clickLabel(editing, 5, Qt::ShiftModifier);
        // Rows 2 to 5 hold 440, empty, 420 and 401. The expected result puts CH5 (401), CH4 (420)
        // and CH2 (440) in rows 2 to 4 and the empty row last, in row 5. Rows 1 and 6 are outside
        // the selection and do not move.
        editing.window().menu().sortBy[0]->trigger();
        QCOMPARE(names(editing, 6), QStringLiteral("CH1 CH5 CH4 CH2 - CH6"));
        QCOMPARE(editing.channel(2), before.row(5));
        // The selection still covers the same four rows after the sort.
        QCOMPARE(editing.grid().selectedRows(), (std::vector<int>{2, 3, 4, 5}));

        // Without several rows selected, the whole table.
        editing.click(1, Column::Alias);
        // sortBy[1] reorders all six rows. By frequency the order would begin CH5 (401), CH6
        // (410); the expected "CH1 CH2 CH4 CH5 CH6 -" follows the names instead, with the empty
        // row last.
        editing.window().menu().sortBy[1]->trigger();
        QCOMPARE(names(editing, 6), QStringLiteral("CH1 CH2 CH4 CH5 CH6 -"));

        // Each sort was one step, so two undos lead back to the table as filled.
        editing.window().undo();
        QCOMPARE(names(editing, 6), QStringLiteral("CH1 CH5 CH4 CH2 - CH6"));
        editing.window().undo();
        QVERIFY(editing.document().codeplug().channels == before);
    }

    void closeGapsMovesTheChannelsUpAndOneUndoTakesItBack() {
        EditingWindow editing;
        fillRows(editing, {0, 446, 0, 0, 401});
        const model::ChannelTable before = editing.document().codeplug().channels;
        // Filled rows 2 and 5 move up to rows 1 and 2 in their old order, and the three empty rows
        // gather at the end.
        editing.window().menu().closeGaps->trigger();
        QCOMPARE(names(editing, 5), QStringLiteral("CH2 CH5 - - -"));
        QCOMPARE(editing.channel(1), before.row(2));
        editing.window().undo();
        QVERIFY(editing.document().codeplug().channels == before);
    }

    void theDialogSetsTheSelectedChannelsAtOnce() {
        EditingWindow editing;
        // Row 2 is empty and falls inside the selection of rows 1 to 3, while row 4 lies outside
        // it.
        fillRows(editing, {401, 0, 435.00625, 446});
        const model::ChannelTable before = editing.document().codeplug().channels;
        clickLabel(editing, 1);
        clickLabel(editing, 3, Qt::ShiftModifier);
        {
            const ModalAnswers answers({answerDialog([](ChannelChangesDialog& dialog) {
                // Items are chosen by their index in each list.
                chooseItem(dialog.list(Field::Power), 2);            // low
                chooseItem(dialog.list(Field::RxTone), 3);           // 67.0, after "leave" and off
                chooseItem(dialog.list(Field::OffsetDirection), 2);  // +
                // With direction + chosen and no amount typed yet, OK stays disabled. It becomes
                // clickable only after the amount is set on the next line.
                QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
                dialog.offsetAmount()->setText(QStringLiteral("5"));
            })});
            editing.window().menu().setForSelected->trigger();
            // Only the changes dialog opened, with no confirmation after it.
            QCOMPARE(answers.dialogs().size(), 1);
        }
        for (const int row : {1, 3}) {
            QVERIFY(editing.channel(row).power.is(model::Power::Low));
            QCOMPARE(editing.cell(row, Column::RxTone), QStringLiteral("67.0"));
            // List index 3 matches Tone::fromIndex(2), one less, because the list puts its "leave"
            // and off entries first.
            QVERIFY(editing.channel(row).rxTone.is(*model::Tone::fromIndex(2)));
            // Bandwidth was not chosen in the dialog, and it is checked to be Wide on both changed
            // rows.
            QVERIFY(editing.channel(row).bandwidth.is(model::Bandwidth::Wide));
        }
        // The transmit frequency is the receive frequency plus the 5 typed for direction +. 401
        // gives 406.00000 and 435.00625 gives 440.00625.
        QCOMPARE(editing.cell(1, Column::TxFreq), QStringLiteral("406.00000"));
        QCOMPARE(editing.cell(3, Column::TxFreq), QStringLiteral("440.00625"));
        // The empty row 2 gets no channel from the dialog, and the status line counts only the 2
        // existing channels.
        QVERIFY(!editing.channel(2).exists());
        QCOMPARE(editing.channel(4), before.row(4));
        QCOMPARE(status(editing), QStringLiteral("已修改 2 个信道。"));

        // All the changes from the dialog are one undo step.
        editing.window().undo();
        QVERIFY(editing.document().codeplug().channels == before);
    }

    void aChannelThatCannotTakeTheOffsetIsNamedAndNothingChanges() {
        EditingWindow editing;
        // Row 2 at 469 with a +5 offset is the channel that cannot take it.
        fillRows(editing, {401, 469});
        const model::ChannelTable before = editing.document().codeplug().channels;
        clickLabel(editing, 1);
        clickLabel(editing, 2, Qt::ShiftModifier);
        // The changes dialog is answered first. The second answer, pressConfirmOk, takes the
        // message that follows it.
        const ModalAnswers answers({answerDialog([](ChannelChangesDialog& dialog) {
                                        chooseItem(dialog.list(Field::Power), 2);
                                        chooseItem(dialog.list(Field::OffsetDirection), 2);
                                        dialog.offsetAmount()->setText(QStringLiteral("5"));
                                    }),
                                    pressConfirmOk});
        editing.window().menu().setForSelected->trigger();
        QCOMPARE(answers.dialogs().size(), 2);
        // The message says that nothing was changed.
        QVERIFY2(answers.dialogs()[1].contains(QStringLiteral("未作任何修改")),
                 qPrintable(answers.dialogs()[1]));
        QVERIFY(editing.document().codeplug().channels == before);
        // No step was added: undo takes back the filling of the rows.
        editing.window().undo();
        QVERIFY(!editing.channel(1).exists());
    }

    void theDialogLeavesVoxAloneInSingleHeadOperation() {
        EditingWindow editing;
        fillRows(editing, {401});
        // The mode number is passed to applyCommMode exactly as it stands in this test.
        editing.window().applyCommMode(12);
        editing.click(1, Column::Alias);
        bool voxEnabled = true;
        // voxEnabled starts true and stays true if a different dialog opens. Only the changes
        // dialog with its Vox list disabled makes the check below pass.
        const ModalAnswers answers({[&voxEnabled](QWidget* open) {
            auto* dialog = qobject_cast<ChannelChangesDialog*>(open);
            voxEnabled = dialog == nullptr || dialog->list(Field::Vox)->isEnabled();
            open->close();
        }});
        editing.window().menu().setForSelected->trigger();
        QCOMPARE(answers.dialogs().size(), 1);
        QVERIFY(!voxEnabled);
    }

    void rowsWithoutAChannelHaveNothingToSet() {
        EditingWindow editing;
        // Nothing was filled, so row 4 is selected with no channel in it.
        clickLabel(editing, 4);
        const ModalAnswers answers({pressConfirmOk});
        editing.window().menu().setForSelected->trigger();
        // The single dialog is a confirmation saying there is no channel, not the changes dialog.
        QCOMPARE(answers.dialogs().size(), 1);
        QVERIFY2(answers.dialogs().front().contains(QStringLiteral("没有信道")),
                 qPrintable(answers.dialogs().front()));
    }

    void findScrollsToTheNextMatchAndSelectsIt() {
        EditingWindow editing;
        fillRows(editing, {435.125, 446, 401});
        // Row 120 copies row 1, so "435.1" matches rows 1 and 120. The alias FAR keeps it from
        // matching name searches such as "ch3".
        editing.channel(120) = editing.channel(1);
        editing.channel(120).alias = "FAR";
        editing.document().notifyChannelsChanged();
        ChannelFindBar& bar = *editing.window().channelEditPage()->findBar();

        // Ctrl+F on the grid shows the bar and moves focus into its query field.
        QTest::keyClick(&editing.grid(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar.isVisible());
        QCOMPARE(QApplication::focusWidget(), bar.query());
        typeKeys("435.1");
        pressKey(Qt::Key_Return);
        QCOMPARE(editing.grid().selectedRows(), std::vector<int>{1});
        pressKey(Qt::Key_F3);
        // F3 goes from row 1 to the next match, row 120, which lies far down the table.
        QCOMPARE(editing.grid().selectedRows(), std::vector<int>{120});
        // Model index 119 is row 120 counted from 0, and its label cell must now be inside the
        // visible viewport.
        QVERIFY(editing.grid().viewport()->rect().intersects(
            editing.grid().visualRect(editing.grid().model()->index(119, Column::Label))));
        // The single-channel page follows the found row.
        QCOMPARE(editing.page().channelNumber()->value(), 120);
        pressKey(Qt::Key_F3);
        // On from row 1 after row 128.
        QCOMPARE(editing.grid().selectedRows(), std::vector<int>{1});

        // The lower-case "ch3" finds the alias CH3.
        bar.query()->setText(QStringLiteral("ch3"));
        pressKey(Qt::Key_Return);
        QCOMPARE(editing.grid().selectedRows(), std::vector<int>{3});
        bar.query()->setText(QStringLiteral("999"));
        pressKey(Qt::Key_Return);
        // A failed search keeps the previous selection and names the query in the status bar.
        QCOMPARE(editing.grid().selectedRows(), std::vector<int>{3});
        QCOMPARE(status(editing), QStringLiteral("没有与“999”相符的信道。"));

        pressKey(Qt::Key_Escape);
        QVERIFY(!bar.isVisible());
        // Escape hides the bar and gives focus back to the grid.
        QCOMPARE(QApplication::focusWidget(), &editing.grid());
        // F3 goes on with the text looked for last, and shows it.
        bar.query()->setText(QStringLiteral("446"));
        pressKey(Qt::Key_F3);
        QVERIFY(bar.isVisible());
        // The bar is shown again while focus stays on the grid, so more presses of F3 keep working
        // on the table.
        QCOMPARE(editing.grid().selectedRows(), std::vector<int>{2});
        QCOMPARE(QApplication::focusWidget(), &editing.grid());
    }
};

// Runs the slots above under QTest and returns qExec's result, which is nonzero when a test fails.
int runTableCommandsTests(int argc, char** argv) {
    TableCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "table_commands_test.moc"

// The channel grid by keyboard alone: a whole channel edited and saved without the mouse, and
// the keys that reach and leave every cell.

#include <QAbstractItemView>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_page.h"
#include "app/files/file_commands.h"
#include "editing_window.h"
#include "file/codeplug_file.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

using model::ChannelField;
namespace Column = editor::GridColumn;

// Where a key goes: the open list, which holds the keyboard while it is open, or the focus.
QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(), key, modifiers);
}

void type(const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
        QTest::keyPress(keyTarget(), *key);
        QTest::keyRelease(keyTarget(), *key);
    }
}

void tab(int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) {
        press(Qt::Key_Tab, modifiers);
    }
}

QString highlightedTone(const QComboBox* tones) {
    return tones->view()->currentIndex().data().toString();
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void aChannelIsEditedAndSavedByKeyboardAlone() {
        EditingWindow editing;
        ChannelGrid& grid = editing.grid();
        // The window opens with the keys on the grid, on channel 1's receive frequency.
        QVERIFY(grid.hasFocus());
        QCOMPARE(grid.currentIndex(), grid.model()->index(0, Column::RxFreq));

        type("446.5");
        press(Qt::Key_Return);
        QCOMPARE(editing.cell(1, Column::TxFreq), QStringLiteral("446.50000"));

        // Tab goes to the receive tone; typing opens its list and searches it.
        tab(1);
        QCOMPARE(grid.currentIndex().column(), static_cast<int>(Column::RxTone));
        QComboBox* tones = grid.toneDropDown();
        type("d02");
        QVERIFY(tones->view()->isVisible());
        QCOMPARE(highlightedTone(tones), QStringLiteral("D023N"));
        type("x5");  // no tone continues with "x": it is dropped
        QCOMPARE(highlightedTone(tones), QStringLiteral("D025N"));
        press(Qt::Key_Backspace);
        QCOMPARE(highlightedTone(tones), QStringLiteral("D023N"));
        type("3");
        press(Qt::Key_Return);
        QVERIFY(!tones->view()->isVisible());
        QCOMPARE(editing.cell(1, Column::RxTone), QStringLiteral("D023N"));
        QVERIFY(grid.hasFocus());

        // F4 opens the transmit tone's list; Escape closes it and takes nothing.
        tab(2);
        press(Qt::Key_F4);
        QVERIFY(tones->view()->isVisible());
        type("100");
        QCOMPARE(highlightedTone(tones), QStringLiteral("100.0"));
        press(Qt::Key_Escape);
        QVERIFY(!tones->view()->isVisible());
        QCOMPARE(editing.cell(1, Column::TxTone), QStringLiteral("禁用"));
        press(Qt::Key_Down, Qt::AltModifier);
        type("88");
        press(Qt::Key_Enter);
        QCOMPARE(editing.cell(1, Column::TxTone), QStringLiteral("88.5"));
        QCOMPARE(grid.currentIndex().row(), 0);

        // Arriving on the power does not flip it; Space and Enter do.
        tab(1);
        QCOMPARE(editing.cell(1, Column::Power), QStringLiteral("高功率"));
        press(Qt::Key_Space);
        QCOMPARE(editing.cell(1, Column::Power), QStringLiteral("低功率"));
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        QCOMPARE(editing.cell(1, Column::Power), QStringLiteral("低功率"));

        // The alias; Escape takes back what was typed into a field since it opened.
        tab(5);
        QCOMPARE(grid.currentIndex().column(), static_cast<int>(Column::Alias));
        type("rpt1");
        press(Qt::Key_Return);
        QCOMPARE(editing.cell(1, Column::Alias), QStringLiteral("RPT1"));
        tab(9, Qt::ShiftModifier);
        QCOMPARE(grid.currentIndex().column(), static_cast<int>(Column::RxFreq));
        type("447");
        QCOMPARE(editing.cell(1, Column::RxFreq), QStringLiteral("447"));
        press(Qt::Key_Escape);
        QCOMPARE(editing.cell(1, Column::RxFreq), QStringLiteral("446.50000"));
        QVERIFY(grid.hasFocus());

        // Ctrl+S saves; nothing but the keyboard was used.
        const QString path = editing.folder().file(QStringLiteral("keyboard.p46"));
        editing.window().fileCommands().setFileDialogs(
            {}, [path](QWidget*, const QString&) { return path; });
        press(Qt::Key_S, Qt::ControlModifier);
        model::Codeplug saved;
        std::vector<file::ReadNotice> notices;
        QVERIFY(!file::openCodeplug(path.toStdString(), saved, builtinVocabulary(), notices));
        model::Channel expected;
        setFieldFromText(expected, ChannelField::RxFreq, "446.50000");
        expected.fillNewChannelDefaults();
        setFieldFromText(expected, ChannelField::RxTone, "D023N");
        setFieldFromText(expected, ChannelField::TxTone, "88.5");
        setFieldFromText(expected, ChannelField::Power, "低功率");
        setFieldFromText(expected, ChannelField::Alias, "RPT1");
        QCOMPARE(saved.channels.row(1), expected);
    }

    void tabMovesFromCellToCellAndCtrlTabLeaves() {
        EditingWindow editing;
        ChannelGrid& grid = editing.grid();
        editing.typeChannel(2, "435");
        // From ">>" Tab goes on to the next row; Shift+Tab comes back past the label.
        grid.moveToCell(Column::More, 2);
        tab(1);
        QCOMPARE(grid.currentIndex(), grid.model()->index(2, Column::RxFreq));
        tab(1, Qt::ShiftModifier);
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, Column::More));
        // Enter on ">>" shows the channel page.
        press(Qt::Key_Return);
        QCOMPARE(editing.window().pages()->currentIndex(), static_cast<int>(kChannelPage));
        QCOMPARE(editing.page().findChild<QSpinBox*>(QStringLiteral("channelNumber"))->value(), 2);

        editing.window().pages()->setCurrentIndex(kChannelEditPage);
        QVERIFY(grid.hasFocus());
        // Switches of an empty row stay empty.
        grid.moveToCell(Column::ScanAdd, 5);
        press(Qt::Key_Space);
        QCOMPARE(editing.cell(5, Column::ScanAdd), QString());

        // A cell scrolled out of sight comes back into view when typed on.
        grid.moveToCell(Column::RxFreq, 4);
        grid.scrollToBottom();
        type("438");
        QVERIFY(grid.frequencyEditor()->isVisible());
        QVERIFY(grid.viewport()->rect().contains(grid.frequencyEditor()->geometry().center()));
        QCOMPARE(editing.cell(4, Column::RxFreq), QStringLiteral("438"));
        press(Qt::Key_Escape);

        // Tab from a field being typed into commits it and goes on to the next cell.
        grid.moveToCell(Column::RxFreq, 3);
        type("437");
        tab(1);
        QCOMPARE(editing.cell(3, Column::TxFreq), QStringLiteral("437.00000"));
        QCOMPARE(grid.currentIndex(), grid.model()->index(2, Column::RxTone));
        QVERIFY(grid.hasFocus());

        // Ctrl+Tab leaves the grid from the grid and from a field being typed into, Tab does
        // not.
        grid.moveToCell(Column::RxFreq, 2);
        type("4");
        QVERIFY(grid.frequencyEditor()->hasFocus());
        press(Qt::Key_Tab, Qt::ControlModifier);
        QWidget* left = QApplication::focusWidget();
        QVERIFY(left != nullptr);
        QVERIFY(left != &grid && !grid.isAncestorOf(left));
        grid.setFocus();
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!grid.hasFocus() && !grid.isAncestorOf(QApplication::focusWidget()));
    }
};

int runKeyboardTests(int argc, char** argv) {
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "keyboard_test.moc"

// Editing channels with mouse, keys and wheel on the real grid, its command buttons and the
// single-channel page, then saving what was edited.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_page.h"
#include "app/dialogs/confirm_dialog.h"
#include "editing_window.h"
#include "file/codeplug_file.h"
#include "page_test_support.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

using model::ChannelField;
namespace Column = editor::GridColumn;

// `isVisible` is true only when the widget and all of its ancestors are shown.
bool shown(const QWidget* widget) {
    return widget->isVisible();
}

}  // namespace

// The EditingWindow helpers number rows by channel, starting at 1, while the grid model counts
// rows from 0: channel 3 is model row 2.
class ChannelEditingTest : public QObject {
    Q_OBJECT

private slots:
    void typingAReceiveFrequencyAndEnterCreatesAChannel() {
        EditingWindow editing;
        // The RxFreq column is model column 1, so channel 3 is model index (2, 1), and the editor
        // sits 3 pixels right and 2 pixels down from that cell's corner.
        editing.click(3, Column::RxFreq);
        CellTextEdit* editor = editing.grid().frequencyEditor();
        QVERIFY(shown(editor));
        // The grid keeps the keys.
        QVERIFY(!editor->hasFocus());
        QCOMPARE(editor->pos(),
                 editing.grid().visualRect(editing.grid().model()->index(2, 1)).topLeft() +
                     QPoint(3, 2));

        // The first digit reaches the grid and starts the entry; "." after two digits drops.
        typeKeys("43.5");
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), QStringLiteral("435"));
        QCOMPARE(editing.cell(3, Column::RxFreq), QStringLiteral("435"));
        // Enter commits the channel. The frequency is written with five decimals and copied to
        // transmit, the number is shown as three digits, and the new-channel defaults fill the
        // other columns.
        editing.key(Qt::Key_Return);

        const QStringList expected{"003",  "435.00000", "禁用", "435.00000", "禁用", "高功率",
                                   "宽带", "启用",      "禁用", "禁用",      "",     ">>"};
        for (int column = 0; column < Column::Count; ++column) {
            QCOMPARE(editing.cell(3, column), expected[column]);
        }
        // Tail elimination has no grid column, yet the defaults switch it on; an RxCode of "0" is
        // the stored form of the first tone entry, shown as 禁用.
        QCOMPARE(fieldTextOf(editing.channel(3), ChannelField::TailElim), std::string("启用"));
        QCOMPARE(fieldTextOf(editing.channel(3), ChannelField::RxCode), std::string("0"));
        QVERIFY(shown(editor));
        QCOMPARE(editor->text(), QStringLiteral("435.00000"));
        QVERIFY(editing.grid().hasFocus());

        // A tenth character does not fit.
        editor->setFocus();
        editor->end(false);
        typeKeys("9");
        QCOMPARE(editor->text(), QStringLiteral("435.00000"));
    }

    void tonesSwitchesAndAliasAreEditedInPlace() {
        EditingWindow editing;
        editing.typeChannel(2, "446");
        editing.click(2, Column::RxTone);
        QComboBox* tones = editing.grid().toneDropDown();
        QVERIFY(shown(tones));
        QCOMPARE(tones->currentText(), QStringLiteral("禁用"));
        tones->setFocus();
        // The tone list stores the chosen index: item 53 shows as D023N and is stored as RxCode
        // "53".
        chooseItem(tones, 53);
        QCOMPARE(editing.cell(2, Column::RxTone), QStringLiteral("D023N"));
        QCOMPARE(fieldTextOf(editing.channel(2), ChannelField::RxCode), std::string("53"));

        // Three clicks flip the power three times; arrows and the wheel never flip it.
        for (const char* expected : {"低功率", "高功率", "低功率"}) {
            editing.click(2, Column::Power);
            QCOMPARE(editing.cell(2, Column::Power), QString::fromUtf8(expected));
        }
        // The click on another cell closed it.
        QVERIFY(!shown(tones));
        editing.click(2, Column::TxTone);
        // Moving onto the power cell with an arrow key leaves its value alone.
        editing.key(Qt::Key_Right);
        QCOMPARE(editing.cell(2, Column::Power), QStringLiteral("低功率"));
        // A second channel is made so the wheel can be checked on two rows, one of them just
        // flipped by a click.
        editing.typeChannel(3, "447");
        editing.click(3, Column::Power);
        QCOMPARE(editing.cell(3, Column::Power), QStringLiteral("低功率"));
        editing.wheel(120);
        editing.wheel(-120);
        QCOMPARE(editing.cell(2, Column::Power), QStringLiteral("低功率"));
        QCOMPARE(editing.cell(3, Column::Power), QStringLiteral("低功率"));
        editing.click(3, Column::Power);
        QCOMPARE(editing.cell(3, Column::Power), QStringLiteral("高功率"));

        // Typing on the alias cell starts a new name; "!", "," and what the radio cannot show
        // drop, typed or pasted.
        editing.click(2, Column::Alias);
        typeKeys("ab-!,");
        // Key_unknown carrying a text sends a typed character that has no key code of its own.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QStringLiteral("中"), Qt::NoModifier);
        typeKeys("1");
        // Letters are raised to capitals, while "!", "," and "中" are dropped, so "ab-!," then "1"
        // becomes "AB-1".
        QCOMPARE(editing.grid().aliasEditor()->text(), QStringLiteral("AB-1"));
        QCOMPARE(editing.cell(2, Column::Alias), QStringLiteral("AB-1"));
        QApplication::clipboard()->setText(QStringLiteral("中x"));
        // From the pasted "中x" only the "x" survives, as "X".
        QTest::keyClick(editing.grid().aliasEditor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editing.grid().aliasEditor()->text(), QStringLiteral("AB-1X"));
        QCOMPARE(editing.cell(2, Column::Alias), QStringLiteral("AB-1X"));
        editing.key(Qt::Key_Return);
        QVERIFY(!shown(editing.grid().aliasEditor()));
        QVERIFY(editing.grid().hasFocus());
    }

    void deleteAndBackspaceEmptyTheChannel() {
        EditingWindow editing;
        editing.typeChannel(4, "435");
        editing.typeChannel(5, "436");
        editing.click(4, Column::Power);
        // Delete on any cell of the row empties every visible cell, while hidden fields such as
        // tail elimination stay set until the edit is committed.
        editing.key(Qt::Key_Delete);
        for (int column = Column::RxFreq; column <= Column::Alias; ++column) {
            QCOMPARE(editing.cell(4, column), QString());
        }
        QCOMPARE(fieldTextOf(editing.channel(4), ChannelField::TailElim), std::string("启用"));
        // Leaving the row commits it, and an emptied row becomes a default Channel.
        editing.click(5, Column::RxFreq);
        // The commit took the hidden attributes.
        QCOMPARE(editing.channel(4), model::Channel());

        // Backspace empties the row the same way as Delete.
        editing.key(Qt::Key_Backspace);
        QCOMPARE(editing.cell(5, Column::RxFreq), QString());
        editing.click(6, Column::Power);
        QCOMPARE(editing.channel(5), model::Channel());
    }

    void scrollingHidesTheEditorAndKeepsTheText() {
        EditingWindow editing;
        editing.click(2, Column::RxFreq);
        typeKeys("43");
        QVERIFY(shown(editing.grid().frequencyEditor()));
        // Scrolling by 20 rows moves the cell away from the editor, so the editor hides while the
        // uncommitted "43" stays as the cell's text.
        editing.grid().verticalScrollBar()->setValue(20);
        QVERIFY(!shown(editing.grid().frequencyEditor()));
        QCOMPARE(editing.cell(2, Column::RxFreq), QStringLiteral("43"));
    }

    void doubleClickOnMoreShowsTheChannelPage() {
        EditingWindow editing;
        editing.typeChannel(17, "435.5");
        // The cell must be scrolled into view before its centre can be double-clicked.
        editing.grid().scrollTo(editing.grid().model()->index(16, Column::More));
        QTest::mouseDClick(editing.grid().viewport(), Qt::LeftButton, {},
                           editing.centre(17, Column::More));
        QCOMPARE(editing.window().pages()->currentIndex(), static_cast<int>(kChannelPage));
        QCOMPARE(editing.page().channelNumber()->value(), 17);
        QCOMPARE(editing.page().receiveFrequency()->text(), QStringLiteral("435.50000"));

        editing.page().alias()->setFocus();
        // Focus was left on the page's alias field on purpose, to show that the grid takes it
        // back.
        editing.window().pages()->setCurrentIndex(kChannelEditPage);
        // The grid takes the focus when its page shows.
        QVERIFY(editing.grid().hasFocus());
        QVERIFY(!shown(editing.grid().frequencyEditor()));
    }

    // Each added row steps up 0.025 MHz from 400 MHz: row 3 holds 400.05000.
    void holdingAutoAddFillsRowAfterRow() {
        EditingWindow editing;
        QPushButton* autoAdd = editing.button("autoAddButton");
        QTest::mousePress(autoAdd, Qt::LeftButton);
        QCOMPARE(editing.cell(1, Column::RxFreq), QStringLiteral("400.00000"));
        // Held for 1.5 s: rows come at 0 ms, 1000 ms, 1200 ms and 1400 ms, which is four
        // nominally; the bound of 3 to 5 allows for timer drift.
        QTest::qWait(1500);
        QTest::mouseRelease(autoAdd, Qt::LeftButton);
        QVERIFY(!editing.window().channelEditPage()->autoAddTimer()->isActive());

        // One at the press, one after a second, then one every 200 ms.
        int rows = 0;
        // Counts the channels that exist from channel 1 onward, stopping at the first gap or after
        // 128 channels.
        while (rows < 128 && editing.channel(rows + 1).exists()) {
            ++rows;
        }
        QVERIFY2(rows >= 3 && rows <= 5, qPrintable(QString::number(rows)));
        for (int row = 1; row <= rows; ++row) {
            QCOMPARE(editing.cell(row, Column::RxFreq),
                     QString::number(400 + (row - 1) * 0.025, 'f', 5));
        }
        // Added channels take the new-channel defaults, such as high power.
        QCOMPARE(fieldTextOf(editing.document().codeplug().channels.row(2), ChannelField::Power),
                 std::string("高功率"));

        // Another button does not start it.
        QTest::mousePress(autoAdd, Qt::RightButton);
        QVERIFY(!editing.window().channelEditPage()->autoAddTimer()->isActive());
        QTest::mouseRelease(autoAdd, Qt::RightButton);
    }

    void moveDeleteAndClearCarryWholeChannels() {
        EditingWindow editing;
        editing.typeChannel(5, "435");
        // A hidden field is set so the comparisons below show that the whole channel moves, not
        // just its visible cells.
        setFieldFromText(editing.channel(5), ChannelField::BusyLock, editing.words().on);
        const model::Channel five = editing.channel(5);
        editing.button("moveDownButton")->click();
        QCOMPARE(editing.channel(6), five);
        QCOMPARE(editing.channel(5), model::Channel());
        // No longer over its channel.
        QVERIFY(!shown(editing.grid().frequencyEditor()));
        editing.button("moveUpButton")->click();
        // The current line followed the channel, not the grid's cell.
        QCOMPARE(editing.channel(5), five);
        QCOMPARE(editing.channel(6), model::Channel());
        editing.click(5, Column::More);
        // The click on channel 5 made it the current line, and delete acts on that line.
        editing.button("deleteChannelButton")->click();
        QCOMPARE(editing.channel(5), model::Channel());

        editing.typeChannel(9, "440");
        // ModalAnswer answers the next modal dialog with the given action and records that it did.
        ModalAnswer cancel([](QWidget* dialog) {
            QTest::mouseClick(qobject_cast<ConfirmDialog*>(dialog)->cancelButton(), Qt::LeftButton);
        });
        editing.button("clearChannelsButton")->click();
        QVERIFY(cancel.answered());
        QVERIFY(editing.channel(9).exists());
        ModalAnswer ok([](QWidget* dialog) {
            QTest::mouseClick(qobject_cast<ConfirmDialog*>(dialog)->okButton(), Qt::LeftButton);
        });
        editing.button("clearChannelsButton")->click();
        QVERIFY(ok.answered());
        QVERIFY(!editing.channel(9).exists());
        // Clearing returns the cursor to channel 1's receive frequency.
        QCOMPARE(editing.grid().currentIndex(), editing.grid().model()->index(0, Column::RxFreq));
        QVERIFY(!shown(editing.grid().frequencyEditor()));
    }

    void theChannelPageCreatesAndEditsAChannel() {
        EditingWindow editing;
        editing.window().pages()->setCurrentIndex(kChannelPage);
        ChannelPage& page = editing.page();
        page.channelNumber()->setValue(5);
        // Only the receive frequency is enabled for an empty channel; the other controls preview
        // the defaults, such as high power and the ScanAdd and TailElim switches.
        QVERIFY(page.receiveFrequency()->isEnabled());
        QVERIFY(!page.transmitFrequency()->isEnabled());
        QVERIFY(!page.list(editor::PageList::Power)->isEnabled());
        QCOMPARE(page.list(editor::PageList::Power)->currentText(), QStringLiteral("高功率"));
        QVERIFY(page.switchBox(ChannelField::ScanAdd)->isChecked());
        QVERIFY(page.switchBox(ChannelField::TailElim)->isChecked());
        QVERIFY(!page.switchBox(ChannelField::Vox)->isChecked());

        page.receiveFrequency()->setFocus();
        typeKeys("435.5");
        editing.key(Qt::Key_Return);
        QCOMPARE(page.receiveFrequency()->text(), QStringLiteral("435.50000"));
        // Enter created the channel, copied the frequency to transmit and enabled the remaining
        // controls, and the grid shows the new channel as well.
        QCOMPARE(page.transmitFrequency()->text(), QStringLiteral("435.50000"));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 page.transmitFrequency(), page.alias(), page.list(editor::PageList::VoiceMode),
                 page.switchBox(ChannelField::Vox), page.switchBox(ChannelField::Dtmf)}) {
            QVERIFY(control->isEnabled());
        }
        QCOMPARE(editing.cell(5, Column::TxFreq), QStringLiteral("435.50000"));

        page.list(editor::PageList::RxTone)->setFocus();
        // The page's tone list uses the same indexes as the grid's: item 53 is D023N in both.
        chooseItem(page.list(editor::PageList::RxTone), 53);
        QCOMPARE(editing.cell(5, Column::RxTone), QStringLiteral("D023N"));
        QCOMPARE(fieldTextOf(editing.channel(5), ChannelField::RxCode), std::string("53"));
        clickBox(page.switchBox(ChannelField::BusyLock));
        QCOMPARE(fieldTextOf(editing.channel(5), ChannelField::BusyLock), std::string("启用"));
        page.alias()->setFocus();
        // "+" is kept and "!" is dropped, as in the grid.
        typeKeys("rpt+!1");
        QCOMPARE(editing.cell(5, Column::Alias), QStringLiteral("RPT+1"));

        // A transmit frequency typed without Enter is normalised before channel 6 shows.
        page.transmitFrequency()->setFocus();
        page.transmitFrequency()->selectAll();
        // "440.0062" is stored as "440.00625", the same as 435.0062 becomes 435.00625 below.
        typeKeys("440.0062");
        page.channelNumber()->setValue(6);
        QCOMPARE(fieldTextOf(editing.channel(5), ChannelField::TxFreq), std::string("440.00625"));
        // Channel 6 does not exist, so its transmit field is disabled again.
        QVERIFY(!page.transmitFrequency()->isEnabled());

        // Single-head operation takes VOX away.
        page.channelNumber()->setValue(5);
        editing.window().menu().singleHead->trigger();
        QVERIFY(!page.switchBox(ChannelField::Vox)->isEnabled());
        // A refresh rereads the channel but still leaves VOX off while in single-head mode.
        page.refresh();
        QVERIFY(!page.switchBox(ChannelField::Vox)->isEnabled());
        editing.window().menu().dualHead->trigger();
        QVERIFY(page.switchBox(ChannelField::Vox)->isEnabled());
    }

    void showingThePageCommitsTheGridEditFirst() {
        EditingWindow editing;
        editing.click(8, Column::RxFreq);
        typeKeys("446.1");
        // The menu item switches pages; the typed 446.1 is committed before the page reads channel
        // 8.
        editing.window().menu().pageItems[kChannelPage]->trigger();
        QCOMPARE(editing.page().channelNumber()->value(), 8);
        QCOMPARE(editing.page().receiveFrequency()->text(), QStringLiteral("446.10000"));
        QCOMPARE(editing.page().list(editor::PageList::RxTone)->currentIndex(), 0);
        // An enabled tone list at index 0 shows that the grid edit created the channel.
        QVERIFY(editing.page().list(editor::PageList::RxTone)->isEnabled());
    }

    void anUnreadableBandIsReportedAndTheTextKept() {
        EditingWindow editing;
        // languages[1] switches to English, so the warning text can be matched.
        editing.window().menu().languages[1]->trigger();
        model::Codeplug& codeplug = editing.document().codeplug();
        // This band text cannot be parsed, so creating a channel from it fails.
        codeplug.bands[model::BandListId::BAND_Rx] = {{"4OO-470MHz"}, 0};
        QString warning;
        ModalAnswer answer([&warning](QWidget* dialog) {
            auto* message = qobject_cast<ConfirmDialog*>(dialog);
            warning = message->textLabel()->text();
            QTest::mouseClick(message->okButton(), Qt::LeftButton);
        });
        editing.typeChannel(1, "435");
        // QTRY_VERIFY keeps processing events until the dialog has been answered or the wait times
        // out.
        QTRY_VERIFY(answer.answered());
        QVERIFY2(warning.contains(QStringLiteral("\"4OO-470MHz\" cannot be read")),
                 qPrintable(warning));
        // The typed text stays in the cell, but no channel is made, so the power cell is empty.
        QCOMPARE(editing.cell(1, Column::RxFreq), QStringLiteral("435"));
        QCOMPARE(editing.cell(1, Column::Power), QString());

        // Auto add stops on the same warning.
        ModalAnswer again([](QWidget* dialog) {
            QTest::mouseClick(qobject_cast<ConfirmDialog*>(dialog)->okButton(), Qt::LeftButton);
        });
        editing.click(2, Column::RxFreq);
        // Auto add fails on the same band and stops its own timer, so channel 2 is never created.
        QTest::mousePress(editing.button("autoAddButton"), Qt::LeftButton);
        QTRY_VERIFY(again.answered());
        QVERIFY(!editing.window().channelEditPage()->autoAddTimer()->isActive());
        QTest::mouseRelease(editing.button("autoAddButton"), Qt::LeftButton);
        QVERIFY(!editing.channel(2).exists());
    }

    void aLanguageSwitchRelabelsThePageAndTheToneLists() {
        EditingWindow editing;
        editing.typeChannel(1, "435");
        editing.window().menu().languages[1]->trigger();
        // The tone lists, switches, labels and grid cells all follow the new language.
        QCOMPARE(editing.grid().toneDropDown()->itemText(0), QStringLiteral("OFF"));
        ChannelPage& page = editing.page();
        QCOMPARE(page.list(editor::PageList::RxTone)->itemText(0), QStringLiteral("OFF"));
        QCOMPARE(itemTexts(page.list(editor::PageList::Power)), (QStringList{"Low", "High"}));
        QCOMPARE(itemTexts(page.list(editor::PageList::VoiceMode)),
                 (QStringList{"OFF", "Comp", "scrambler"}));
        QVERIFY(page.findChild<QLabel*>() != nullptr);
        QStringList labels;
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY2(labels.contains(QStringLiteral("RX freq[MHz]")), qPrintable(labels.join('|')));
        QCOMPARE(page.switchBox(ChannelField::BusyLock)->text(), QStringLiteral("Busy lockout"));
        QCOMPARE(page.switchBox(ChannelField::PttId)->text(), QStringLiteral("PTT ID"));
        QCOMPARE(editing.cell(1, Column::Power), QStringLiteral("High"));
    }

    // A whole session, saved: what the file holds is what was typed, committed.
    void savingCommitsThePendingEditAndKeepsEveryChange() {
        EditingWindow editing;
        // "435.0062" is stored as 435.00625, tone item 10 as 88.5, the bandwidth click flips wide
        // to narrow, and "call" becomes CALL.
        editing.typeChannel(1, "435.0062");
        editing.click(1, Column::TxTone);
        editing.grid().toneDropDown()->setFocus();
        chooseItem(editing.grid().toneDropDown(), 10);
        editing.click(1, Column::Bandwidth);
        editing.click(1, Column::Alias);
        typeKeys("call");
        editing.window().pages()->setCurrentIndex(kChannelPage);
        ChannelPage& page = editing.page();
        page.channelNumber()->setValue(3);
        page.receiveFrequency()->setFocus();
        typeKeys("145");
        // Tab leaves the field and commits it: the typed 145 is saved as 400.00000, just as 480 on
        // channel 2 is saved as 469.97500.
        editing.key(Qt::Key_Tab);
        page.list(editor::PageList::VoiceMode)->setFocus();
        chooseItem(page.list(editor::PageList::VoiceMode), 2);
        clickBox(page.switchBox(ChannelField::TailElim));
        editing.window().pages()->setCurrentIndex(kChannelEditPage);
        editing.click(2, Column::RxFreq);
        typeKeys("480");  // not committed yet: Save commits it
        const QString path = editing.save();

        model::Codeplug saved;
        std::vector<file::ReadNotice> notices;
        // `openCodeplug` returns a false value when the file opened without error.
        QVERIFY(!file::openCodeplug(path.toStdString(), saved, builtinVocabulary(), notices));
        model::Channel one;
        setFieldFromText(one, ChannelField::RxFreq, "435.00625");
        // The defaults are filled after the frequency and before the edited fields, mirroring the
        // order in which the editor applied them.
        one.fillNewChannelDefaults();
        setFieldFromText(one, ChannelField::TxTone, "88.5");
        setFieldFromText(one, ChannelField::Bandwidth, "窄带");
        setFieldFromText(one, ChannelField::Alias, "CALL");
        QCOMPARE(saved.channels.row(1), one);
        model::Channel two;
        setFieldFromText(two, ChannelField::RxFreq, "469.97500");
        two.fillNewChannelDefaults();
        QCOMPARE(saved.channels.row(2), two);
        model::Channel three;
        setFieldFromText(three, ChannelField::RxFreq, "400.00000");
        three.fillNewChannelDefaults();
        setFieldFromText(three, ChannelField::VoiceMode, "扰频");
        setFieldFromText(three, ChannelField::TailElim, "禁用");
        QCOMPARE(saved.channels.row(3), three);
        // Comparing the whole table shows that no other channel changed between editing and
        // saving.
        QCOMPARE(saved.channels, editing.document().codeplug().channels);
        QVERIFY(!shown(editing.grid().frequencyEditor()));
    }
};

// Returns QTest::qExec's result for these slots, which is zero when all passed.
int runChannelEditingTests(int argc, char** argv) {
    ChannelEditingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "channel_editing_test.moc"

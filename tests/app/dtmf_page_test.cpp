// The page "DTMF": code fields and their key filters, the call list editor, spin fields
// and the PTT ID and stun rules.

#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "app/document/document.h"
#include "app/options/dtmf_page.h"
#include "page_test_support.h"

namespace hm3300::app::test {

using model::Option;

// A single Document lives for the whole suite; init resets its radio settings and builds a fresh
// page over it, and cleanup deletes that page, so no test sees another's page.
class DtmfPageTest : public QObject {
    Q_OBJECT

private:
    Document document_;
    DtmfPage* page_ = nullptr;

    // Widgets are found by object name, which is the option's key; an unknown name gives null and
    // crashes the test at its first use.
    QLineEdit* field(const char* key) { return page_->findChild<QLineEdit*>(key); }
    QComboBox* list(const char* key) { return page_->findChild<QComboBox*>(key); }
    QDoubleSpinBox* spin(const char* key) { return page_->findChild<QDoubleSpinBox*>(key); }
    QTableWidget* callList() { return page_->findChild<QTableWidget*>("CallList"); }
    QLineEdit* callEditor() { return page_->findChild<QLineEdit*>("CallEditor"); }
    // Reads the stored value, not the widget, so checks see what the page wrote into the document.
    std::string text(Option option) { return document_.settings().text(option); }

    // Row 0 of the grid is the header, so entry n sits in row n+1 and column 1 holds its number:
    // entry 3 is row 4.
    void clickCall(int entry) {
        QTableWidget* grid = callList();
        const QRect cell = grid->visualItemRect(grid->item(entry + 1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void typeInto(QLineEdit* edit, const char* keys) {
        // Keys go to the focused widget, so focus must be set before typing.
        edit->setFocus();
        typeKeys(keys);
    }

private slots:
    void init() {
        model::resetRadioSettings(document_.settings());
        page_ = new DtmfPage(document_);
        // The page must be shown and active for keys and focus to reach it; QVERIFY fails the test
        // otherwise.
        page_->resize(790, 500);
        QVERIFY(showActive(*page_));
    }
    void cleanup() { delete page_; }

    void codeFieldsTakeOnlyDtmfCharacters() {
        field("BOT")->clear();
        // Lowercase is raised and a non-DTMF key such as e is dropped: 12a*#e gives 12A*#.
        typeInto(field("BOT"), "12a*#e");
        QCOMPARE(field("BOT")->text(), QStringLiteral("12A*#"));
        QCOMPARE(text(Option::BOT), "12A*#");

        // Backspace and Delete also update the document at once.
        pressKey(Qt::Key_Backspace);
        QCOMPARE(text(Option::BOT), "12A*");
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Delete);
        QCOMPARE(text(Option::BOT), "2A*");

        field("Private")->clear();
        // b, c and d are kept and x, y, z dropped, then the limit of 15 stops after A and B: BCD
        // plus ten digits plus AB.
        typeInto(field("Private"), "bcdxyz0123456789ABCD*#");
        QCOMPARE(text(Option::Private), "BCD0123456789AB");  // at most 15
        field("Stun Code")->clear();
        typeInto(field("Stun Code"), "123456789");
        // Stun Code takes at most eight.
        QCOMPARE(text(Option::Stun_Code), "12345678");
    }

    void pastedTextLosesWhatTypingWouldDrop() {
        QGuiApplication::clipboard()->setText(QStringLiteral("9x8-b#"));
        field("EOT")->clear();
        // EOT starts disabled under the default PTT ID, so it is enabled here for the paste to
        // land.
        field("EOT")->setEnabled(true);
        field("EOT")->setFocus();
        // Pasted 9x8-b# loses x and - and raises b: 98B#.
        QTest::keyClick(field("EOT"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(Option::EOT), "98B#");
    }

    void aDroppedKeyLeavesASelectionAlone() {
        field("BOT")->setFocus();
        field("BOT")->selectAll();
        // Under a full selection, a dropped key must not erase the selected default 12345.
        typeKeys("e");
        QCOMPARE(text(Option::BOT), "12345");
    }

    // Showing never changes the document: the write check reports what the radio
    // cannot take, until the operator edits the field.
    void aLoadedCodeIsShownAsItsFieldAdmitsItAndKeptAsLoaded() {
        document_.settings().setText(Option::Private, "12x4-abcd0123456789");
        // The expected text matches the first 15 loaded characters, 12x4-abcd012345, with x and -
        // dropped and letters raised; the document keeps all 19 as loaded.
        page_->showDocument();
        QCOMPARE(field("Private")->text(), QStringLiteral("124ABCD012345"));
        QCOMPARE(text(Option::Private), "12x4-abcd0123456789");
        field("Private")->setFocus();
        field("Private")->end(false);
        // The first edit writes the field's text whole, so the document loses the unfiltered
        // value.
        QTest::keyClick(field("Private"), Qt::Key_Backspace);
        QCOMPARE(text(Option::Private), "124ABCD01234");
    }

    void codeFieldsHaveNoContextMenu() {
        // Every code field and the call editor.
        for (const char* key : {"BOT", "EOT", "Private", "Stun Code", "CallEditor"}) {
            QCOMPARE(field(key)->contextMenuPolicy(), Qt::NoContextMenu);
        }
    }

    void pttIdTypeChoosesTheEditableCodes() {
        // Default type 0 makes only BOT editable; 2 makes both and 1 only EOT.
        QVERIFY(field("BOT")->isEnabled());
        QVERIFY(!field("EOT")->isEnabled());
        chooseItem(list("PTT ID"), 2);
        QVERIFY(field("BOT")->isEnabled());
        QVERIFY(field("EOT")->isEnabled());
        chooseItem(list("PTT ID"), 1);
        QVERIFY(!field("BOT")->isEnabled());
        QVERIFY(field("EOT")->isEnabled());
        // A disabled field keeps its text.
        QCOMPARE(field("BOT")->text(), QStringLiteral("12345"));
        QCOMPARE(document_.settings().choice(Option::PTT_ID), 1);
    }

    // Open, Read, New, Undo and Redo show a document: the code fields follow its type.
    void shownPttIdTypeEnablesItsCodes() {
        // Each case pairs a PTT ID type with whether BOT and EOT are enabled.
        const std::pair<int, std::pair<bool, bool>> cases[] = {
            {2, {true, true}}, {1, {false, true}}, {0, {true, false}}};
        for (const auto& [type, editable] : cases) {
            document_.settings().setChoice(Option::PTT_ID, type);
            page_->showDocument();
            QCOMPARE(list("PTT ID")->currentIndex(), type);
            QCOMPARE(field("BOT")->isEnabled(), editable.first);
            QCOMPARE(field("EOT")->isEnabled(), editable.second);
        }
        QCOMPARE(field("EOT")->text(), QStringLiteral("12345"));
    }

    void stunControlsFollowTheStunBox() {
        auto* stun = page_->findChild<QCheckBox*>("Stun");
        // The box lives on the second tab of DtmfPages, made current so the click reaches it; the
        // default has Stun on, so one click turns it off.
        page_->showSystemPage();
        page_->findChild<QTabWidget*>("DtmfPages")->setCurrentIndex(1);
        clickBox(stun);
        QVERIFY(!document_.settings().flag(Option::Stun));
        QVERIFY(!field("Stun Code")->isEnabled());
        QVERIFY(!list("Stun Type")->isEnabled());

        // After a reset and showDocument, the box and both controls come back on.
        model::resetRadioSettings(document_.settings());  // New
        page_->showDocument();
        QVERIFY(stun->isChecked());
        QVERIFY(field("Stun Code")->isEnabled());
        QVERIFY(list("Stun Type")->isEnabled());
    }

    void clickingACallAndTypingReplacesTheEntry() {
        document_.settings().setText(Option::Call3, "555");
        page_->showDocument();
        // Clicking opens the editor over the cell with its text, but focus stays on the list until
        // a key is typed.
        clickCall(3);
        QVERIFY(callEditor()->isVisible());
        QCOMPARE(callEditor()->text(), QStringLiteral("555"));
        QCOMPARE(QApplication::focusWidget(), callList());
        const QRect cell = callList()->visualItemRect(callList()->item(4, 1));
        QCOMPARE(callEditor()->geometry().left(), cell.left());
        QVERIFY(cell.contains(callEditor()->geometry().center()));

        // The first key moves focus into the editor and replaces the entry, and the cell updates
        // at once.
        typeKeys("911");
        QCOMPARE(QApplication::focusWidget(), callEditor());
        QCOMPARE(text(Option::Call3), "911");
        QCOMPARE(callList()->item(4, 1)->text(), QStringLiteral("911"));

        pressKey(Qt::Key_Return);
        QVERIFY(!callEditor()->isVisible());
        QCOMPARE(QApplication::focusWidget(), callList());
        // A second Return on the list does not reopen the editor.
        pressKey(Qt::Key_Return);
        QVERIFY(!callEditor()->isVisible());
        QCOMPARE(text(Option::Call3), "911");
        QCOMPARE(text(Option::Call0), "1000");
    }

    void aDroppedKeyOrBackspaceOnTheListStartsAnEmptyEntry() {
        clickCall(0);
        // A dropped key still opens the entry, cleared: Call0 goes from 1000 to empty.
        typeKeys("e");
        QCOMPARE(text(Option::Call0), "");
        QCOMPARE(callEditor()->text(), QString());
        typeKeys("a*");
        QCOMPARE(text(Option::Call0), "A*");
        pressKey(Qt::Key_Return);

        document_.settings().setText(Option::Call1, "77");
        page_->showDocument();
        clickCall(1);
        // Backspace on the list likewise clears the entry, here 77.
        pressKey(Qt::Key_Backspace);
        QCOMPARE(text(Option::Call1), "");
    }

    void keysOnTheListBeforeAnyClickAreIgnored() {
        callList()->setFocus();
        // Without a clicked or reached entry, keys on the list change none of the ten calls.
        typeKeys("5");
        QVERIFY(!callEditor()->isVisible());
        QCOMPARE(text(Option::Call0), "1000");
        for (int entry = 1; entry < 10; ++entry) {
            QCOMPARE(text(model::callOption(entry)), "");
        }
    }

    // The arrows reach an entry as a click does, and a screen reader hears each entry.
    void anEntryReachedByTheKeyboardIsEditedAsAClickedOne() {
        page_->applyLanguage(words::LanguagePack::builtin(words::Language::English));
        callList()->setFocus();
        // Cell (1,1) is entry 0; two Downs reach row 3, entry 2, and open its editor.
        callList()->setCurrentCell(1, 1);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        QVERIFY(callEditor()->isVisible());
        typeKeys("911");
        QCOMPARE(text(model::callOption(2)), "911");
        // The accessible text names the call and its number, or says empty, in the English words
        // just applied.
        const auto spoken = [this](int entry) {
            return callList()->item(entry + 1, 1)->data(Qt::AccessibleTextRole).toString();
        };
        QCOMPARE(spoken(2), QStringLiteral("call 2, 911"));
        QCOMPARE(spoken(3), QStringLiteral("call 3, empty"));
    }

    void clicksOnTheHeaderOrLabelsOpenNothing() {
        QTableWidget* grid = callList();
        // Row 0 is the header and column 0 the labels; neither opens the editor.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(0, 1)).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(3, 0)).center());
        QVERIFY(!callEditor()->isVisible());
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("序号"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("自动拨号号码"));
        // Labels are padded to four characters, so entry 9 in row 10 reads as three blanks and 9.
        QCOMPARE(grid->item(10, 0)->text(), QStringLiteral("   9"));
        QCOMPARE(grid->columnWidth(1), 153);
        QCOMPARE(grid->rowHeight(5), 20);
    }

    void enterInACodeReturnsToTheCallListWhileOwnIdAndStunCodeDropIt() {
        clickCall(2);
        // Return in BOT closes the call editor and gives focus back to the list.
        typeInto(field("BOT"), "9");
        pressKey(Qt::Key_Return);
        QVERIFY(!callEditor()->isVisible());
        QCOMPARE(QApplication::focusWidget(), callList());

        clickCall(2);
        // In Private, Return neither closes the editor nor adds to the field's text, which stays
        // 1000.
        typeInto(field("Private"), "\r");
        QVERIFY(callEditor()->isVisible());
        QCOMPARE(QApplication::focusWidget(), field("Private"));
        QCOMPARE(text(Option::Private), "1000");
    }

    void hideCallEditorClosesTheOpenEditor() {
        clickCall(5);
        QVERIFY(callEditor()->isVisible());
        page_->hideCallEditor();
        QVERIFY(!callEditor()->isVisible());
    }

    void spinFieldsPullTypedValuesToTheirBounds() {
        QDoubleSpinBox* digitTime = spin("Digit Time");
        // Step 10; typed values are pulled into 50 to 200, so 300 gives 200 and 20 gives 50.
        QCOMPARE(digitTime->singleStep(), 10.0);
        digitTime->setFocus();
        digitTime->selectAll();
        typeKeys("300");
        pressKey(Qt::Key_Return);
        QCOMPARE(document_.settings().number(Option::Digit_Time), 200.0);
        digitTime->selectAll();
        typeKeys("20");
        pressKey(Qt::Key_Return);
        QCOMPARE(document_.settings().number(Option::Digit_Time), 50.0);
        digitTime->selectAll();
        typeKeys("120");
        pressKey(Qt::Key_Return);
        QCOMPARE(document_.settings().number(Option::Digit_Time), 120.0);
        // Up from 120 adds one step: 130.
        pressKey(Qt::Key_Up);
        QCOMPARE(document_.settings().number(Option::Digit_Time), 130.0);
    }

    void autoResetShowsHalvesFromTheRadio() {
        // Half values are shown with one decimal, whole values without one.
        document_.settings().setNumber(Option::Auto_Reset, 10.5);
        page_->showDocument();
        QCOMPARE(spin("Auto Reset")->text(), QStringLiteral("10.5"));
        QCOMPARE(document_.settings().number(Option::Auto_Reset), 10.5);
        document_.settings().setNumber(Option::Auto_Reset, 10);
        page_->showDocument();
        QCOMPARE(spin("Auto Reset")->text(), QStringLiteral("10"));
    }

    void aLoadedNumberOutsideTheBoundsIsShownAtTheBoundAndKeptAsLoaded() {
        // Out-of-range loaded values show at the nearest bound, 0 as 50, while the document keeps
        // them.
        document_.settings().setNumber(Option::Digit_Time, 0);
        document_.settings().setNumber(Option::Pretime, 2550);
        page_->showDocument();
        QCOMPARE(spin("Digit Time")->text(), QStringLiteral("50"));
        QCOMPARE(document_.settings().number(Option::Digit_Time), 0.0);
        QCOMPARE(document_.settings().number(Option::Pretime), 2550.0);
        // A step starts from the shown 50, storing 60.
        spin("Digit Time")->stepUp();
        QCOMPARE(document_.settings().number(Option::Digit_Time), 60.0);
    }

    void languageRelabelsAndKeepsTheChosenItems() {
        chooseItem(list("PTT ID"), 2);
        // Relabelling keeps index 2 and the stored choice; tab, header and Group texts come from
        // the test pack.
        page_->applyLanguage(testPack());
        QCOMPARE(list("PTT ID")->currentIndex(), 2);
        QCOMPARE(itemTexts(list("PTT ID")), QStringList({"At start", "At end", "Both"}));
        QCOMPARE(list("Stun Type")->currentText(), QStringLiteral("Stun"));
        QCOMPARE(document_.settings().choice(Option::PTT_ID), 2);
        auto* pages = page_->findChild<QTabWidget*>("DtmfPages");
        QCOMPARE(pages->tabText(0), QStringLiteral("System"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Parameters"));
        QCOMPARE(callList()->item(0, 1)->text(), QStringLiteral("Auto-dial"));
        QCOMPARE(list("Group")->itemText(4), QStringLiteral("*"));
    }
};

int runDtmfPageTests(int argc, char** argv) {
    // Returns 0 when every slot passes.
    DtmfPageTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "dtmf_page_test.moc"

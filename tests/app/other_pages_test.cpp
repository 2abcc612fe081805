// The pages "其它功能" (band lists and password) and "侧键设定".

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "app/document/document.h"
#include "app/options/other_functions_page.h"
#include "app/options/side_key_page.h"
#include "page_test_support.h"

namespace hm3300::app::test {

using model::BandListId;
using model::Option;

// Before each test, init resets the shared document's settings, fills four band lists and builds a
// new OtherFunctionsPage on it; cleanup deletes the page, so no widget state carries between
// tests.
class OtherPagesTest : public QObject {
    Q_OBJECT

private:
    // Kept for the whole run: init resets its settings and band lists in place instead of creating
    // a new Document.
    Document document_;
    // Owned by the test: created in init and deleted in cleanup.
    OtherFunctionsPage* page_ = nullptr;

    // Widgets are found by object name; each finder returns null if the page has no child of that
    // name and type.
    QLineEdit* password() { return page_->findChild<QLineEdit*>("Password"); }
    QCheckBox* changePassword() { return page_->findChild<QCheckBox*>("ChangePassword"); }
    QComboBox* bandList(const char* name) { return page_->findChild<QComboBox*>(name); }

    // Selecting everything first makes the typed keys replace the old text; the closing Tab moves
    // the focus out, which is when the page checks the entry and stores it, as the password tests
    // rely on.
    void enterPassword(const char* keys) {
        password()->setFocus();
        password()->selectAll();
        typeKeys(keys);
        pressKey(Qt::Key_Tab);  // leave the field
    }

private slots:
    void init() {
        model::resetRadioSettings(document_.settings());
        auto& bands = document_.codeplug().bands;
        bands[BandListId::BAND_Rx] = {{"400-470MHz", "430-440MHz"}, 0};
        bands[BandListId::BAND_Tx] = {{"400-470MHz"}, 0};
        bands[BandListId::BAND_Rx1] = {{"136-174MHz", "350-390MHz"}, 0};
        // Selection -1 leaves this list with no current item, which
        // bandListsShowTheWorkstationLists checks.
        bands[BandListId::BAND_Tx1] = {{"136-174MHz", "350-390MHz"}, -1};
        page_ = new OtherFunctionsPage(document_);
        page_->resize(790, 500);
        // Focus and key events need an active window, so init fails the test if the page never
        // becomes active.
        QVERIFY(showActive(*page_));
    }
    void cleanup() { delete page_; }

    void passwordIsEditableOnlyWhileChangingIt() {
        QVERIFY(!password()->isEnabled());
        // The field starts disabled, showing the password held after a settings reset.
        QCOMPARE(password()->text(), QStringLiteral("580417"));
        clickBox(changePassword());
        QVERIFY(password()->isEnabled());
        QVERIFY(document_.settings().flag(Option::ChangePassword));

        // Resetting settings and calling showDocument refreshes the page, after which the check
        // box and the field follow the document again.
        model::resetRadioSettings(document_.settings());  // New
        page_->showDocument();
        QVERIFY(!changePassword()->isChecked());
        QVERIFY(!password()->isEnabled());
    }

    void leavingThePasswordKeepsOnlySixDigits() {
        clickBox(changePassword());
        // Five digits are too few: the field goes back to the stored password, and the document
        // keeps it.
        enterPassword("12345");
        QCOMPARE(password()->text(), QStringLiteral("580417"));
        QCOMPARE(document_.settings().text(Option::Password), "580417");

        enterPassword("123456");
        QCOMPARE(document_.settings().text(Option::Password), "123456");

        // Non-digits are dropped, so "12ab34#56" keeps the six digits 123456.
        enterPassword("12ab34#56");
        QCOMPARE(document_.settings().text(Option::Password), "123456");
        enterPassword("9876543");  // the seventh digit does not fit
        QCOMPARE(document_.settings().text(Option::Password), "987654");
    }

    void passwordKeepsTheStandardContextMenu() {
        QCOMPARE(password()->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void bandListsShowTheWorkstationLists() {
        QCOMPARE(itemTexts(bandList("BAND_Rx")), QStringList({"400-470MHz", "430-440MHz"}));
        QCOMPARE(bandList("BAND_Tx1")->currentIndex(), -1);

        // Selected index 2 makes the third range the current one after showDocument.
        document_.codeplug().bands[BandListId::BAND_Rx] = {
            {"400-470MHz", "430-440MHz", "450-460MHz"}, 2};
        page_->showDocument();
        QCOMPARE(bandList("BAND_Rx")->count(), 3);
        QCOMPARE(bandList("BAND_Rx")->currentText(), QStringLiteral("450-460MHz"));
    }

    void choosingABandRenewsTheCaptionExceptForBandOneTransmit() {
        QSignalSpy caption(page_, &OtherFunctionsPage::bandCaptionRequested);
        page_->showDocument();
        // Showing the document alone requests no caption.
        QCOMPARE(caption.count(), 0);

        QTest::keyClick(bandList("BAND_Rx"), Qt::Key_Down);
        QCOMPARE(document_.codeplug().bands[BandListId::BAND_Rx].selected, 1);
        QCOMPARE(caption.count(), 1);

        QTest::keyClick(bandList("BAND_Tx"), Qt::Key_Home);
        QCOMPARE(caption.count(), 1);

        QTest::keyClick(bandList("BAND_Rx1"), Qt::Key_Down);
        QCOMPARE(document_.codeplug().bands[BandListId::BAND_Rx1].selected, 1);
        QCOMPARE(caption.count(), 2);

        // Tx1 started at -1, so Down moves it to index 0, and the caption is requested again.
        QTest::keyClick(bandList("BAND_Tx1"), Qt::Key_Down);
        QCOMPARE(document_.codeplug().bands[BandListId::BAND_Tx1].selected, 0);
        QCOMPARE(caption.count(), 3);
    }

    void languageRelabelsTheBandBoxes() {
        // The test pack's texts 144, 88 and 89 give these captions.
        page_->applyLanguage(testPack());
        QCOMPARE(changePassword()->text(), QStringLiteral("Change password"));
        QStringList titles;
        for (auto* group : page_->findChildren<QGroupBox*>()) {
            titles << group->title();
        }
        QVERIFY(titles.contains(QStringLiteral("Band 1")));
        QVERIFY(titles.contains(QStringLiteral("Band 2")));
    }

    void sideKeyListFollowsTheLanguageAndWritesTheDocument() {
        SideKeyPage side(document_);
        auto* key = side.findChild<QComboBox*>("Key Assignment");
        QCOMPARE(key->currentText(), QStringLiteral("呼叫键"));
        // End picks the last of the four items, index 3, which the test pack labels 1750Hz.
        QTest::keyClick(key, Qt::Key_End);
        QCOMPARE(document_.settings().choice(Option::Key_Assignment), 3);
        side.applyLanguage(testPack());
        QCOMPARE(key->currentText(), QStringLiteral("1750Hz"));
        QCOMPARE(side.findChild<QGroupBox*>()->title(), QStringLiteral("Side key"));

        // Choice 0 is shown after showDocument as the pack's Monitor text, so the page reads the
        // choice back from the document.
        document_.settings().setChoice(Option::Key_Assignment, 0);
        side.showDocument();
        QCOMPARE(key->currentText(), QStringLiteral("Monitor"));
    }
};

// Called by the test runner; returns qExec's result, zero when every test passed.
int runOtherPagesTests(int argc, char** argv) {
    OtherPagesTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "other_pages_test.moc"

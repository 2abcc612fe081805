// The page "功能选项": the lists and boxes, their rules, the language and single-head mode.

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>

#include "app/document/document.h"
#include "app/options/function_options_page.h"
#include "model/codeplug.h"
#include "page_test_support.h"

namespace hm3300::app::test {

using model::Option;

// Each test gets a new page over a shared document; init resets the document's radio settings
// before each test and cleanup deletes the page after it, so no test sees another's choices.
class FunctionOptionsPageTest : public QObject {
    Q_OBJECT

private:
    Document document_;
    FunctionOptionsPage* page_ = nullptr;

    // Controls are found by object name, which is the option's key as the tests spell it, such as
    // "APO" or "Exp Freq.".
    QComboBox* list(const char* key) { return page_->findChild<QComboBox*>(key); }
    QCheckBox* box(const char* key) { return page_->findChild<QCheckBox*>(key); }
    // Reads the document rather than the widget, so a check on it proves that a control wrote
    // through to the settings.
    int choice(Option option) { return document_.settings().choice(option); }

private slots:
    void init() {
        model::resetRadioSettings(document_.settings());
        page_ = new FunctionOptionsPage(document_);
        page_->resize(790, 500);
        QVERIFY(showActive(*page_));
    }
    void cleanup() { delete page_; }

    void startsWithTheBuiltInTexts() {
        // These are the page's own texts before any language pack is applied; the leading space in
        // " 1H" is part of the item.
        QCOMPARE(list("APO")->itemText(0), QStringLiteral("禁用"));
        QCOMPARE(list("APO")->itemText(1), QStringLiteral(" 1H"));
        QCOMPARE(list("TOT")->itemText(0), QStringLiteral("OFF"));
        QCOMPARE(list("TOT")->itemText(7), QStringLiteral("7分钟"));
        QCOMPARE(list("Monitor")->currentText(), QStringLiteral("CTC/DCS与DTMF"));
        QCOMPARE(list("Band")->currentText(), QStringLiteral("频段1"));
        QCOMPARE(list("step")->currentText(), QStringLiteral("25kHz"));
        QCOMPARE(box("Exp Freq.")->text(), QStringLiteral("按键扩频"));
        QVERIFY(!box("EMG")->isVisibleTo(page_));
    }

    void vfoLocksTheMemoryDisplayOnFrequency() {
        QVERIFY(!list("MR freq./MR CH")->isEnabled());
        // In the default VFO mode (VFO/MR index 1) the memory display is locked on index 1.
        QCOMPARE(list("MR freq./MR CH")->currentIndex(), 1);

        chooseItem(list("VFO/MR"), 0);  // "MR"
        QVERIFY(list("MR freq./MR CH")->isEnabled());
        chooseItem(list("MR freq./MR CH"), 0);  // "MR CH"
        QCOMPARE(choice(Option::MR_freq_MR_CH), 0);

        // Going back to VFO forces both the list and the document value back to 1, overriding the
        // MR CH choice made above.
        chooseItem(list("VFO/MR"), 1);  // "VFO" again
        QVERIFY(!list("MR freq./MR CH")->isEnabled());
        QCOMPARE(list("MR freq./MR CH")->currentIndex(), 1);
        QCOMPARE(choice(Option::MR_freq_MR_CH), 1);
        QCOMPARE(choice(Option::VFO_MR), 1);
    }

    // Showing a document enables the memory display as its working mode says, but changes
    // no value: a loaded "MR CH" in VFO mode stays, greyed.
    void theShownWorkingModeEnablesTheMemoryDisplayAndChangesNothing() {
        document_.settings().setChoice(Option::VFO_MR, 0);
        document_.settings().setChoice(Option::MR_freq_MR_CH, 0);
        // showDocument only enables or disables the list; unlike an operator choice of VFO, it
        // leaves a loaded value of 0 as it is.
        page_->showDocument();
        QCOMPARE(list("VFO/MR")->currentIndex(), 0);
        QVERIFY(list("MR freq./MR CH")->isEnabled());

        document_.settings().setChoice(Option::VFO_MR, 1);
        page_->showDocument();
        QVERIFY(!list("MR freq./MR CH")->isEnabled());
        QCOMPARE(list("MR freq./MR CH")->currentIndex(), 0);
        QCOMPARE(choice(Option::MR_freq_MR_CH), 0);
    }

    void expandedBandUnlocksBandAndTurningItOffReturnsToBandOne() {
        QVERIFY(!list("Band")->isEnabled());
        // Band index 0 selects the BAND_Rx1 list and index 1 selects BAND_Rx, as the two
        // activeReceiveBand checks below show.
        document_.codeplug().bands[model::BandListId::BAND_Rx] = {{"400-470MHz"}, 0};
        document_.codeplug().bands[model::BandListId::BAND_Rx1] = {{"350-390MHz"}, 0};

        clickBox(box("Exp Freq."));
        QVERIFY(document_.settings().flag(Option::Exp_Freq));
        QVERIFY(list("Band")->isEnabled());
        chooseItem(list("Band"), 0);  // band 2
        QCOMPARE(choice(Option::Band), 0);
        QCOMPARE(model::activeReceiveBand(document_.codeplug()).selectedText(), "350-390MHz");

        // Turning the box off locks Band and resets it to 1, so the active receive band returns to
        // the BAND_Rx list's 400-470MHz.
        clickBox(box("Exp Freq."));
        QVERIFY(!list("Band")->isEnabled());
        QCOMPARE(list("Band")->currentIndex(), 1);
        QCOMPARE(choice(Option::Band), 1);
        QCOMPARE(model::activeReceiveBand(document_.codeplug()).selectedText(), "400-470MHz");
    }

    void bandFollowsTheLoadedBoxWithoutLosingTheLoadedBand() {
        document_.settings().setFlag(Option::Exp_Freq, true);
        page_->showDocument();
        QVERIFY(box("Exp Freq.")->isChecked());
        QVERIFY(list("Band")->isEnabled());

        document_.settings().setFlag(Option::Exp_Freq, false);
        // A loaded file with the box off and Band 0 keeps Band 0; only the operator's click resets
        // it to 1.
        document_.settings().setChoice(Option::Band, 0);
        page_->showDocument();
        QVERIFY(!list("Band")->isEnabled());
        QCOMPARE(choice(Option::Band), 0);
        QCOMPARE(list("Band")->currentIndex(), 0);
    }

    void controlsWriteTheDocument() {
        chooseItem(list("Squelch"), 7);
        QCOMPARE(choice(Option::Squelch), 7);
        clickBox(box("Key Lock"));
        QVERIFY(document_.settings().flag(Option::Key_Lock));
        clickBox(box("VoxRX"));
        // VoxRX starts checked after a reset, so one click clears it.
        QVERIFY(!document_.settings().flag(Option::VoxRX));
    }

    void onlyAnOperatorsSquelchModeChoiceRenewsTheCaption() {
        // showDocument loading a Monitor value must not emit the caption request; only the
        // operator's choice does.
        QSignalSpy caption(page_, &FunctionOptionsPage::bandCaptionRequested);
        document_.settings().setChoice(Option::Monitor, 0);
        page_->showDocument();
        QCOMPARE(caption.count(), 0);
        chooseItem(list("Monitor"), 3);
        QVERIFY(caption.count() > 0);
        QCOMPARE(choice(Option::Monitor), 3);
    }

    void languageRebuildsListsKeepingTheirIndexes() {
        chooseItem(list("TOT"), 5);
        chooseItem(list("Monitor"), 3);
        // The lists are refilled from the pack, but each keeps its index and the document keeps
        // its value, so TOT stays at 5.
        page_->applyLanguage(testPack());
        QCOMPARE(itemTexts(list("TOT")), QStringList({"Off", "1 min", "2 min", "3 min", "4 min",
                                                      "5 min", "6 min", "7 min"}));
        QCOMPARE(list("TOT")->currentIndex(), 5);
        QCOMPARE(list("APO")->itemText(0), QStringLiteral("Off"));
        QCOMPARE(list("APO")->itemText(15), QStringLiteral("15H"));
        QCOMPARE(list("Monitor")->currentText(), QStringLiteral("Tone or DTMF"));
        // Band lists band 2 first, so index 1 stays band 1.
        QCOMPARE(itemTexts(list("Band")), QStringList({"Band 2", "Band 1"}));
        QCOMPARE(list("Band")->currentIndex(), 1);
        QCOMPARE(choice(Option::TOT), 5);
        QVERIFY(page_->findChild<QGroupBox*>()->title() == QStringLiteral("Basic"));
        QCOMPARE(list("VFO/MR")->itemText(1), QStringLiteral("VFO"));
    }

    void singleHeadHidesTheVoxOptionsWheneverThePageIsShown() {
        QWidget* vox = page_->findChild<QWidget*>("VoxPanel");
        QVERIFY(showActive(*page_));
        QVERIFY(vox->isVisible());

        page_->setSingleHead(true);
        QVERIFY(!vox->isVisible());
        page_->hide();
        // Hiding is reapplied on each show, so a panel made visible while the page was hidden is
        // hidden again.
        vox->setVisible(true);  // as if anything had shown it while the page was away
        page_->show();
        QVERIFY(!vox->isVisible());

        page_->setSingleHead(false);
        QVERIFY(vox->isVisible());
    }
};

int runFunctionOptionsPageTests(int argc, char** argv) {
    FunctionOptionsPageTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "function_options_page_test.moc"

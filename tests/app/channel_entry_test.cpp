// Entering channel values: a frequency moved into the band is said in the status bar, auto
// add commits a typed frequency before it adds, the channel number takes a typed number to
// the nearest channel, and the tone list opens with its fifteen rows.

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include "app/channels/cell_text_edit.h"
#include "editing_window.h"
#include "file/codeplug_file.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

using model::ChannelField;
namespace Column = editor::GridColumn;

QString statusMessage(EditingWindow& editing) {
    return editing.window().statusBar()->currentMessage();
}

void clickAutoAdd(EditingWindow& editing) {
    QPushButton* autoAdd = editing.button("autoAddButton");
    QTest::mousePress(autoAdd, Qt::LeftButton);
    QTest::mouseRelease(autoAdd, Qt::LeftButton);
}

}  // namespace

class ChannelEntryTest : public QObject {
    Q_OBJECT

private slots:
    // The frequency is moved as before, without a dialog; the status bar tells.
    void aFrequencyMovedIntoTheBandIsSaidInTheStatusBar() {
        EditingWindow editing;
        editing.window().menu().languages[1]->trigger();  // English
        editing.typeChannel(3, "145.5");
        QCOMPARE(editing.cell(3, Column::RxFreq), QStringLiteral("400.00000"));
        QCOMPARE(statusMessage(editing),
                 QStringLiteral("145.5 is outside 400–470 MHz: set to 400.00000"));

        editing.window().statusBar()->clearMessage();
        editing.typeChannel(4, "435");
        QCOMPARE(statusMessage(editing), QString());

        // The single-channel page says it as well, for each frequency it moved.
        editing.window().pages()->setCurrentIndex(kChannelPage);
        ChannelPage& page = editing.page();
        page.channelNumber()->setValue(4);
        page.transmitFrequency()->setFocus();
        page.transmitFrequency()->selectAll();
        typeKeys("480");
        editing.key(Qt::Key_Return);
        QCOMPARE(page.transmitFrequency()->text(), QStringLiteral("469.97500"));
        QCOMPARE(statusMessage(editing),
                 QStringLiteral("480 is outside 400–470 MHz: set to 469.97500"));
    }

    // A frequency typed into an existing channel is committed before the add step, as the
    // move commands commit it: it is never kept as typed, nor taken as the next channel's
    // start.
    void autoAddCommitsATypedFrequencyFirst() {
        EditingWindow editing;
        editing.typeChannel(5, "435");
        editing.typeChannel(6, "446");
        editing.click(5, Column::TxFreq);
        typeKeys("43");
        QCOMPARE(editing.cell(5, Column::TxFreq), QStringLiteral("43"));
        clickAutoAdd(editing);
        QCOMPARE(fieldTextOf(editing.channel(5), ChannelField::TxFreq), std::string("400.00000"));
        QCOMPARE(fieldTextOf(editing.channel(6), ChannelField::RxFreq), std::string("435.02500"));
        QVERIFY(statusMessage(editing).startsWith(QStringLiteral("43 ")));

        editing.typeChannel(7, "440");
        editing.typeChannel(8, "450");
        editing.click(7, Column::RxFreq);
        typeKeys("43");
        clickAutoAdd(editing);
        QCOMPARE(fieldTextOf(editing.channel(7), ChannelField::RxFreq), std::string("400.00000"));
        QCOMPARE(fieldTextOf(editing.channel(8), ChannelField::RxFreq), std::string("400.02500"));

        // Saved, the file holds what the grid shows.
        const QString saved = editing.save();
        model::Codeplug read;
        std::vector<file::ReadNotice> notices;
        QVERIFY(!file::openCodeplug(saved.toStdString(), read, builtinVocabulary(), notices));
        QVERIFY(read.channels == editing.document().codeplug().channels);
        QCOMPARE(fieldTextOf(read.channels.row(5), ChannelField::TxFreq), std::string("400.00000"));
    }

    void theChannelNumberTakesATypedNumberToTheNearestChannel() {
        EditingWindow editing;
        editing.window().pages()->setCurrentIndex(kChannelPage);
        QSpinBox* number = editing.page().channelNumber();
        number->setFocus();
        const std::pair<const char*, int> cases[] = {
            {"0", 1}, {"200", 128}, {"57", 57}, {"999", 128}};
        for (const auto& [typed, channel] : cases) {
            number->selectAll();
            typeKeys(typed);
            editing.key(Qt::Key_Return);
            QCOMPARE(number->value(), channel);
        }
        // Leaving the field pulls back as Enter does; letters cannot be typed.
        number->selectAll();
        typeKeys("0x");
        QCOMPARE(number->text(), QStringLiteral("0"));
        editing.page().receiveFrequency()->setFocus();
        QCOMPARE(number->value(), 1);
    }

    void theToneListOpensWithFifteenRows() {
        EditingWindow editing;
        editing.typeChannel(2, "435");
        editing.click(2, Column::RxTone);
        QComboBox* tones = editing.grid().toneDropDown();
        QVERIFY(tones->isVisible());
        tones->showPopup();
        QAbstractItemView* list = tones->view();
        QTRY_VERIFY(list->isVisible());
        // Rows differ in height (the Chinese "禁用" is taller): count the rows in view.
        const QModelIndex last = list->indexAt(QPoint(1, list->viewport()->height() - 1));
        QCOMPARE(last.row() + 1, 15);
        QCOMPARE(list->visualRect(last).bottom(), list->viewport()->height() - 1);
        tones->hidePopup();
    }
};

int runChannelEntryTests(int argc, char** argv) {
    ChannelEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "channel_entry_test.moc"

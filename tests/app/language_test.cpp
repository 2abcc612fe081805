// The Language menu: relabelling every window and showing the channels in its words, the
// document left as it is.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_grid.h"
#include "app/dialogs/confirm_dialog.h"
#include "app/options/function_options_page.h"
#include "app/shell/about_dialog.h"
#include "app/shell/help.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

// What the grid shows in cell (`column`, `row`).
QString cell(const MainWindow& window, int row, int column) {
    // Row is the channel number counted from 1, hence row - 1 for the model's row.
    return window.channelEditPage()->grid()->model()->index(row - 1, column).data().toString();
}

// The option lists are named by their keys; the result is null when no such list exists, which the
// callers check.
QComboBox* optionList(const MainWindow& window, const char* key) {
    return window.findChild<QComboBox*>(QString::fromLatin1(key));
}

// Capture group 1 is the attribute's value; links are matched only when they point into the page,
// and "#" is left out of the capture so that links and anchors compare directly.
const QRegularExpression kAnchor(QStringLiteral("\\bid=\"([^\"]+)\""));
const QRegularExpression kLink(QStringLiteral("\\bhref=\"#([^\"]+)\""));

// The names `pattern` captures in the user guide `name`.
QSet<QString> guideNames(const QString& name, const QRegularExpression& pattern) {
    // The guides are read from the source tree rather than the test's app folder, so this checks
    // the guides that ship.
    QFile file(QStringLiteral(HM3300_SOURCE_DIR "/help/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable guide yields an empty set, which fails the anchor count check in the
        // caller.
        return {};
    }
    QSet<QString> names;
    for (const QRegularExpressionMatch& match :
         pattern.globalMatch(QString::fromUtf8(file.readAll()))) {
        names.insert(match.captured(1));
    }
    return names;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishShowsTheChannelsInItsWordsAndRelabelsEveryWindow() {
        const AppFolder folder;
        auto window = folder.start();
        model::Channel& channel = window->document().codeplug().channels.row(5);
        setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
        channel.fillNewChannelDefaults();
        setFieldFromText(channel, model::ChannelField::RxTone, "67.0");
        window->document().settings().setChoice(model::Option::PTT_ID, 2);
        window->document().settings().setChoice(model::Option::TOT, 3);
        // notifyReplaced makes the views read the document again before the language switch, so
        // the cells checked below show the edited channel.
        window->document().notifyReplaced();

        // Menu entry 1 is English; the switch rebuilds the lists in English, but each keeps its
        // index, so PTT ID stays at 2 and TOT at 3.
        window->menu().languages[1]->trigger();

        QCOMPARE(window->document().language(), words::Language::English);
        QCOMPARE(cell(*window, 5, 5), QStringLiteral("High"));
        QCOMPARE(cell(*window, 5, 7), QStringLiteral("ON"));
        QCOMPARE(cell(*window, 5, 2), QStringLiteral("67.0"));
        QCOMPARE(cell(*window, 5, 4), QStringLiteral("OFF"));
        QCOMPARE(window->document().settings().choice(model::Option::PTT_ID), 2);
        QComboBox* pttId = optionList(*window, "PTT ID");
        QVERIFY(pttId);
        QCOMPARE(pttId->currentIndex(), 2);
        QComboBox* tot = optionList(*window, "TOT");
        QVERIFY(tot);
        QCOMPARE(tot->currentIndex(), 3);
        QCOMPARE(tot->itemText(0), QStringLiteral("OFF"));

        // Menus keep their accelerators; captions drop them.
        QCOMPARE(window->menu().fileMenu->title(), QStringLiteral("&File"));
        // Menu items keep their accelerator, but the About window's title drops it, as "About..."
        // shows.
        QCOMPARE(window->menu().about->text(), QStringLiteral("&About..."));
        QCOMPARE(window->pages()->tabText(kChannelEditPage), QStringLiteral("Channel list"));
        QCOMPARE(window->pages()->tabText(kDtmfPage), QStringLiteral("DTMF"));
        QCOMPARE(window->about().windowTitle(), QStringLiteral("About..."));
        QCOMPARE(window->about().okButton()->text(), QStringLiteral("Close"));
        QCOMPARE(window->message().okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(window->message().cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(window->bannerText().startsWith(QStringLiteral("     HM-3300D")));
        QCOMPARE(window->menu().readButton->text(), QStringLiteral("Read"));
    }

    // A switch of language is no edit: the document, its history and whether it is saved
    // stay as they were, and undo takes back the operator's last step, not the switch.
    void switchingTheLanguageChangesNoDocumentAndNoStep() {
        const AppFolder folder;
        auto window = folder.start();
        Document& document = window->document();
        model::Channel& channel = document.codeplug().channels.row(2);
        setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
        channel.fillNewChannelDefaults();
        // Three steps are recorded and the document is marked saved after the second, so it is
        // modified with one step to undo.
        document.finishStep();
        channel.power = model::Power::Low;
        document.finishStep();
        document.markSaved();
        channel.scanAdd = false;
        document.finishStep();
        const model::Codeplug before = document.codeplug();

        // Each switch, including the one back to language 0, leaves the codeplug equal to the
        // snapshot.
        for (int language : {1, 2, 0}) {
            window->menu().languages[language]->trigger();
            QCoreApplication::processEvents();
            QVERIFY(document.codeplug() == before);
        }
        QCOMPARE(cell(*window, 2, 5), QStringLiteral("低功率"));
        QVERIFY(document.isModified());
        QVERIFY(!document.canRedo());
        // Undo takes back only the scan step, which returns the document to the saved state: scan
        // on, power still low, not modified.
        document.undo();
        QVERIFY(document.codeplug().channels.row(2).scanAdd.is(true));
        QVERIFY(document.codeplug().channels.row(2).power.is(model::Power::Low));
        QVERIFY(!document.isModified());
    }

    void aMissingPackMovesOnlyTheCheckMark() {
        const AppFolder folder;
        auto window = folder.start();
        window->menu().languages[1]->trigger();
        model::Channel& channel = window->document().codeplug().channels.row(1);
        setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
        channel.fillNewChannelDefaults();
        const QString fileMenu = window->menu().fileMenu->title();
        // With the traditional Chinese pack removed, choosing it moves the check mark but keeps
        // English and every English text.
        folder.remove(QStringLiteral("taiwan.lng"));

        window->menu().languages[2]->trigger();

        QVERIFY(window->menu().languages[2]->isChecked());
        QVERIFY(!window->menu().languages[1]->isChecked());
        QCOMPARE(window->document().language(), words::Language::English);
        QCOMPARE(window->menu().fileMenu->title(), fileMenu);
        QCOMPARE(cell(*window, 1, 5), QStringLiteral("High"));
    }

    void aDamagedPackIsTreatedAsMissing() {
        const AppFolder folder;
        auto window = folder.start();
        model::Channel& channel = window->document().codeplug().channels.row(1);
        setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
        channel.fillNewChannelDefaults();
        const model::Channel before = channel;
        QByteArray withoutOff = folder.read(QStringLiteral("english.lng"));
        // The second damaged pack is the English one with its entry 34 removed; an incomplete pack
        // is rejected just like one that is not a pack at all.
        withoutOff.replace("\n34=OFF\n", "\n");
        for (const QByteArray& content : {QByteArray("this is not a pack\n"), withoutOff}) {
            folder.write(QStringLiteral("english.lng"), content);
            // The window starts in Chinese; a failed load leaves the language, the channel and the
            // grid's Chinese text as they were.
            QVERIFY(!window->loadLanguagePack(QStringLiteral("english")));
            QCOMPARE(window->document().language(), words::Language::Chinese);
            QVERIFY(channel == before);
            QCOMPARE(cell(*window, 1, 5), QStringLiteral("高功率"));
        }
    }

    // The texts no pack replaces read the same in every language, even from a pack that
    // carries their ids with other words.
    void textsNoPackReplacesStayInEveryLanguage() {
        const AppFolder folder;
        folder.write(QStringLiteral("english.lng"),
                     folder.read(QStringLiteral("english.lng")) +
                         "760=Traditional\n761=Tones\n762=Ident\n764=Mode\n766=Port %1\n");
        auto window = folder.start();
        window->menu().languages[1]->trigger();
        QCOMPARE(window->document().language(), words::Language::English);

        const MainMenu& menu = window->menu();
        QCOMPARE(menu.pageItems[kDtmfPage]->text(), QStringLiteral("DTMF"));
        QCOMPARE(window->pages()->tabText(kDtmfPage), QStringLiteral("DTMF"));
        QCOMPARE(menu.ports[1]->text(), QStringLiteral("COM(&2)"));
        QCOMPARE(menu.languages[2]->text(), QStringLiteral("中文(繁體)"));
        QCOMPARE(window->fieldCaption({0, "VFO/MR", {}}), QStringLiteral("VFO/ MR"));
        QCOMPARE(window->fieldCaption({1, "PttId", {}}), QStringLiteral("PTT ID"));
        QCOMPARE(window->fieldCaption({1, "Vox", {}}), QStringLiteral("VOX"));
    }

    void traditionalChineseWordsShowInTheCurrentLanguage() {
        const AppFolder folder;
        auto window = folder.start();
        model::Channel& channel = window->document().codeplug().channels.row(9);
        setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
        // The channel is filled with traditional Chinese words, and the simplified language (entry
        // 0) shows them in its own forms.
        setFieldFromText(channel, model::ChannelField::ScanAdd, "啟用");
        setFieldFromText(channel, model::ChannelField::Bandwidth, "窄帶");
        window->menu().languages[0]->trigger();
        QCOMPARE(cell(*window, 9, 7), QStringLiteral("启用"));
        QCOMPARE(cell(*window, 9, 6), QStringLiteral("窄带"));
    }

    // Qt's own texts (file dialogs, message box buttons) follow the language.
    void qtsOwnTextsFollowTheLanguage() {
        const AppFolder folder;
        auto window = folder.start();
        // Qt's own strings are looked up through QCoreApplication::translate, so swapping the
        // language also swaps the translator that Qt's dialogs use.
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QCOMPARE(cancel(), QStringLiteral("取消"));
        window->menu().languages[1]->trigger();
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        window->menu().languages[2]->trigger();
        QCOMPARE(cancel(), QStringLiteral("取消"));
    }

    // The language chosen last is remembered in a section of its own; UNWISE.INI decides
    // only until a language has been chosen.
    void theChosenLanguageIsRememberedOverTheInstallersChoice() {
        const AppFolder folder;
        // The installer's file chooses English at the first start, as the first check in the block
        // shows.
        folder.write(QStringLiteral("UNWISE.INI"), "[Language]\nmsg1=Installation Logs\n");
        {
            auto window = folder.start();
            QCOMPARE(window->document().language(), words::Language::English);
            window->menu().languages[2]->trigger();
            // The block ends the first window before the settings file is read, so the choice of
            // entry 2 is already stored as pack "taiwan" under language/pack in myini.ini.
            window->close();
        }
        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("language/pack")).toString(), QStringLiteral("taiwan"));
        // The second start follows the stored choice over UNWISE.INI.
        auto window = folder.start();
        QCOMPARE(window->document().language(), words::Language::Taiwan);
        QVERIFY(window->menu().languages[2]->isChecked());
    }

    // Help shows the guide in the program's own window: the Chinese one for both Chinese
    // interfaces.
    void helpShowsTheGuideOfTheLanguage() {
        const AppFolder folder;
        folder.write(QStringLiteral("user-guide.html"), "<html><body>English guide</body></html>");
        folder.write(QStringLiteral("user-guide.zh.html"), "<html><body>中文指南</body></html>");
        auto window = folder.start();
        // The window starts in Chinese, so the .zh guide is shown; after the switch to English,
        // help loads the English guide.
        window->menu().help->trigger();
        QVERIFY(window->helpWindow() && window->helpWindow()->isVisible());
        QCOMPARE(window->helpWindow()->browser()->toPlainText(), QStringLiteral("中文指南"));
        window->menu().languages[1]->trigger();
        window->menu().help->trigger();
        QCOMPARE(window->helpWindow()->browser()->toPlainText(), QStringLiteral("English guide"));
        QCOMPARE(window->helpWindow()->windowTitle(), QStringLiteral("Help"));
    }

    // The two guides are one guide in two languages: they have the same anchors and link to
    // the same places, and no link leads nowhere.
    void theGuidesHaveTheSameAnchorsAndLinks() {
        const QString english = QStringLiteral("user-guide.html");
        const QString chinese = QStringLiteral("user-guide.zh.html");
        const QSet<QString> anchors = guideNames(english, kAnchor);
        // More than ten anchors makes sure the pattern really matched; an empty set on both sides
        // would otherwise compare equal.
        QVERIFY(anchors.size() > 10);
        QCOMPARE(guideNames(chinese, kAnchor), anchors);
        QCOMPARE(guideNames(chinese, kLink), guideNames(english, kLink));
        // QSet::contains with a set is true only if every link target is one of the English
        // anchors, so no link leads nowhere.
        QVERIFY(anchors.contains(guideNames(english, kLink)));
    }
};

int runLanguageTests(int argc, char** argv) {
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "language_test.moc"

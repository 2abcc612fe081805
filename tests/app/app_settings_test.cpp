// myini.ini read and written without the window.

#include <QSettings>
#include <QtTest>

#include "app/shell/app_settings.h"
#include "model/text_ids.h"
#include "shell_fixture.h"
#include "words/message_text.h"

namespace hm3300::app::test {

namespace {

// Returns a reference into `settings.bands`, so it is only valid while `settings` lives; the
// callers below that pass a temporary copy the list before the full expression ends.
const model::BandList& list(const AppSettings& settings, model::BandListId id) {
    return settings.bands[id];
}

// The settings in `folder`, which must say exactly the notice `id` of their file.
AppSettings loadWithNotice(const AppFolder& folder, int id) {
    // Filled by the `load` overload that reports what it found wrong with the file; the other
    // overload, used elsewhere in this test, drops those notices.
    std::vector<model::Message> notices;
    AppSettings settings = AppSettings::load(folder.path(), notices);
    // QCOMPARE leaves its function with a plain `return;` on failure, which cannot compile in a
    // function returning AppSettings, so the checks sit in a void lambda; a failure is recorded
    // and the settings are still returned.
    [&] {
        QCOMPARE(notices.size(), 1u);
        QCOMPARE(notices.front().id(), id);
    }();
    return settings;
}

}  // namespace

// Every slot builds its own AppFolder, so no slot sees another's myini.ini; QTest::qExec runs the
// slots in the order they are declared.
class AppSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // The defaults are com 1, commode 13 and skin 1: stored values 4, 12 and 3 are kept, while 9,
    // 14, 4, zero, text or an empty value all read as the defaults.
    void openValuesOutsideTheirRangeReadAsDefaults_data() {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<int>("com");
        QTest::addColumn<int>("commode");
        QTest::addColumn<int>("skin");
        QTest::newRow("stored") << QByteArray("com=4\ncommode=12\nskin=3") << 4 << 12 << 3;
        QTest::newRow("missing") << QByteArray() << 1 << 13 << 1;
        QTest::newRow("too large") << QByteArray("com=9\ncommode=14\nskin=4") << 1 << 13 << 1;
        QTest::newRow("zero") << QByteArray("com=0\ncommode=0\nskin=0") << 1 << 13 << 1;
        QTest::newRow("not numbers") << QByteArray("com=COM2\ncommode=x\nskin=") << 1 << 13 << 1;
    }

    void openValuesOutsideTheirRangeReadAsDefaults() {
        QFETCH(QByteArray, open);
        QFETCH(int, com);
        QFETCH(int, commode);
        QFETCH(int, skin);
        const AppFolder folder;
        // The row's lines become the body of an `[open]` section; the "missing" row gives a
        // section with no keys at all.
        folder.write(QStringLiteral("myini.ini"), "[open]\n" + open + "\n");
        const AppSettings settings = AppSettings::load(folder.path());
        QCOMPARE(settings.com, com);
        QCOMPARE(settings.commMode, commode);
        QCOMPARE(settings.skin, skin);
    }

    // The first list uses `listcount`, `comboN` and `listnow`; the n-th list adds its number, as
    // in `list3count`, `com3boN` and `list3now`. Sections list1_rx, list1_tx, list2_rx and
    // list2_tx map to BAND_Rx, BAND_Tx, BAND_Rx1 and BAND_Tx1.
    void eachBandListReadsItsOwnKeys() {
        const AppFolder folder;
        folder.write(QStringLiteral("myini.ini"),
                     "[list1_rx]\nlistcount=2\ncombo0=136-174MHz\ncombo1=400-470MHz\nlistnow=1\n"
                     "[list1_tx]\nlist2count=1\ncom2bo0=136-174MHz\nlist2now=0\n"
                     "[list2_rx]\nlist3count=1\ncom3bo0=350-390MHz\nlist3now=-1\n"
                     "[list2_tx]\nlist4count=1\ncom4bo0=350-390MHz\nlist4now=0\n");
        const AppSettings settings = AppSettings::load(folder.path());
        const model::BandList rx = list(settings, model::BandListId::BAND_Rx);
        QCOMPARE(rx.entries, (std::vector<std::string>{"136-174MHz", "400-470MHz"}));
        QCOMPARE(rx.selected, 1);
        // `selectedText` gives the entry at `selected`: here list2now=0 picks com2bo0.
        QCOMPARE(list(settings, model::BandListId::BAND_Tx).selectedText(), "136-174MHz");
        QCOMPARE(list(settings, model::BandListId::BAND_Rx1).entries.size(), 1u);
        // A stored -1 is kept as -1, which selects no entry.
        QCOMPARE(list(settings, model::BandListId::BAND_Rx1).selected, -1);
        QCOMPARE(list(settings, model::BandListId::BAND_Tx1).selectedText(), "350-390MHz");
    }

    // A missing `comboN` below the count reads as "400-470MHz". A missing or non-numeric `listnow`
    // reads as 0. Any index outside -1 up to size-1 reads as -1, and an empty list always selects
    // -1. A negative or non-numeric count gives an empty list, even when `combo0` is present.
    void bandListQuirks_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<std::vector<std::string>>("entries");
        QTest::addColumn<int>("selected");
        QTest::newRow("entry key missing")
            << QByteArray("listcount=2\ncombo0=136-174MHz")
            << std::vector<std::string>{"136-174MHz", "400-470MHz"} << 0;
        QTest::newRow("keys beyond the count")
            << QByteArray("listcount=1\ncombo0=A\ncombo1=B") << std::vector<std::string>{"A"} << 0;
        QTest::newRow("now past the list")
            << QByteArray("listcount=2\ncombo0=A\ncombo1=B\nlistnow=2")
            << std::vector<std::string>{"A", "B"} << -1;
        QTest::newRow("now below -1") << QByteArray("listcount=1\ncombo0=A\nlistnow=-2")
                                      << std::vector<std::string>{"A"} << -1;
        QTest::newRow("now missing") << QByteArray("listcount=2\ncombo0=A\ncombo1=B")
                                     << std::vector<std::string>{"A", "B"} << 0;
        QTest::newRow("now not a number")
            << QByteArray("listcount=1\ncombo0=A\nlistnow=x") << std::vector<std::string>{"A"} << 0;
        QTest::newRow("empty list")
            << QByteArray("listcount=0\nlistnow=0") << std::vector<std::string>{} << -1;
        QTest::newRow("negative count")
            << QByteArray("listcount=-3\ncombo0=A") << std::vector<std::string>{} << -1;
        QTest::newRow("count not a number")
            << QByteArray("listcount=two\ncombo0=A") << std::vector<std::string>{} << -1;
    }

    void bandListQuirks() {
        QFETCH(QByteArray, section);
        QFETCH(std::vector<std::string>, entries);
        QFETCH(int, selected);
        const AppFolder folder;
        // Each row becomes the whole body of `[list1_rx]`, the BAND_Rx list.
        folder.write(QStringLiteral("myini.ini"), "[list1_rx]\n" + section + "\n");
        // The list is copied out of the temporary AppSettings here, before that temporary is
        // destroyed.
        const model::BandList rx =
            list(AppSettings::load(folder.path()), model::BandListId::BAND_Rx);
        QCOMPARE(rx.entries, entries);
        QCOMPARE(rx.selected, selected);
    }

    // A stored index beyond its list selects nothing and goes back into the file as it was,
    // for as long as it still selects nothing.
    void aStrayIndexIsWrittenBackUnchanged() {
        const AppFolder folder;
        folder.write(QStringLiteral("myini.ini"),
                     "[list1_rx]\nlistcount=2\ncombo0=A\ncombo1=B\nlistnow=7\n"
                     "[list1_tx]\nlist2count=1\ncom2bo0=A\nlist2now=-5\n"
                     "[list2_rx]\nlist3count=1\ncom3bo0=A\nlist3now=3\n");
        // list1_rx stores 7 for a two-entry list, list1_tx stores -5 for one entry, and list2_rx
        // stores 3 for one entry, so each of them reads as -1.
        AppSettings settings = AppSettings::load(folder.path());
        QCOMPARE(list(settings, model::BandListId::BAND_Rx).selected, -1);
        // The operator chose an entry of the third list: that choice is kept instead.
        settings.bands[model::BandListId::BAND_Rx1].selected = 0;
        // `save` returns an empty string on success, or error text otherwise.
        QCOMPARE(settings.save(folder.path()), QString());

        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        // Still unselected, so the stored 7 is written back rather than the -1 it read as. The
        // same holds for -5 on the next line.
        QCOMPARE(file.value(QStringLiteral("list1_rx/listnow")).toInt(), 7);
        QCOMPARE(file.value(QStringLiteral("list1_tx/list2now")).toInt(), -5);
        // The changed selection replaces the stray 3.
        QCOMPARE(file.value(QStringLiteral("list2_rx/list3now")).toInt(), 0);
        // The file had no `[list2_tx]`; that list reads as empty, so it is saved with -1.
        QCOMPARE(file.value(QStringLiteral("list2_tx/list4now")).toInt(), -1);
    }

    // A damaged count reads the entries the file holds, up to a sane bound, and says so.
    void anAbsurdCountIsCappedAndReported() {
        const AppFolder folder;
        folder.write(QStringLiteral("myini.ini"),
                     "[list1_rx]\nlistcount=2147483647\ncombo0=136-174MHz\ncombo2=400-470MHz\n"
                     "[list1_tx]\nlist2count=40\n");
        std::vector<model::Message> notices;
        const AppSettings settings = AppSettings::load(folder.path(), notices);
        QCOMPARE(list(settings, model::BandListId::BAND_Rx).entries,
                 (std::vector<std::string>{"136-174MHz", "400-470MHz", "400-470MHz"}));
        QVERIFY(list(settings, model::BandListId::BAND_Tx).entries.empty());
        QCOMPARE(notices.size(), 2u);
        // `words::english` renders a notice as English text.
        const QString english = QString::fromStdString(words::english(notices.front()));
        QVERIFY2(english.contains(QStringLiteral("[list1_rx]")) &&
                     english.contains(QStringLiteral("2147483647")) &&
                     english.contains(QStringLiteral("the 3 entries found")),
                 qPrintable(english));

        // Within the bound, missing entries still read as the default.
        folder.write(QStringLiteral("myini.ini"), "[list1_rx]\nlistcount=32\n");
        notices.clear();
        // A count of 32 gives exactly kMaxBandEntries entries with no notice, so this check holds
        // only while kMaxBandEntries is 32.
        QCOMPARE(list(AppSettings::load(folder.path(), notices), model::BandListId::BAND_Rx)
                     .entries.size(),
                 std::size_t{kMaxBandEntries});
        QVERIFY(notices.empty());
    }

    // Lines that are not settings: what can be read is used, and closing writes a good file
    // without claiming that the folder cannot be written; the damaged file is kept.
    void aDamagedFileIsReadAndWrittenAnew() {
        const AppFolder folder;
        // `[list1_rx` lacks its closing bracket, so the file is damaged; `com=3`, which comes
        // before it, is still read.
        const QByteArray damaged = "[open]\ncom=3\n[list1_rx\nlistcount=1\n";
        folder.write(QStringLiteral("myini.ini"), damaged);
        AppSettings settings = loadWithNotice(folder, model::TextId::SettingsDamaged);
        QCOMPARE(settings.com, 3);

        settings.skin = 2;
        // Saving succeeds, writes a fresh myini.ini and keeps the old bytes unchanged in
        // myini.ini.damaged.
        QCOMPARE(settings.save(folder.path()), QString());
        QCOMPARE(folder.read(QStringLiteral("myini.ini.damaged")), damaged);
        std::vector<model::Message> notices;
        // A reload with no notices shows that the rewritten file is no longer damaged.
        QCOMPARE(AppSettings::load(folder.path(), notices).skin, 2);
        QVERIFY(notices.empty());
    }

    // The operator's read-only file is read; writing it is left out and said.
    void aReadOnlyFileIsReadAndNotWritten() {
        // The check only means something where a read-only file refuses writes, and the skip
        // message notes that root can write one anyway.
        if (!readOnlyFilesHold()) {
            QSKIP("root writes a read-only file");
        }
        const AppFolder folder;
        const QByteArray stored = "[open]\ncom=4\n";
        folder.writeReadOnly(QStringLiteral("myini.ini"), stored);
        AppSettings settings = loadWithNotice(folder, model::TextId::SettingsReadOnly);
        QCOMPARE(settings.com, 4);

        settings.com = 2;
        // The error names the file as read-only, and the next check shows its bytes untouched.
        const QString error = settings.save(folder.path());
        QVERIFY2(error.contains(QStringLiteral("read-only")), qPrintable(error));
        QCOMPARE(folder.read(QStringLiteral("myini.ini")), stored);
    }

    void writtenSettingsReadBackAndKeepKeysBeyondTheCount() {
        const AppFolder folder;
        // `combo2=OLD` lies past the one entry saved below, so it tests that keys beyond the count
        // are left in place.
        folder.write(QStringLiteral("myini.ini"), "[list1_rx]\nlistcount=3\ncombo2=OLD\n");
        AppSettings settings;
        settings.com = 3;
        settings.commMode = kSingleHead;
        settings.skin = 2;
        settings.fastLink = true;
        settings.verifyAfterWrite = false;
        // A BandList is built from its entries followed by its selected index.
        settings.bands[model::BandListId::BAND_Rx] = {{"136-174MHz"}, 0};
        settings.bands[model::BandListId::BAND_Tx1] = {{"350-390MHz", "400-470MHz"}, 1};
        settings.portPaths[1] = QStringLiteral("/dev/ttyACM0");
        // The negative left coordinate must survive the round trip as well.
        settings.window = QRect(-20, 15, 1024, 700);
        settings.windowMaximized = true;
        QCOMPARE(settings.save(folder.path()), QString());

        const AppSettings back = AppSettings::load(folder.path());
        QCOMPARE(back.com, 3);
        QCOMPARE(back.commMode, kSingleHead);
        QCOMPARE(back.skin, 2);
        QVERIFY(back.fastLink);
        QVERIFY(!back.verifyAfterWrite);
        // The whole band map is compared, including the lists this test never set.
        QVERIFY(back.bands == settings.bands);
        QVERIFY(back.portPaths == settings.portPaths);
        QCOMPARE(back.window, settings.window);
        QVERIFY(back.windowMaximized);
        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("list1_rx/combo2")).toString(), QStringLiteral("OLD"));
        // A section of its own, which older versions ignore.
        QCOMPARE(file.value(QStringLiteral("link/fast")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("link/verify")).toInt(), 0);
        QVERIFY(AppSettings().verifyAfterWrite);  // verified unless the operator says not
        // BAND_Tx1 is the fourth list, so it is stored under `list4now` and `com4boN`, in section
        // list2_tx.
        QCOMPARE(file.value(QStringLiteral("list2_tx/list4now")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("list2_tx/com4bo1")).toString(),
                 QStringLiteral("400-470MHz"));
    }

    // A place with a key missing, not a number or without a size is no place.
    void aDamagedWindowPlaceReadsAsNone() {
        const AppFolder folder;
        // A missing height, a non-numeric top and a zero width are the three ways a place can be
        // damaged.
        for (const char* window : {"[window]\nleft=1\ntop=2\nwidth=300\n",
                                   "[window]\nleft=1\ntop=x\nwidth=3\nheight=4\n",
                                   "[window]\nleft=1\ntop=2\nwidth=0\nheight=400\n"}) {
            folder.write(QStringLiteral("myini.ini"), window);
            // `window` tests false when there is no place; the raw section text serves as the
            // failure message.
            QVERIFY2(!AppSettings::load(folder.path()).window, window);
        }
    }

    void anUnwritableFolderIsReported() {
        const AppFolder folder;
        // A plain file where the folder should be: nothing can be created inside it.
        folder.write(QStringLiteral("plain"), "x");
        // The path given to `save` is a plain file, so creating myini.ini inside it fails, and the
        // error must name the file.
        const QString error = AppSettings{}.save(folder.file(QStringLiteral("plain")));
        QVERIFY2(error.contains(QStringLiteral("myini.ini")), qPrintable(error));
    }
};

// Returns what QTest::qExec returns, which is zero when every slot passed; argc and argv carry the
// usual QtTest options.
int runAppSettingsTests(int argc, char** argv) {
    AppSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "app_settings_test.moc"

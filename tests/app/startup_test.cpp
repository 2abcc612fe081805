// Start-up and shutdown of the main window: myini.ini, UNWISE.INI, port, mode and skin.

#include <QComboBox>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_grid.h"
#include "app/options/function_options_page.h"
#include "app/options/other_functions_page.h"
#include "app/shell/help.h"
#include "app/shell/skins.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

// Finds the VOX panel on the function options page by its object name. The mode tests read its
// hidden state to tell single-head mode from dual-head mode. If the name stops matching the page's
// child, this returns null and the isHidden calls that follow crash instead of failing.
QWidget* voxPanel(const MainWindow& window) {
    return window.functionOptionsPage()->findChild<QWidget*>(QStringLiteral("VoxPanel"));
}

// The abbreviated `auto` parameter makes this a template over any range of QAction pointers, such
// as the port or skin item arrays. It returns the text of the first checked action, or an empty
// string when none is checked.
QString checkedText(const auto& actions) {
    for (const QAction* action : actions) {
        if (action->isChecked()) {
            return action->text();
        }
    }
    return {};
}

// The items of `menu` in order, "-" for a separator, submenus by their title.
QStringList itemTexts(const QMenu* menu) {
    // Separators are tested first because their text is empty. A submenu appears in the list as
    // its menu action, whose text is the submenu's title.
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // The folder holds only the language packs, so there is no myini.ini and every setting takes
    // its default. The "[*]" in the title is Qt's placeholder for the modified mark.
    void firstStartWithoutSettingsFile() {
        const AppFolder folder;
        auto window = folder.start();
        QCOMPARE(window->windowTitle(), QStringLiteral("KW3300[*]"));
        // The default size. The off-screen case in theWindowKeepsItsPlaceAndTheGridGrowsWithIt
        // expects this same size when the stored place can't be used.
        QCOMPARE(window->size(), QSize(798, 596));
        QCOMPARE(window->pages()->currentIndex(), static_cast<int>(kChannelEditPage));
        // Port 1 is checked and resolves to /dev/ttyUSB0 when no [ports] path is stored. Later
        // tests show the same pattern: port 2 gives /dev/ttyUSB1 and port 3 gives /dev/ttyUSB2.
        QCOMPARE(checkedText(window->menu().ports), QStringLiteral("COM(&1)"));
        QVERIFY(window->menu().dualHead->isChecked());
        QVERIFY(!window->menu().singleHead->isChecked());
        QVERIFY(!voxPanel(*window)->isHidden());
        QVERIFY(window->menu().skins[0]->isChecked());
        QVERIFY(window->menu().languages[0]->isChecked());
        for (const model::BandListId id : model::kBandListIds) {
            QVERIFY(window->document().codeplug().bands[id] == model::BandList{});
        }
        QCOMPARE(window->portPath(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(window->bannerText(), QStringLiteral("     HM-3300D 写频软件"));

        // Closing writes myini.ini. It is read back in INI format to see the defaults stored: com
        // 1, commode 13 and skin 1. Each of the four band lists stores a count of "0" and a
        // selection of "-1". The key names differ for each list (listcount, list2count and so on),
        // so they are paired by hand.
        window->close();
        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("open/com")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("open/commode")).toInt(), 13);
        QCOMPARE(file.value(QStringLiteral("open/skin")).toInt(), 1);
        for (const auto& [count, now] : {std::pair{"list1_rx/listcount", "list1_rx/listnow"},
                                         {"list1_tx/list2count", "list1_tx/list2now"},
                                         {"list2_rx/list3count", "list2_rx/list3now"},
                                         {"list2_tx/list4count", "list2_tx/list4now"}}) {
            QCOMPARE(file.value(QString::fromLatin1(count)).toString(), QStringLiteral("0"));
            QCOMPARE(file.value(QString::fromLatin1(now)).toString(), QStringLiteral("-1"));
        }
    }

    void menusAndPagesInTheirOrder() {
        const AppFolder folder;
        auto window = folder.start();
        const MainMenu& menu = window->menu();
        // The whole item sequence is compared, separators included, so adding, renaming or moving
        // any menu item changes the expected list here.
        QCOMPARE(itemTexts(menu.fileMenu),
                 QStringList({"新建(&N)", "打开(&O)", "保存(&S)", "-", "导入CSV(&I)...",
                              "导出CSV(&T)...", "-", "打印(&P)...", "打印预览(&V)...",
                              "导出PDF(&D)...", "-", "与文件比较(&F)...", "-", "退出(&E)"}));
        QCOMPARE(itemTexts(menu.editMenu), QStringList({"撤销(&U)",
                                                        "重做(&O)",
                                                        "-",
                                                        "剪切(&X)",
                                                        "复制(&C)",
                                                        "粘贴(&V)",
                                                        "插入空行(&I)",
                                                        "删除行(&D)",
                                                        "-",
                                                        "信道排序(&S)",
                                                        "消除空行(&L)",
                                                        "批量设置所选信道(&H)...",
                                                        "查找(&F)...",
                                                        "查找下一个(&N)",
                                                        "-",
                                                        "频率读出(&R)",
                                                        "频率写入(&W)",
                                                        "与电台比较(&M)...",
                                                        "-",
                                                        "信道编辑(&E)",
                                                        "功能选项(&Y)",
                                                        "DTMF",
                                                        "-",
                                                        "信道",
                                                        "侧键设定",
                                                        "-",
                                                        "其它功能(&T)"}));
        QCOMPARE(itemTexts(menu.sortMenu),
                 QStringList({"按接收频率(&R)", "按信道别名(&N)", "按亚音(&T)"}));
        QCOMPARE(itemTexts(menu.optionsMenu), QStringList({"通信端口(&C)", "通信方式", "Language",
                                                           "皮肤(&S)", "-", "快速连接"}));
        // Fast link is an on/off item and starts off.
        QVERIFY(menu.fastLink->isCheckable() && !menu.fastLink->isChecked());
        QCOMPARE(itemTexts(menu.portMenu),
                 QStringList({"COM(&1)", "COM(&2)", "COM(&3)", "COM(&4)", "-", "选择设备(&D)…"}));
        QCOMPARE(itemTexts(menu.commModeMenu), QStringList({"单头通信", "双头通信"}));
        QCOMPARE(itemTexts(menu.languageMenu), QStringList({"中文", "English", "中文(繁體)"}));
        QCOMPARE(itemTexts(menu.skinMenu), QStringList({"蓝色一族", "钢板", "咖啡"}));
        QCOMPARE(itemTexts(menu.helpMenu),
                 QStringList({"帮助(&H)", "备份文件夹(&B)", "写频日志(&L)", "关于(&A)..."}));
        QCOMPARE(menu.readButton->text(), QStringLiteral("读频"));
        QCOMPARE(menu.writeButton->text(), QStringLiteral("写频"));

        // The tab captions must match the page items of the edit menu in the same order.
        // Triggering page item i must then show tab i, so the pageItems array must follow the tab
        // order.
        QStringList captions;
        for (int page = 0; page < window->pages()->count(); ++page) {
            captions << window->pages()->tabText(page);
        }
        QCOMPARE(captions,
                 QStringList({"信道编辑", "功能选项", "DTMF", "信道", "侧键设定", "其它功能"}));
        for (int page = 0; page < window->pages()->count(); ++page) {
            menu.pageItems[static_cast<std::size_t>(page)]->trigger();
            QCOMPARE(window->pages()->currentIndex(), page);
        }
    }

    // The Chinese guide serves both Chinese interfaces; the English one stands in for it.
    void theGuideFollowsTheLanguage() {
        // With no guide file present, the path is empty. While only user-guide.html exists, Taiwan
        // falls back to it. Once user-guide.zh.html exists, Chinese and Taiwan both use it and
        // English keeps the English guide.
        const AppFolder folder;
        QCOMPARE(userGuidePath(folder.path(), words::Language::English), QString());
        const QString english = folder.file(QStringLiteral("user-guide.html"));
        const QString chinese = folder.file(QStringLiteral("user-guide.zh.html"));
        folder.write(QStringLiteral("user-guide.html"), "<html></html>");
        QCOMPARE(userGuidePath(folder.path(), words::Language::Taiwan), english);
        folder.write(QStringLiteral("user-guide.zh.html"), "<html></html>");
        QCOMPARE(userGuidePath(folder.path(), words::Language::English), english);
        QCOMPARE(userGuidePath(folder.path(), words::Language::Chinese), chinese);
        QCOMPARE(userGuidePath(folder.path(), words::Language::Taiwan), chinese);
    }

    // com=9 is outside the four COM items and yields port 1. commode=12 gives single-head mode,
    // which hides the VOX panel. skin=3 checks the third skin item (index 2) and applies
    // skinStyleSheet(3).
    void storedChoicesAreAppliedAsMenuActions() {
        const AppFolder folder;
        folder.write(QStringLiteral("myini.ini"),
                     "[open]\ncom=9\ncommode=12\nskin=3\n"
                     "[list1_rx]\nlistcount=2\ncombo0=136-174MHz\nlistnow=1\n");
        auto window = folder.start();
        QCOMPARE(window->portNumber(), 1);
        QVERIFY(window->menu().ports[0]->isChecked());
        QCOMPARE(window->commMode(), kSingleHead);
        QVERIFY(window->menu().singleHead->isChecked());
        QVERIFY(voxPanel(*window)->isHidden());
        QVERIFY(window->menu().skins[2]->isChecked());
        QCOMPARE(qApp->styleSheet(), skinStyleSheet(3));

        // listcount=2 is stored, but the file gives only combo0. The restored list is expected to
        // be 136-174MHz and then 400-470MHz, with entry 1 selected, and the BAND_Rx combo box
        // shows the same two entries.
        const model::BandList& rx = window->document().codeplug().bands[model::BandListId::BAND_Rx];
        QCOMPARE(rx.entries, (std::vector<std::string>{"136-174MHz", "400-470MHz"}));
        QCOMPARE(rx.selected, 1);
        auto* shown =
            window->otherFunctionsPage()->findChild<QComboBox*>(QStringLiteral("BAND_Rx"));
        QVERIFY(shown);
        QCOMPARE(shown->count(), 2);
        QCOMPARE(shown->currentText(), QStringLiteral("400-470MHz"));
        // Restoring a selection is not the operator's choice.
        QCOMPARE(window->windowTitle(), QStringLiteral("KW3300[*]"));
    }

    // The first window lives in its own scope, so it is closed and destroyed before the second
    // start reads the saved file. Triggering ports[2], skins[1] and single head stores port 3,
    // skin 2 and that mode. Adding 350-390MHz to the Tx1 list selects it, and that selection must
    // come back too.
    void choicesMadeWhileRunningAreFoundAtTheNextStart() {
        const AppFolder folder;
        {
            auto window = folder.start();
            window->menu().ports[2]->trigger();
            window->menu().singleHead->trigger();
            window->menu().skins[1]->trigger();
            model::selectOrAddBand(window->document().codeplug().bands[model::BandListId::BAND_Tx1],
                                   "350-390MHz");
            window->close();
        }
        auto window = folder.start();
        // Port 3 has no stored path, so it resolves to /dev/ttyUSB2.
        QCOMPARE(window->portNumber(), 3);
        QCOMPARE(window->portPath(), QStringLiteral("/dev/ttyUSB2"));
        QCOMPARE(window->commMode(), kSingleHead);
        QCOMPARE(window->skin(), 2);
        QCOMPARE(qApp->styleSheet(), skinStyleSheet(2));
        QCOMPARE(window->document().codeplug().bands[model::BandListId::BAND_Tx1].selectedText(),
                 "350-390MHz");
    }

    // The window may grow; the grid's columns share the room, and the window's place is
    // found again at the next start, unless no screen shows it any more.
    void theWindowKeepsItsPlaceAndTheGridGrowsWithIt() {
        // processEvents lets the resize reach the grid before its widths are read. The columns
        // must fill the viewport exactly: their widths sum to the viewport width, and RxTone is
        // wider than at the default size.
        const AppFolder folder;
        {
            auto window = folder.start();
            QTableView* grid = window->channelEditPage()->grid();
            const int narrow = grid->columnWidth(editor::GridColumn::RxTone);
            window->resize(1000, 700);
            window->move(40, 30);
            QApplication::processEvents();
            QVERIFY(grid->columnWidth(editor::GridColumn::RxTone) > narrow);
            int total = 0;
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                total += grid->columnWidth(column);
            }
            QCOMPARE(total, grid->viewport()->width());
            window->close();
        }
        // The file is read after the inner scope ends, once closing has saved the window size.
        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("window/width")).toInt(), 1000);
        {
            auto window = folder.start();
            QCOMPARE(window->size(), QSize(1000, 700));
            QCOMPARE(window->pos(), QPoint(40, 30));
        }
        // Coordinates of 90000 put the window on no screen. The start then ignores the stored
        // place and size, uses 798x596 and centres the window in the available screen area. A gap
        // of up to 4 pixels in Manhattan length is accepted.
        folder.write(QStringLiteral("myini.ini"),
                     "[window]\nleft=90000\ntop=90000\nwidth=900\nheight=650\n");
        auto window = folder.start();
        QCOMPARE(window->size(), QSize(798, 596));
        // In the middle of the screen, as at the first start.
        const QPoint offCentre =
            window->frameGeometry().center() - window->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QString::number(offCentre.x())));
    }

    // Skins 1 to 3 have non-empty sheets, neighbouring skins differ, and skin 4, past the last,
    // gives an empty sheet.
    void everySkinHasItsOwnStyleSheet() {
        QVERIFY(!skinStyleSheet(1).isEmpty());
        QVERIFY(skinStyleSheet(1) != skinStyleSheet(2));
        QVERIFY(skinStyleSheet(2) != skinStyleSheet(3));
        QVERIFY(!skinStyleSheet(3).isEmpty());
        QVERIFY(skinStyleSheet(4).isEmpty());
        // Every place of the shared sheet has a value in every palette.
        const QRegularExpression place(QStringLiteral("@[a-z-]+@"));
        for (int skin = 1; skin <= kSkinCount; ++skin) {
            QVERIFY2(!skinStyleSheet(skin).contains(place), qPrintable(QString::number(skin)));
        }
    }

    // The stored choice is port 2, and only port 1 has a stored path. The command-line port
    // replaces port 2's path, which shows in that item's status tip, while port 1 keeps
    // /dev/ttyS0. Choosing port 1 switches to its stored path.
    void portOptionReplacesTheChosenPortForTheSessionOnly() {
        const AppFolder folder;
        folder.write(QStringLiteral("myini.ini"), "[open]\ncom=2\n[ports]\ncom1=/dev/ttyS0\n");
        auto window = folder.start(QStringLiteral("/tmp/hm3300d-radio"));
        QCOMPARE(window->portPath(), QStringLiteral("/tmp/hm3300d-radio"));
        QCOMPARE(window->menu().ports[1]->statusTip(), QStringLiteral("/tmp/hm3300d-radio"));
        QCOMPARE(window->menu().ports[0]->statusTip(), QStringLiteral("/dev/ttyS0"));
        window->menu().ports[0]->trigger();
        QCOMPARE(window->portPath(), QStringLiteral("/dev/ttyS0"));
        window->close();

        // After closing, com2 holds the default /dev/ttyUSB1 rather than the command-line path, so
        // the override lasts only for this session.
        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("ports/com2")).toString(),
                 QStringLiteral("/dev/ttyUSB1"));
    }

    // Switching to single head sets every recognised Vox text on rows 1 to 3 to 禁用. Row 4's
    // unrecognised text is kept as it is.
    void singleHeadSwitchesVoxOffForGood() {
        const AppFolder folder;
        auto window = folder.start();
        model::ChannelTable& channels = window->document().codeplug().channels;
        setFieldFromText(channels.row(1), model::ChannelField::Vox, "启用");
        setFieldFromText(channels.row(2), model::ChannelField::Vox, "禁用");
        setFieldFromText(channels.row(3), model::ChannelField::Vox, "ON");
        setFieldFromText(channels.row(4), model::ChannelField::Vox, "on?");  // a kept text stays
        window->menu().singleHead->trigger();
        QCOMPARE(fieldTextOf(channels.row(1), model::ChannelField::Vox), "禁用");
        QCOMPARE(fieldTextOf(channels.row(2), model::ChannelField::Vox), "禁用");
        QCOMPARE(fieldTextOf(channels.row(3), model::ChannelField::Vox), "禁用");
        QCOMPARE(fieldTextOf(channels.row(4), model::ChannelField::Vox), "on?");
        // Going back to dual head shows the VOX panel again but does not restore the earlier Vox
        // values.
        window->menu().dualHead->trigger();
        QVERIFY(!voxPanel(*window)->isHidden());
        QCOMPARE(fieldTextOf(channels.row(1), model::ChannelField::Vox), "禁用");
    }

    // Only msg1 equal to "Installation Logs", with this exact case, picks English. A different
    // case, an empty value or a missing UNWISE.INI all start in Chinese.
    void installerLogPicksTheStartLanguage_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("language");
        QTest::newRow("english") << QByteArray("[Language]\nmsg1=Installation Logs\n")
                                 << static_cast<int>(words::Language::English);
        QTest::newRow("other case") << QByteArray("[Language]\nmsg1=Installation logs\n")
                                    << static_cast<int>(words::Language::Chinese);
        QTest::newRow("empty") << QByteArray("[Language]\nmsg1=\n")
                               << static_cast<int>(words::Language::Chinese);
        QTest::newRow("no file") << QByteArray() << static_cast<int>(words::Language::Chinese);
    }

    // An empty log stands for the "no file" row, so UNWISE.INI is not written at all.
    void installerLogPicksTheStartLanguage() {
        QFETCH(QByteArray, log);
        QFETCH(int, language);
        const AppFolder folder;
        if (!log.isEmpty()) {
            folder.write(QStringLiteral("UNWISE.INI"), log);
        }
        auto window = folder.start();
        QCOMPARE(static_cast<int>(window->document().language()), language);
        // The language's enum value indexes the language menu, so the enum order must follow the
        // menu order: Chinese, English, Taiwan.
        QVERIFY(window->menu().languages[static_cast<std::size_t>(language)]->isChecked());
        const QString english = QStringLiteral("&File");
        QCOMPARE(window->menu().fileMenu->title() == english,
                 language == static_cast<int>(words::Language::English));
    }

    // All three packs are removed, yet the log asks for English. The English item is checked, but
    // the menu, tab and word texts stay the built-in Chinese ones.
    void missingPacksAtStartLeaveTheBuiltInTexts() {
        const AppFolder folder;
        for (const char* pack : {"chinese.lng", "english.lng", "taiwan.lng"}) {
            folder.remove(QString::fromLatin1(pack));
        }
        folder.write(QStringLiteral("UNWISE.INI"), "[Language]\nmsg1=Installation Logs\n");
        auto window = folder.start();
        QVERIFY(window->menu().languages[1]->isChecked());
        QCOMPARE(window->document().words().on, "启用");
        QCOMPARE(window->menu().fileMenu->title(), QStringLiteral("文件(&F)"));
        QCOMPARE(window->pages()->tabText(kChannelEditPage), QStringLiteral("信道编辑"));
    }

    void anUnwritableSettingsFileDoesNotStopClosing() {
        const AppFolder folder;
        auto window = folder.start();
        // A folder in place of the file: it can be neither replaced nor written.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("myini.ini")));
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }
};

// Returns QTest::qExec's result for this class, which is zero when every test passes.
int runStartupTests(int argc, char** argv) {
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "startup_test.moc"

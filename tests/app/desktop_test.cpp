// The window on a Linux desktop: where myini.ini lives, choosing the port's device, the
// backups folder and a file named at start.

#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

#include "app/port_choice_dialog.h"
#include "shell_fixture.h"
#include "support/environment.h"

namespace hm3300::app::test {

namespace {

using testing::ScopedVariable;

// Returns the message box's text, or an empty string when the dialog is not a QMessageBox, so a
// test fails on its text check rather than on a null pointer.
QString messageText(QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    return box ? box->text() : QString();
}

}  // namespace

// Receives the URLs the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Registering for the "file" scheme sends QDesktopServices::openUrl on local paths to open()
    // instead of the desktop; the destructor removes the handler, so URLs are caught only while
    // the catcher lives.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Every URL received, in arrival order.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Each private slot is one test, run in declaration order by QTest::qExec.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Root writes into any folder, so the program's folder here lies below a file.
    void settingsLiveInTheUsersFolderWhenTheProgramsFolderCannotTakeThem() {
        // One temporary home holds both the user's configuration folder, reached through
        // XDG_CONFIG_HOME, and the program folder the window is started with.
        const QTemporaryDir home;
        const ScopedVariable config("XDG_CONFIG_HOME", home.filePath("config").toStdString());
        const QString userSettings = home.filePath(QStringLiteral("config/hm3300d/myini.ini"));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/hm3300d"))));
        QFile seeded(userSettings);
        QVERIFY(seeded.open(QIODevice::WriteOnly));
        // The window must read port 3 from here on start, as checked below.
        seeded.write("[open]\ncom=3\n");
        seeded.close();
        // A plain file named "file" means home/file/bin can never be a folder, so the program
        // folder cannot take myini.ini even for root.
        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        auto window = std::make_unique<MainWindow>(
            StartOptions{home.filePath(QStringLiteral("file/bin")), {}, {}});
        window->show();
        QCOMPARE(window->settingsFolder(), home.filePath(QStringLiteral("config/hm3300d")));
        QCOMPARE(window->portNumber(), 3);
        // ports[1] is port 2: the file must read com=2 afterwards.
        window->menu().ports[1]->trigger();
        window->close();

        // Read only after close, so the check covers what the window left on disk.
        const QSettings file(userSettings, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("open/com")).toInt(), 2);
    }

    // Installed, the packs lie in share/hm3300d and the settings and the installer's log in
    // the user's configuration folder.
    void anInstalledWindowFindsItsPacksAndSettingsWhereTheyAreInstalled() {
        // Lays out an installed tree: the executable's folder usr/bin, the packs in
        // usr/share/hm3300d with the English pack, and the installer's log under the configuration
        // folder.
        const QTemporaryDir root;
        const ScopedVariable config("XDG_CONFIG_HOME", root.filePath("config").toStdString());
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("usr/bin"))));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("usr/share/hm3300d"))));
        QVERIFY(QFile::copy(QStringLiteral(HM3300_SOURCE_DIR "/lang/english.lng"),
                            root.filePath(QStringLiteral("usr/share/hm3300d/english.lng"))));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("config/hm3300d"))));
        QFile log(root.filePath(QStringLiteral("config/hm3300d/UNWISE.INI")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        // The log's language section names the English install; the window is expected to start
        // with languages[1] checked and an English File menu.
        log.write("[Language]\nmsg1=Installation Logs\n");
        log.close();

        auto window = std::make_unique<MainWindow>(
            StartOptions{root.filePath(QStringLiteral("usr/bin")), {}, {}});
        window->show();
        QVERIFY(window->menu().languages[1]->isChecked());
        QCOMPARE(window->menu().fileMenu->title(), QStringLiteral("&File"));
        window->close();
        // The settings file is written to the configuration folder and never next to the
        // executable.
        QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("config/hm3300d/myini.ini"))));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("usr/bin/myini.ini"))));
    }

    void chooseDeviceShowsTheCurrentDeviceAndStoresTheNewOne() {
        const AppFolder folder;
        auto window = folder.start();
        // Port 2 is chosen; its device is /dev/ttyUSB1, while port 1 keeps /dev/ttyUSB0, as
        // checked at the end.
        window->menu().ports[1]->trigger();

        QStringList rows;
        QString advice;
        // The callback gets the dialog the next trigger shows; it records the list and the advice,
        // then answers with a new device.
        const ModalAnswer answer([&](QWidget* dialog) {
            auto* choice = qobject_cast<PortChoiceDialog*>(dialog);
            QVERIFY(choice != nullptr);
            QCOMPARE(choice->deviceField()->text(), QStringLiteral("/dev/ttyUSB1"));
            const QTreeWidget* list = choice->portList();
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                // Each row as its first and fifth columns joined by a bar, so whole rows can be
                // matched below.
                rows << list->topLevelItem(row)->text(0) + QLatin1Char('|') +
                            list->topLevelItem(row)->text(4);
            }
            // Below the list, why the current port cannot be opened and what to do.
            advice = choice->advice()->isVisible() ? choice->advice()->toPlainText() : QString();
            // Blanks around the name are typed on purpose: the stored device is expected trimmed
            // to /dev/ttyACM0.
            choice->deviceField()->setText(QStringLiteral("  /dev/ttyACM0 "));
            choice->accept();
        });
        window->menu().chooseDevice->trigger();
        QVERIFY(answer.answered());
        // The current device is listed with whether it can be opened, even when it is gone;
        // the reason is in the window's language.
        const bool present = QFileInfo::exists(QStringLiteral("/dev/ttyUSB1"));
        QVERIFY2(present || rows.contains(QStringLiteral(
                                "/dev/ttyUSB1|/dev/ttyUSB1 不存在：请检查写频线是否已插好、"
                                "端口名称是否正确")),
                 qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY2(present || advice.startsWith(QStringLiteral("/dev/ttyUSB1 不存在")),
                 qPrintable(advice));
        QCOMPARE(window->portPath(), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(window->menu().ports[1]->statusTip(), QStringLiteral("/dev/ttyACM0"));
        window->close();

        // Only com2 takes the new device; com1 keeps its old value.
        const QSettings file(folder.file(QStringLiteral("myini.ini")), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("ports/com2")).toString(),
                 QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(file.value(QStringLiteral("ports/com1")).toString(),
                 QStringLiteral("/dev/ttyUSB0"));
    }

    void theBackupsFolderOpensInTheFileManagerOrSaysWhyNot() {
        const QTemporaryDir home;
        const AppFolder folder;
        auto window = folder.start();
        {
            // XDG_DATA_HOME and the catcher hold only inside this block, so the second trigger
            // below sees neither.
            const ScopedVariable data("XDG_DATA_HOME", home.filePath("data").toStdString());
            const UrlCatcher catcher;
            window->menu().backupsFolder->trigger();
            const QString backups = home.filePath(QStringLiteral("data/hm3300d/backups"));
            // Exactly one URL, the backups folder, which the command also created.
            QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(backups)});
            QVERIFY(QFileInfo(backups).isDir());
        }
        // With XDG_DATA_HOME naming a plain file, the backups folder cannot be created and the
        // command must show a warning instead of opening anything.
        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const ScopedVariable data("XDG_DATA_HOME", home.filePath("file").toStdString());
        QString warning;
        const ModalAnswer answer([&](QWidget* dialog) {
            warning = messageText(dialog);
            // Closing the box ends its modal loop so trigger() returns.
            dialog->close();
        });
        window->menu().backupsFolder->trigger();
        QVERIFY(answer.answered());
        QVERIFY2(warning.startsWith(QStringLiteral("无法打开备份文件夹: 无法创建文件夹 \"")),
                 qPrintable(warning));
    }
};

int runDesktopTests(int argc, char** argv) {
    // Returns 0 when every slot passes.
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "desktop_test.moc"

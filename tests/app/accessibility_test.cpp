// What a screen reader finds: every interactive control of every page and dialog has a name
// (its own caption, a label that names it, or an accessible name), in each of the three
// languages; the grid names its cells by channel, column and value.

#include <pty.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QTabWidget>
#include <QtTest>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_edit_page.h"
#include "app/channels/channel_find_bar.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_table_commands.h"
#include "app/dialogs/confirm_dialog.h"
#include "app/files/file_commands.h"
#include "app/language/pack_text.h"
#include "app/options/dtmf_page.h"
#include "app/radio/port_choice_dialog.h"
#include "app/radio/radio_commands.h"
#include "app/radio/write_problems_dialog.h"
#include "app/shell/about_dialog.h"
#include "app/shell/help.h"
#include "logbook/programming_log.h"
#include "model/text_ids.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"
#include "support/environment.h"
#include "support/temporary_folder.h"

namespace hm3300::app::test {

namespace {

bool interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::Slider:
        case QAccessible::PageTab:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem:
        case QAccessible::Table:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::Cell:
        case QAccessible::ListItem:
        case QAccessible::TreeItem:
            return true;
        default:
            return false;
    }
}

bool labelled(const QAccessibleInterface& control) {
    for (const auto& [label, relation] : control.relations(QAccessible::Label)) {
        if (!label->text(QAccessible::Name).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

// On Linux a list's name is its current item; what names it is a label or its own name.
bool named(QAccessibleInterface& control) {
    if (labelled(control)) {
        return true;
    }
    if (control.role() == QAccessible::ComboBox) {
        const auto* widget = qobject_cast<const QWidget*>(control.object());
        return widget != nullptr && !widget->accessibleName().trimmed().isEmpty();
    }
    return !control.text(QAccessible::Name).trimmed().isEmpty();
}

QString describe(QAccessibleInterface& control) {
    const QObject* object = control.object();
    QString path;
    for (; object != nullptr; object = object->parent()) {
        if (!object->objectName().isEmpty()) {
            path = object->objectName() + (path.isEmpty() ? QString() : QLatin1Char('/') + path);
        }
    }
    return QStringLiteral("%1 (role %2, value \"%3\")")
        .arg(path)
        .arg(control.role())
        .arg(control.text(QAccessible::Value));
}

// Every visible interactive control below `root` that no name reaches.
void collectUnnamed(QAccessibleInterface* node, const QString& where, QStringList& unnamed) {
    if (node == nullptr || node->state().invisible) {
        return;
    }
    if (interactive(node->role()) && !named(*node)) {
        unnamed << where + QStringLiteral(": ") + describe(*node);
    }
    for (int child = 0; child < node->childCount(); ++child) {
        collectUnnamed(node->child(child), where, unnamed);
    }
}

void collectUnnamed(QWidget* root, const QString& where, QStringList& unnamed) {
    QApplication::processEvents();
    // An item view keeps its cells' interfaces and renews them on the model's change events,
    // which Qt sends only while a screen reader listens: the walk starts from fresh ones.
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(view)));
    }
    collectUnnamed(QAccessible::queryAccessibleInterface(root), where, unnamed);
}

// Walks `dialog` while the command opens it modally, then closes it.
void walkModal(const std::function<void()>& command, const QString& where, QStringList& unnamed) {
    const ModalAnswer answer([&](QWidget* dialog) {
        collectUnnamed(dialog, where, unnamed);
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->reject();
        }
    });
    command();
    QVERIFY2(answer.answered(), qPrintable(where));
}

// Every page and inner page of `window`, each shown in turn.
void walkPages(MainWindow& window, const QString& language, QStringList& unnamed) {
    for (int page = 0; page < window.pages()->count(); ++page) {
        window.pages()->setCurrentIndex(page);
        auto* inner = window.pages()->widget(page)->findChild<QTabWidget*>();
        for (int tab = 0; tab < (inner != nullptr ? inner->count() : 1); ++tab) {
            if (inner != nullptr) {
                inner->setCurrentIndex(tab);
            }
            collectUnnamed(
                &window, QStringLiteral("%1 page %2.%3").arg(language).arg(page).arg(tab), unnamed);
        }
    }
    window.pages()->setCurrentIndex(0);
}

void walkDialogs(MainWindow& window, const QString& language, QStringList& unnamed) {
    walkModal([&] { window.showAbout(); }, language + QStringLiteral(" about"), unnamed);
    walkModal([&] { window.radioCommands().readFromRadio(); },
              language + QStringLiteral(" port warning"), unnamed);
    walkModal([&] { window.chooseDevice(); }, language + QStringLiteral(" device chooser"),
              unnamed);
    walkModal(
        [&] {
            window.radioCommands().showWriteProblems(
                {{3, "TxFreq", model::Message("off the raster")},
                 {0, "Stun Code", model::Message("not DTMF")}});
        },
        language + QStringLiteral(" write problems"), unnamed);
    // Changes that are not saved, then New: the question before they are set aside.
    window.document().codeplug().settings.setText(model::Option::BOT, "9");
    window.document().finishStep();
    walkModal([&] { window.fileCommands().newFile(); },
              language + QStringLiteral(" unsaved changes"), unnamed);
    window.document().markSaved();
    {
        // A log of its own, whose record leaves fields empty as a read without a trace does.
        const testing::TemporaryFolder data;
        const testing::ScopedVariable dataHome("XDG_DATA_HOME", data.path().string());
        logbook::LogRecord record;
        record.operation = logbook::Operation::Read;
        record.result = logbook::Result::Failed;
        QVERIFY(logbook::ProgrammingLog().append(record).empty());
        walkModal([&] { window.showProgrammingLog(); },
                  language + QStringLiteral(" programming log"), unnamed);
    }

    // The dialog that sets many channels at once, on a channel, and the find bar.
    model::Channel& channel = window.document().codeplug().channels.row(1);
    setFieldFromText(channel, model::ChannelField::RxFreq, "435.00000");
    channel.fillNewChannelDefaults();
    window.document().notifyChannelsChanged();
    walkModal([&] { window.tableCommands().setForSelected(); },
              language + QStringLiteral(" set for selected channels"), unnamed);
    window.menu().find->trigger();
    collectUnnamed(window.channelEditPage()->findBar(), language + QStringLiteral(" find"),
                   unnamed);
    window.channelEditPage()->findBar()->hide();

    HelpWindow help(&window);
    help.showGuide(QStringLiteral(HM3300_SOURCE_DIR "/help/user-guide.html"),
                   withoutAccelerator(window.menu().help->text()));
    collectUnnamed(&help, language + QStringLiteral(" help"), unnamed);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlOfEveryPageAndDialogHasANameInEveryLanguage() {
        const AppFolder folder;
        // A terminal the Read command can open, so that the programming dialog shows; once it
        // is gone, the warning of a port that cannot be opened.
        int radioEnd = -1;
        int programEnd = -1;
        std::array<char, 128> terminal{};
        QCOMPARE(::openpty(&radioEnd, &programEnd, terminal.data(), nullptr, nullptr), 0);
        auto window = folder.start(QString::fromLocal8Bit(terminal.data()));
        QStringList unnamed;
        for (QAction* language : window->menu().languages) {
            language->trigger();
            walkPages(*window, language->text(), unnamed);
            walkModal([&] { window->radioCommands().readFromRadio(); },
                      language->text() + QStringLiteral(" programming"), unnamed);
            walkModal([&] { window->radioCommands().writeToRadio(); },
                      language->text() + QStringLiteral(" programming several radios"), unnamed);
        }
        ::close(programEnd);
        ::close(radioEnd);
        for (QAction* language : window->menu().languages) {
            language->trigger();
            walkDialogs(*window, language->text(), unnamed);
        }
        for (const QString& control : unnamed) {
            qWarning("no name: %s", qPrintable(control));
        }
        QVERIFY2(unnamed.isEmpty(), "interactive controls without a name, listed above");
    }

    void gridCellsAreSpokenByChannelColumnAndValue() {
        const AppFolder folder;
        auto window = folder.start();
        window->menu().languages[1]->trigger();
        model::Channel& channel = window->document().codeplug().channels.row(12);
        setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
        channel.fillNewChannelDefaults();
        setFieldFromText(channel, model::ChannelField::RxTone, "D023N");
        window->document().notifyChannelsChanged();

        ChannelGrid* grid = window->channelEditPage()->grid();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        const auto spoken = [&](int row, int column) {
            return table->tableInterface()->cellAt(row - 1, column)->text(QAccessible::Name);
        };
        QCOMPARE(spoken(12, 2), QStringLiteral("channel 12, receive tone, D023N"));
        QCOMPARE(spoken(12, 10), QStringLiteral("channel 12, name, empty"));
        QCOMPARE(spoken(12, 0), QStringLiteral("channel 12"));
        QCOMPARE(spoken(3, 11), QStringLiteral("channel 3, show on the channel page"));
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Channel list"));
        QVERIFY(table->text(QAccessible::Description).contains(QStringLiteral("Ctrl+Tab")));

        // In the language chosen, and the field over a cell says which it edits.
        window->menu().languages[0]->trigger();
        QCOMPARE(spoken(12, 2), QStringLiteral("信道 12，接收亚音，D023N"));
        grid->moveToCell(editor::GridColumn::TxFreq, 12);
        QCOMPARE(grid->frequencyEditor()->accessibleName(), QStringLiteral("信道 12，发射频率"));
    }
};

int runAccessibilityTests(int argc, char** argv) {
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "accessibility_test.moc"

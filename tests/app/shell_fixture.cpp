/*
 * Provides the shared apparatus for the window tests. AppFolder owns a temporary folder seeded
 * with the language packs, reads and writes files in it, and starts a shown MainWindow that uses
 * it and a given serial port. ModalAnswer and ModalAnswers answer dialogs that a command opens
 * modally, by polling the active modal widget every 10 ms from inside the dialog's own event loop.
 * For that reason they must be built before the command that opens the dialog. ModalAnswers also
 * records each dialog's class and text so tests can check what was shown.
 */
#include "shell_fixture.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/dialogs/confirm_dialog.h"

namespace hm3300::app::test {

AppFolder::AppFolder() {
    const QDir packs(QStringLiteral(HM3300_SOURCE_DIR "/lang"));
    for (const QString& name : packs.entryList({QStringLiteral("*.lng")}, QDir::Files)) {
        QFile::copy(packs.filePath(name), file(name));
    }
}

QString AppFolder::file(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

void AppFolder::write(const QString& name, const QByteArray& content) const {
    QFile out(file(name));
    // A failed open records a test failure and returns before writing.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
}

void AppFolder::writeReadOnly(const QString& name, const QByteArray& content) const {
    write(name, content);
    QFile::setPermissions(file(name), QFile::ReadOwner);
}

// Root ignores file permissions, so read-only files only refuse writes when the tests do not run
// as root.
bool readOnlyFilesHold() {
    return ::geteuid() != 0;
}

// A file that cannot be opened reads as empty.
QByteArray AppFolder::read(const QString& name) const {
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void AppFolder::remove(const QString& name) const {
    QFile::remove(file(name));
}

std::unique_ptr<MainWindow> AppFolder::start(const QString& portPath,
                                             const QString& codeplugFile) const {
    // The window is shown so that clicks, exposure waits and modal dialogs behave as for a user.
    auto window = std::make_unique<MainWindow>(StartOptions{path(), portPath, codeplugFile});
    window->show();
    return window;
}

ModalAnswer::ModalAnswer(std::function<void(QWidget* dialog)> answer, const QWidget* dialog)
    : poll_(std::make_unique<QTimer>()) {
    // The timer is also the context object, so the connection ends when the timer is destroyed.
    QObject::connect(poll_.get(), &QTimer::timeout, poll_.get(),
                     [this, dialog, answer = std::move(answer)] {
                         QWidget* open = QApplication::activeModalWidget();
                         // With a dialog given, only that one is answered; without one, any modal
                         // widget is. Ticks without a match count down until the poll stops.
                         if (open != nullptr && (dialog == nullptr || open == dialog)) {
                             poll_->stop();
                             answered_ = true;
                             answer(open);
                         } else if (--remaining_ == 0) {
                             poll_->stop();
                         }
                     });
    poll_->start(10);
}

ModalAnswers::ModalAnswers(std::vector<Answer> answers)
    : poll_(std::make_unique<QTimer>()), answers_(std::move(answers)) {
    QObject::connect(poll_.get(), &QTimer::timeout, poll_.get(), [this] {
        QWidget* open = QApplication::activeModalWidget();
        // A dialog that was answered but is still visible is skipped, so it is not recorded or
        // answered twice.
        if (open == closing_ && open != nullptr && open->isVisible()) {
            return;
        }
        closing_ = nullptr;
        if (open == nullptr) {
            if (--remaining_ == 0) {
                poll_->stop();
            }
            return;
        }
        const auto* box = qobject_cast<QMessageBox*>(open);
        const auto* confirm = qobject_cast<ConfirmDialog*>(open);
        // Recorded as the class name without namespace, a colon and the text, e.g. "ConfirmDialog:
        // " followed by its label.
        const QString className = QString::fromLatin1(open->metaObject()->className());
        dialogs_.append(className.section(QStringLiteral("::"), -1) + QStringLiteral(": ") +
                        (box       ? box->text()
                         : confirm ? confirm->textLabel()->text()
                                   : open->windowTitle()));
        // A dialog beyond the answers given is closed, so that the test sees it instead of
        // hanging on it.
        const auto index = static_cast<std::size_t>(dialogs_.size() - 1);
        if (index < answers_.size()) {
            answers_[index](open);
        } else {
            open->close();
        }
        if (open->isVisible()) {
            closing_ = open;
        }
    });
    poll_->start(10);
}

// When the dialog is not a message box or has no such button, it is closed instead, so the test
// does not hang.
ModalAnswers::Answer pressButton(QMessageBox::StandardButton button) {
    return [button](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->button(button)) {
            box->button(button)->click();
        } else {
            dialog->close();
        }
    };
}

void pressConfirmOk(QWidget* dialog) {
    if (auto* confirm = qobject_cast<ConfirmDialog*>(dialog)) {
        confirm->okButton()->click();
    } else {
        dialog->close();
    }
}

void pressConfirmCancel(QWidget* dialog) {
    if (auto* confirm = qobject_cast<ConfirmDialog*>(dialog)) {
        confirm->cancelButton()->click();
    } else {
        dialog->close();
    }
}

// Returns the message box text, or an empty string when the dialog that opened was of another
// kind; any dialog is closed after it is read.
QString warningShownBy(const std::function<void()>& command) {
    QString text;
    const ModalAnswer answer([&text](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            text = box->text();
        }
        dialog->close();
    });
    command();
    return text;
}

}  // namespace hm3300::app::test

// MainWindow: its place on the desktop: the device behind each port, and the folders of the
// backups and of the programming log.

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/language/pack_text.h"
#include "app/radio/port_choice_dialog.h"
#include "app/radio/programming_log_dialog.h"
#include "app/shell/main_window.h"
#include "logbook/programming_log.h"
#include "model/text_ids.h"
#include "places/backups.h"

namespace hm3300::app {

// Port n's item takes the device in portPaths_[n - 1], so the status tips show this session's
// devices, including one given by --port, not only the stored ones.
void MainWindow::showPortDevices() {
    for (int port = 1; port <= kPortCount; ++port) {
        menu_.ports[static_cast<std::size_t>(port - 1)]->setStatusTip(
            portPaths_[static_cast<std::size_t>(port - 1)]);
    }
}

// The device chosen replaces both the stored one and a --port of this session.
void MainWindow::chooseDevice() {
    PortChoiceDialog dialog(portPath(), document_.pack(), this);
    // A cancelled dialog or an empty device leaves both the stored and the session device as they
    // were.
    if (dialog.exec() != QDialog::Accepted || dialog.device().isEmpty()) {
        return;
    }
    // settings_.com runs 1 to 4, so port 2 gives index 1.
    const auto index = static_cast<std::size_t>(settings_.com - 1);
    settings_.portPaths[index] = dialog.device();
    portPaths_[index] = dialog.device();
    // The status tips are refreshed so the chosen port's item names its new device.
    showPortDevices();
}

void MainWindow::showBackupsFolder() {
    model::Message error;
    const QString folder = places::makeBackupFolder(error);
    openFolder(folder, error, model::TextId::BackupsFolderFailed);
}

void MainWindow::showProgrammingLog() {
    // The dialog is made once and then reused, so its folder button is connected only once.
    if (programmingLog_ == nullptr) {
        programmingLog_ = new ProgrammingLogDialog(this);
        connect(programmingLog_, &ProgrammingLogDialog::openFolderRequested, this, [this] {
            model::Message error;
            const QString folder = logbook::ProgrammingLog().makeFolder(error);
            openFolder(folder, error, model::TextId::LogFolderFailed);
        });
    }
    // Each call shows the log again with the current language pack.
    programmingLog_->showLog(logbook::ProgrammingLog(), document_.pack());
}

void MainWindow::openFolder(const QString& folder, const model::Message& error, int failedText) {
    // An empty folder means it could not be made, so the warning adds the error's text; otherwise
    // it names the folder.
    if (folder.isEmpty()) {
        showWarning(packText(document_.pack(), failedText) + QLatin1Char(' ') +
                    messageText(error, document_.pack()));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        showWarning(packText(document_.pack(), failedText) + QLatin1Char(' ') +
                    QDir::toNativeSeparators(folder));
    }
}

}  // namespace hm3300::app

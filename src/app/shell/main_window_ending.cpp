// MainWindow: the end by a signal, and the files opened at start: the changes such an end
// kept, or the file named on the command line.

#include <QApplication>

#include "app/files/file_commands.h"
#include "app/files/recovery_file.h"
#include "app/radio/programming_dialog.h"
#include "app/shell/main_window.h"

namespace hm3300::app {

void MainWindow::endBySignal() {
    if (ending_) {
        return;
    }
    ending_ = true;
    if (programmingDialog().runInProgress()) {
        // finishEnding follows once the end command has gone out.
        programmingDialog().stopForExit();
        return;
    }
    finishEnding();
}

void MainWindow::finishEnding() {
    ending_ = true;
    if (document_.isModified()) {
        keepRecoveryFile(document_.codeplug(), document_.pack());
    }
    // A question or dialog that is open ends as if cancelled.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal->isVisible()) {
            break;
        }
    }
    close();
}

void MainWindow::openStartFiles() {
    if (!files_->offerRecovery() && !options_.codeplugFile.isEmpty()) {
        files_->openStartFile(options_.codeplugFile);
    }
}

}  // namespace hm3300::app

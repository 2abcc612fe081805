#pragma once
// The Read, Write and Compare with radio commands (menu items, and tool buttons for Read and
// Write): the channel edit is finished, a read first asks about changes that are not saved,
// and the programming dialog runs the radio session on the chosen port. A write the write
// check refuses lists its problems; a write the radio does not hold as written is a warning
// that lists where; a comparison lists what a write would change. A run that ended well is
// told in the status bar, and every read is kept as a backup.

#include <QObject>
#include <vector>

#include "codec/write_check.h"
#include "link/programming_run.h"

class QAction;

namespace hm3300::app {

class CommandHost;
class DifferencesDialog;
class Document;
class FileCommands;
class ProgrammingDialog;
class WriteProblemsDialog;
struct MainMenu;

class RadioCommands : public QObject {
    Q_OBJECT

public:
    // Creates the programming dialog on the host's window. The dialogs are titled as the
    // items of `menu` are named; `files` asks about changes before a read.
    RadioCommands(CommandHost& host, Document& document, FileCommands& files, const MainMenu& menu,
                  QObject* parent = nullptr);

    void readFromRadio();
    void writeToRadio();
    // Reads the radio and compares it with what a write of the codeplug would leave there;
    // the codeplug stays as it is.
    void compareWithRadio();

    // A write the write check refused: every problem, by channel and field; double-clicking
    // one shows its channel or option.
    void showWriteProblems(std::vector<codec::WriteProblem> problems);
    // The status bar after a run that ended well, `milliseconds` after its start: whether a
    // write was verified, how many differences a comparison found.
    void showRunSummary(link::RunMode mode, qint64 milliseconds,
                        const link::RunOutcome& outcome = {});
    // The differences a comparison found, or those of a write the radio does not hold as
    // written.
    void showRadioDifferences(link::RunMode mode, const link::RunOutcome& outcome);

    ProgrammingDialog& dialog() const { return *dialog_; }
    WriteProblemsDialog* writeProblemsDialog() const { return writeProblems_; }
    DifferencesDialog* differencesDialog() const { return differences_; }

private:
    // From the port probe on: `item` is the command's menu item, `startCaption` the start
    // button's caption. Returns when the dialog has been closed.
    void startProgramming(link::RunMode mode, const QAction& item, const QString& startCaption);
    // Why the command did not open the dialog: a codeplug the radio cannot take (nothing was
    // sent), or a port that cannot be opened (missing device, no permission, in use).
    void reportRefusal(const link::RunOutcome& outcome);
    // After every successful read: a copy in the backups folder; returns what the status bar
    // says of it.
    QString keepReadBackup();

    CommandHost& host_;
    Document& document_;
    FileCommands& files_;
    const MainMenu& menu_;
    ProgrammingDialog* dialog_;
    WriteProblemsDialog* writeProblems_ = nullptr;  // made when first needed
    DifferencesDialog* differences_ = nullptr;      // made when first needed
};

}  // namespace hm3300::app

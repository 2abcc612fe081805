#pragma once
// The programming dialog: a gauge, the start and close buttons, the maker's banner and, for a
// write, "Verify after writing". The Read, Write and Compare with radio commands prepare it
// (caption, start caption, the radio session on the chosen port) and show it modally; every
// press of the start button is one programming run of that session. A verified write shows
// its verifying read as a stretch of the gauge of its own, and says so above the gauge. The
// dialog refuses to close while a run is in progress and closes the session's port when it
// closes. A failed run is reported through the ConfirmDialog, with what failed as its detail
// and where the trace of the run was kept; a radio that does not hold what was written, and
// a comparison, are handed on with their differences. For a screen reader the gauge is named
// by the run it shows, and the start button, which has the keys after a run, says how the
// run ended. A write may program several radios in a row (FleetPanel). Every run is kept in
// the programming log; a log that cannot be written is a warning, once a showing.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "fleet/radio_identity.h"
#include "link/radio_session.h"
#include "logbook/run_record.h"
#include "port/event_loop_waiter.h"
#include "port/serial_port.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace hm3300::app {

class CommandHost;
class Document;
class FleetPanel;

class ProgrammingDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHeight = 220;

    // A dialog of the host's window, created before the window's ConfirmDialog. The runs go
    // through `ports` and wait with `waiter`: by default the serial devices and the event
    // loop; the tests give a fake radio.
    ProgrammingDialog(
        CommandHost& host, Document& document,
        std::unique_ptr<link::PortProvider> ports = std::make_unique<port::SerialPortProvider>(),
        std::unique_ptr<link::Waiter> waiter = std::make_unique<port::EventLoopWaiter>());
    ~ProgrammingDialog() override;

    // Opens the radio session for runs in `mode` on `options`' port, with the gauge at 0 of
    // the mode's maximum. A write is checked first. Returns the outcome of the check and the
    // port probe: when it is not ok, nothing was opened and the dialog must not be shown.
    link::RunOutcome prepare(link::RunMode mode, const link::SessionOptions& options);

    // The status panel; the commands give it the main window's banner (five blanks and
    // text 61).
    void setBanner(const QString& bannerText);

    QProgressBar* gauge() const { return progressBar_; }
    QCheckBox* verifyBox() const { return verify_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    FleetPanel* fleetPanel() const { return fleet_; }
    // Which pacing the runs of this showing use.
    QString pacingText() const;
    QString statusText() const;
    bool runInProgress() const { return running_; }

    // The start button: one programming run in the prepared mode.
    void startRun();
    // The program is ending: the run in progress stops after the exchange in progress,
    // sends the end command and reports nothing; then runStoppedForExit.
    void stopForExit();

signals:
    // A run ended well after `milliseconds`: the document was read from or written to
    // the radio (`outcome` says whether the write was verified), or compared with it.
    void runSucceeded(link::RunMode mode, qint64 milliseconds, const link::RunOutcome& outcome);
    // The radio does not hold what was written: `outcome` lists where.
    void writeNotVerified(const link::RunOutcome& outcome);
    void runStoppedForExit();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing (close button, Esc, the window system) passes here.
    void done(int result) override;

private:
    void applyLanguage();
    void showProgress(int value, int maximum);
    // The gauge's name and the line above it: what the run does, or its verifying read.
    void showPhase(bool verifying);
    // A failed run leaves the gauge full, in the colour of failure, saying so.
    void showGaugeFailed(const link::RunOutcome* failure);
    void announceOutcome(bool succeeded);
    void reportFailure(const link::RunOutcome& outcome, const QString& tracePath);
    void reportWarnings(const link::RunOutcome& outcome);
    // The own ID of the radio of the run that ended with `outcome`.
    std::string ownIdOfRadio(const std::optional<fleet::RadioIdentity>& identity,
                             const link::RunOutcome& outcome) const;
    // Appends the run's record to the programming log, a write naming the document's file;
    // the warning when it cannot, the first time in this showing.
    model::Message keepInLog(const link::RunOutcome& outcome, logbook::RunFacts facts);

    CommandHost& host_;
    Document& document_;
    bool running_ = false;
    bool exitRequested_ = false;
    bool logWarned_ = false;
    std::string portPath_;         // the port of the prepared runs
    bool fastLink_ = false;        // their pacing
    bool verifyingShown_ = false;  // the gauge shows the verifying read of a write

    std::unique_ptr<link::PortProvider> ports_;
    std::unique_ptr<link::Waiter> waiter_;
    link::RadioSession session_;

    QProgressBar* progressBar_;
    QCheckBox* verify_;
    QPushButton* startButton_;
    QPushButton* closeButton_;
    QLabel* pacing_;
    QLabel* status_;
    FleetPanel* fleet_;
};

}  // namespace hm3300::app

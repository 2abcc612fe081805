/*
 * Runs one radio session from a fixed-size modal dialog. prepare opens the session for a mode and
 * resets the gauge, the check box and the fleet panel. Each press of the start button calls
 * startRun, whose session_.run call returns the run's outcome while progress arrives through a
 * callback into showProgress; the run is then logged and announced, and a failure or warning is
 * reported through the host's message dialog or the signals. The flags running_, exitRequested_
 * and logWarned_ link the run with done, stopForExit and keepInLog. Closing the dialog closes the
 * session.
 */
#include "app/radio/programming_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

#include "app/dialogs/confirm_dialog.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "app/radio/fleet_panel.h"
#include "app/radio/run_words.h"
#include "app/shell/command_host.h"
#include "app/shell/document_origin.h"
#include "fleet/radio_identity.h"
#include "link/link_trace.h"
#include "logbook/programming_log.h"
#include "model/text_ids.h"
#include "places/local_path.h"
#include "places/user_folders.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

// Fixed width; the height starts at kHeight and showEvent enlarges it for a write.
constexpr int kWidth = 380;
constexpr int kSpacing = 16;  // between the rows of the dialog

// Where the trace of the last run is kept for a bug report; empty when the user's cache
// folder cannot be made.
QString lastRunTracePath() {
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // empties the path; each run truncates this one file, so it holds only the latest trace.
    const QString folder = places::userFolder(places::UserFolder::Cache);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return {};
    }
    return folder + QStringLiteral("/last-run.trace");
}

}  // namespace

// ports_ and waiter_ are declared before session_, so they already own their objects when session_
// is built from them.
ProgrammingDialog::ProgrammingDialog(CommandHost& host, Document& document,
                                     std::unique_ptr<link::PortProvider> ports,
                                     std::unique_ptr<link::Waiter> waiter)
    : QDialog(host.dialogParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      host_(host),
      document_(document),
      ports_(std::move(ports)),
      waiter_(std::move(waiter)),
      session_(*ports_, *waiter_, document_.codeplug()),
      progressBar_(new QProgressBar),
      verify_(new QCheckBox),
      startButton_(new QPushButton),
      closeButton_(new QPushButton),
      pacing_(new QLabel),
      status_(new QLabel),
      fleet_(new FleetPanel) {
    setObjectName(QStringLiteral("ProgrammingDialog"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setTextVisible(false);
    // The gauge uses the read range until prepare sets the range for the real mode.
    progressBar_->setRange(0, link::gaugeMaximum(link::RunMode::Read));
    progressBar_->setValue(0);
    startButton_->setObjectName(QStringLiteral("startButton"));
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* button : {startButton_, closeButton_}) {
        button->setFixedSize(90, 28);
        // The buttons do not become the default when focused, so Enter does not press them by
        // accident.
        button->setAutoDefault(false);
    }
    verify_->setObjectName(QStringLiteral("verifyAfterWriting"));
    status_->setObjectName(QStringLiteral("statusPanel"));
    pacing_->setObjectName(QStringLiteral("pacing"));
    pacing_->setAlignment(Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton_);
    buttons->addSpacing(40);
    buttons->addWidget(closeButton_);
    buttons->addStretch();

    auto* statusBar = new QStatusBar;
    statusBar->setSizeGripEnabled(false);
    statusBar->addWidget(status_, 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 28, 24, 20);
    body->setSpacing(kSpacing);
    body->addStretch();
    // Shown for a write only.
    fleet_->hide();
    body->addWidget(fleet_);
    body->addWidget(pacing_);
    body->addWidget(progressBar_);
    body->addWidget(verify_, 0, Qt::AlignHCenter);
    body->addLayout(buttons);
    body->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(statusBar);

    // The session polls this request; it turns true only through stopForExit.
    session_.setStopRequest([this] { return exitRequested_; });
    connect(startButton_, &QPushButton::clicked, this, &ProgrammingDialog::startRun);
    connect(closeButton_, &QPushButton::clicked, this, &ProgrammingDialog::close);
    // A toggle goes to the session and into the host's settings, and resets the gauge range, since
    // the maximum depends on the verify flag.
    connect(verify_, &QCheckBox::toggled, this, [this](bool on) {
        session_.setVerify(on);
        host_.setVerifyAfterWrite(on);
        progressBar_->setRange(0, link::gaugeMaximum(session_.mode(), on));
    });
    connect(&document_, &Document::languageChanged, this, &ProgrammingDialog::applyLanguage);
    // The built-in texts until the first language is applied.
    closeButton_->setText(packText(words::LanguagePack::builtin(), 2));
    verify_->setText(packText(words::LanguagePack::builtin(), model::TextId::VerifyAfterWriting));
}

ProgrammingDialog::~ProgrammingDialog() = default;

link::RunOutcome ProgrammingDialog::prepare(link::RunMode mode,
                                            const link::SessionOptions& options) {
    // Clears a red failure gauge left over from an earlier showing.
    showGaugeFailed(nullptr);
    progressBar_->setRange(0, link::gaugeMaximum(mode, options.verify));
    progressBar_->setValue(0);
    // Drops the description of the previous run's outcome, so a screen reader does not speak an
    // outdated result.
    startButton_->setAccessibleDescription({});
    portPath_ = options.portPath;
    fastLink_ = options.pacing == link::Pacing::Fast;
    fleet_->setVisible(mode == link::RunMode::Write);
    verify_->setVisible(mode == link::RunMode::Write);
    {
        // The blocker keeps the toggled handler from running, so setting the box from the options
        // neither writes the value back to the host nor resizes the gauge a second time.
        const QSignalBlocker quiet(verify_);
        verify_->setChecked(options.verify);
    }
    fleet_->restart(document_.codeplug());
    // A log that cannot be written is then warned about once for each prepare.
    logWarned_ = false;
    // With no channel in the active band the session sets VFO/MR and MR freq./MR CH: the
    // option pages show them.
    const model::RadioSettings before = document_.settings();
    link::RunOutcome outcome = session_.open(mode, options);
    // Only when open actually changed the settings are the pages told that the document was
    // replaced.
    if (document_.settings() != before) {
        document_.notifyReplaced();
    }
    // Names the gauge and sets the pacing line for the new mode before the dialog is shown.
    showPhase(false);
    return outcome;
}

void ProgrammingDialog::setBanner(const QString& bannerText) {
    status_->setText(bannerText);
}

QString ProgrammingDialog::statusText() const {
    return status_->text();
}

QString ProgrammingDialog::pacingText() const {
    return pacing_->text();
}

void ProgrammingDialog::applyLanguage() {
    closeButton_->setText(packText(document_.pack(), 2));
    verify_->setText(packText(document_.pack(), model::TextId::VerifyAfterWriting));
    fleet_->applyLanguage(document_.pack());
}

void ProgrammingDialog::showEvent(QShowEvent* event) {
    // A write has room for the fleet mode's panel and the check box.
    if (!fleet_->isHidden()) {
        // Adds the panel's height, the check box's height and one more row spacing to the base
        // height.
        setFixedHeight(kHeight + fleet_->sizeHint().height() + verify_->sizeHint().height() +
                       kSpacing);
    }
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the dialog on the primary screen's available area; with no primary screen, it
        // stays where it was placed.
        move(screen->availableGeometry().center() - rect().center());
    }
    startButton_->setFocus();
    host_.closeOverlayEditors();
}

void ProgrammingDialog::showProgress(int value, int maximum) {
    // The session may report a maximum different from the one prepare set; the range follows it.
    progressBar_->setMaximum(maximum);
    // showPhase runs only when the phase changes, not on every progress step, so the gauge's name
    // and the pacing line stay the same within a phase.
    if (const bool verifying = link::showsVerifyingRead(value, maximum);
        verifying != verifyingShown_) {
        showPhase(verifying);
    }
    // The gauge tells a listening screen reader each new value itself.
    progressBar_->setValue(std::clamp(value, progressBar_->minimum(), progressBar_->maximum()));
}

void ProgrammingDialog::showPhase(bool verifying) {
    const words::LanguagePack& pack = document_.pack();
    verifyingShown_ = verifying;
    // The gauge is named by the run it shows.
    progressBar_->setAccessibleName(
        packText(pack, verifying ? model::TextId::VerifyProgress : progressName(session_.mode())));
    // The verifying read has its own line; otherwise the line gives the pacing that prepare
    // recorded in fastLink_.
    pacing_->setText(packText(pack, verifying   ? model::TextId::VerifyingLine
                                    : fastLink_ ? model::TextId::FastLink
                                                : model::TextId::StandardLink));
}

void ProgrammingDialog::showGaugeFailed(const link::RunOutcome* failure) {
    // A null failure restores the plain gauge; otherwise the gauge shows the failure text in white
    // on a red chunk and is filled to its maximum.
    progressBar_->setTextVisible(failure != nullptr);
    if (failure == nullptr) {
        progressBar_->setStyleSheet({});
        return;
    }
    progressBar_->setFormat(
        packText(document_.pack(), failureGaugeText(session_.mode(), *failure)));
    progressBar_->setStyleSheet(
        QStringLiteral("QProgressBar { color: white; }"
                       "QProgressBar::chunk { background: #b71c1c; }"));
    progressBar_->setValue(progressBar_->maximum());
}

void ProgrammingDialog::stopForExit() {
    // Only sets the flag: the session reads it through the stop request set in the constructor,
    // and startRun checks it once the run has returned.
    exitRequested_ = true;
}

void ProgrammingDialog::startRun() {
    // Ignores a press when no session is open or when a run is already in progress.
    if (!session_.isOpen() || running_) {
        return;
    }
    const bool writing = session_.mode() == link::RunMode::Write;
    const bool reading = session_.mode() == link::RunMode::Read;
    std::optional<fleet::RadioIdentity> identity;
    if (writing && fleet_->isOn()) {
        identity = fleet_->nextIdentity();
        // In fleet mode, with no next identity left, nothing runs.
        if (!identity) {
            return;
        }
    }
    // In fleet mode the radio gets its own ID; the document keeps its own.
    session_.setWriteAdjustment({});
    if (identity) {
        session_.setWriteAdjustment(
            [radio = *identity](model::Codeplug& copy) { fleet::giveIdentity(copy, radio); });
    }
    // Disabled before the port reset, so the run cannot be started twice while it waits.
    running_ = true;
    startButton_->setEnabled(false);
    verify_->setEnabled(false);
    showGaugeFailed(nullptr);
    // With no trace path, or a file that fails to open, the stream tests false: the session gets
    // no trace and the log records an empty trace path.
    const QString tracePath = lastRunTracePath();
    std::ofstream traceFile;
    if (!tracePath.isEmpty()) {
        traceFile.open(places::localPath(tracePath), std::ios::trunc);
    }
    link::LinkTrace trace(traceFile);
    session_.setTrace(traceFile ? &trace : nullptr);
    const QDateTime startedAt = QDateTime::currentDateTime();
    QElapsedTimer elapsed;
    elapsed.start();
    link::RunOutcome outcome =
        session_.run([this](int value, int maximum) { showProgress(value, maximum); });
    // The trace is detached before trace and traceFile go out of scope at the end of this
    // function.
    session_.setTrace(nullptr);
    showPhase(false);
    startButton_->setEnabled(true);
    verify_->setEnabled(true);
    running_ = false;
    // A log warning joins the outcome's warnings, so it appears in the failure detail or in
    // reportWarnings.
    if (auto warning = keepInLog(outcome, {startedAt,
                                           portPath_,
                                           {},
                                           ownIdOfRadio(identity, outcome),
                                           elapsed.elapsed(),
                                           traceFile ? tracePath.toStdString() : std::string()});
        !warning.empty()) {
        outcome.warnings.push_back(std::move(warning));
    }
    // A run stopped for exit is still logged, but nothing is announced or reported.
    if (exitRequested_) {
        emit runStoppedForExit();
        return;
    }
    if (identity) {
        // The fleet panel learns the result together with the start button's caption stripped of
        // its accelerator.
        fleet_->radioDone(outcome.ok(), withoutAccelerator(startButton_->text()));
    }
    announceOutcome(outcome.ok());
    if (!outcome.ok()) {
        showGaugeFailed(&outcome);
        if (reading) {
            // The band ranges read before the failure were kept.
            document_.notifyBandsChanged();
        }
        // A write the radio does not hold goes out through a signal; every other failure is
        // reported here, with the trace path only when the file was opened.
        if (outcome.failure == link::RunFailure::NotVerified) {
            emit writeNotVerified(outcome);
        } else {
            reportFailure(outcome, traceFile ? tracePath : QString());
        }
        return;
    }
    if (reading) {
        // The read replaced the whole codeplug: every page shows it.
        document_.notifyReplaced();
    }
    emit runSucceeded(session_.mode(), elapsed.elapsed(), outcome);
    reportWarnings(outcome);
}

std::string ProgrammingDialog::ownIdOfRadio(const std::optional<fleet::RadioIdentity>& identity,
                                            const link::RunOutcome& outcome) const {
    // A fleet identity wins. Otherwise a write gives the document's own ID, as do a read or a
    // comparison that ended well, since the document then holds the radio's codeplug; a failed
    // read or comparison gives an empty string.
    if (identity) {
        return identity->ownId;
    }
    // A write gave the radio the document's; a whole read brought the radio's.
    return session_.mode() == link::RunMode::Write || outcome.ok()
               ? fleet::ownIdOf(document_.codeplug())
               : std::string();
}

model::Message ProgrammingDialog::keepInLog(const link::RunOutcome& outcome,
                                            logbook::RunFacts facts) {
    // A read goes into the window, not into a file.
    if (session_.mode() != link::RunMode::Read) {
        // facts arrives by value, so the document's file can be added for a write or a comparison
        // and left out for a read.
        facts.codeplugFile = host_.documentOrigin().file().toStdString();
    }
    const model::Message warning =
        logbook::ProgrammingLog().append(logbook::recordOfRun(session_.mode(), outcome, facts));
    // std::exchange sets logWarned_ and returns its earlier value: the first failing append in a
    // showing returns its warning, and later ones return an empty message.
    if (warning.empty() || std::exchange(logWarned_, true)) {
        return {};
    }
    return warning;
}

void ProgrammingDialog::announceOutcome(bool succeeded) {
    // The caption is chosen by mode and result, then spoken through the start button's description
    // once the focus moves to it.
    const int text = outcomeText(session_.mode(), succeeded);
    // The start button takes the keys again and says how the run ended: a screen reader
    // speaks its caption and this description as the focus arrives on it.
    startButton_->setAccessibleDescription(packText(document_.pack(), text));
    startButton_->setFocus(Qt::OtherFocusReason);
}

// The first line says what failed, the next what the radio holds now, then the run's
// warnings and where its trace is.
void ProgrammingDialog::reportFailure(const link::RunOutcome& outcome, const QString& tracePath) {
    const words::LanguagePack& pack = document_.pack();
    QStringList detail;
    if (outcome.failure != link::RunFailure::NotForThisRadio) {
        detail.append(messageText(outcome.description, pack));
    }
    if (outcome.radioHoldsMix) {
        detail.append(packText(pack, model::TextId::RadioHoldsMix));
    }
    for (const model::Message& warning : outcome.warnings) {
        detail.append(messageText(warning, pack));
    }
    if (!tracePath.isEmpty()) {
        detail.append(messageText({model::TextId::TraceKeptAt, {tracePath.toStdString()}}, pack));
    }
    if (outcome.failure == link::RunFailure::NotForThisRadio) {
        // Not a failure of the link: the radio answered, and cannot take this codeplug.
        host_.message().showMessage(warningCaption(pack), messageText(outcome.description, pack),
                                    editor::PendingCommand::MessageOnly,
                                    detail.join(QLatin1Char('\n')));
        return;
    }
    host_.message().showWarning(model::TextId::LinkErrorText, detail.join(QLatin1Char('\n')));
}

// A run that ended well may still have something to say: a radio that reports no bands.
void ProgrammingDialog::reportWarnings(const link::RunOutcome& outcome) {
    // Nothing is shown when the run brought no warnings.
    const words::LanguagePack& pack = document_.pack();
    QStringList warnings;
    for (const model::Message& warning : outcome.warnings) {
        warnings.append(messageText(warning, pack));
    }
    if (!warnings.isEmpty()) {
        host_.message().showMessage(warningCaption(pack), warnings.join(QLatin1Char('\n')),
                                    editor::PendingCommand::MessageOnly);
    }
}

// While a run is in progress every close request is ignored; otherwise the dialog finishes first
// and the session's port is closed after it.
void ProgrammingDialog::done(int result) {
    if (running_) {
        return;
    }
    QDialog::done(result);
    session_.close();
}

}  // namespace hm3300::app

#include "app/radio/programming_dialog.h"

#include <QCheckBox>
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

#include "app/dialogs/confirm_dialog.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "app/shell/command_host.h"
#include "link/link_trace.h"
#include "model/language_pack.h"
#include "model/text_ids.h"
#include "places/local_path.h"
#include "places/user_folders.h"

namespace hm3300::app {

namespace {

constexpr int kWidth = 380;

// Where the trace of the last run is kept for a bug report; empty when the user's cache
// folder cannot be made.
QString lastRunTracePath() {
    const QString folder = places::userFolder(places::UserFolder::Cache);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return {};
    }
    return folder + QStringLiteral("/last-run.trace");
}

// What a screen reader calls the gauge during a run in `mode`.
int progressName(link::RunMode mode) {
    switch (mode) {
        case link::RunMode::Read:
            return model::TextId::ReadProgress;
        case link::RunMode::Write:
            return model::TextId::WriteProgress;
        case link::RunMode::Compare:
            break;
    }
    return model::TextId::CompareProgress;
}

// What the gauge says after a run that failed.
int failureGaugeText(link::RunMode mode, const link::RunOutcome& outcome) {
    if (outcome.failure == link::RunFailure::NotVerified) {
        return model::TextId::NotVerifiedGauge;
    }
    switch (mode) {
        case link::RunMode::Read:
            return model::TextId::ReadFailedGauge;
        case link::RunMode::Write:
            return model::TextId::WriteFailedGauge;
        case link::RunMode::Compare:
            break;
    }
    return model::TextId::CompareFailedGauge;
}

// How a run in `mode` ended, as the start button tells a screen reader.
int outcomeText(link::RunMode mode, bool succeeded) {
    switch (mode) {
        case link::RunMode::Read:
            return succeeded ? model::TextId::ReadFinished : model::TextId::ReadFailed;
        case link::RunMode::Write:
            return succeeded ? model::TextId::WriteFinished : model::TextId::WriteFailed;
        case link::RunMode::Compare:
            break;
    }
    return succeeded ? model::TextId::CompareFinished : model::TextId::CompareFailed;
}

}  // namespace

ProgrammingDialog::ProgrammingDialog(CommandHost& host, Document& document)
    : QDialog(host.dialogParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      host_(host),
      document_(document),
      session_(ports_, waiter_, document_.codeplug(), document_.texts()),
      progressBar_(new QProgressBar),
      verify_(new QCheckBox),
      startButton_(new QPushButton),
      closeButton_(new QPushButton),
      pacing_(new QLabel),
      status_(new QLabel) {
    setObjectName(QStringLiteral("ProgrammingDialog"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, link::gaugeMaximum(link::RunMode::Read));
    progressBar_->setValue(0);
    startButton_->setObjectName(QStringLiteral("startButton"));
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* button : {startButton_, closeButton_}) {
        button->setFixedSize(90, 28);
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
    body->setContentsMargins(24, 20, 24, 16);
    body->setSpacing(12);
    body->addStretch();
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

    session_.setStopRequest([this] { return exitRequested_; });
    connect(startButton_, &QPushButton::clicked, this, &ProgrammingDialog::startRun);
    connect(closeButton_, &QPushButton::clicked, this, &ProgrammingDialog::close);
    connect(verify_, &QCheckBox::toggled, this, [this](bool on) {
        session_.setVerify(on);
        host_.setVerifyAfterWrite(on);
        progressBar_->setRange(0, link::gaugeMaximum(session_.mode(), on));
    });
    connect(&document_, &Document::languageChanged, this, &ProgrammingDialog::applyLanguage);
    // The built-in texts until the first language is applied.
    closeButton_->setText(packText(model::LanguagePack::builtin(), 2));
    verify_->setText(packText(model::LanguagePack::builtin(), model::TextId::VerifyAfterWriting));
}

ProgrammingDialog::~ProgrammingDialog() = default;

link::RunOutcome ProgrammingDialog::prepare(link::RunMode mode,
                                            const link::SessionOptions& options) {
    showGaugeFailed(nullptr);
    progressBar_->setRange(0, link::gaugeMaximum(mode, options.verify));
    progressBar_->setValue(0);
    startButton_->setAccessibleDescription({});
    fastLink_ = options.pacing == link::Pacing::Fast;
    verify_->setVisible(mode == link::RunMode::Write);
    {
        const QSignalBlocker quiet(verify_);
        verify_->setChecked(options.verify);
    }
    // With no channel in the active band the session sets VFO/MR and MR freq./MR CH: the
    // option pages show them.
    const model::RadioSettings before = document_.settings();
    link::RunOutcome outcome = session_.open(mode, options);
    if (document_.settings() != before) {
        document_.notifyReplaced();
    }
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
}

void ProgrammingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    startButton_->setFocus();
    host_.closeOverlayEditors();
}

void ProgrammingDialog::showProgress(int value, int maximum) {
    progressBar_->setMaximum(maximum);
    if (session_.verifying() != verifyingShown_) {
        showPhase(session_.verifying());
    }
    // The gauge tells a listening screen reader each new value itself.
    progressBar_->setValue(std::clamp(value, progressBar_->minimum(), progressBar_->maximum()));
}

void ProgrammingDialog::showPhase(bool verifying) {
    const model::LanguagePack& pack = document_.pack();
    verifyingShown_ = verifying;
    // The gauge is named by the run it shows.
    progressBar_->setAccessibleName(
        packText(pack, verifying ? model::TextId::VerifyProgress : progressName(session_.mode())));
    pacing_->setText(packText(pack, verifying   ? model::TextId::VerifyingLine
                                    : fastLink_ ? model::TextId::FastLink
                                                : model::TextId::StandardLink));
}

void ProgrammingDialog::showGaugeFailed(const link::RunOutcome* failure) {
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
    exitRequested_ = true;
}

void ProgrammingDialog::startRun() {
    if (!session_.isOpen() || running_) {
        return;
    }
    // Disabled before the port reset, so the run cannot be started twice while it waits.
    running_ = true;
    startButton_->setEnabled(false);
    verify_->setEnabled(false);
    showGaugeFailed(nullptr);
    const QString tracePath = lastRunTracePath();
    std::ofstream traceFile;
    if (!tracePath.isEmpty()) {
        traceFile.open(places::localPath(tracePath), std::ios::trunc);
    }
    link::LinkTrace trace(traceFile);
    session_.setTrace(traceFile ? &trace : nullptr);
    QElapsedTimer elapsed;
    elapsed.start();
    const link::RunOutcome outcome =
        session_.run([this](int value, int maximum) { showProgress(value, maximum); });
    session_.setTrace(nullptr);
    showPhase(false);
    startButton_->setEnabled(true);
    verify_->setEnabled(true);
    running_ = false;
    if (exitRequested_) {
        emit runStoppedForExit();
        return;
    }
    announceOutcome(outcome.ok());
    if (!outcome.ok()) {
        showGaugeFailed(&outcome);
        if (session_.mode() == link::RunMode::Read) {
            // The band ranges read before the failure were kept.
            document_.notifyBandsChanged();
        }
        if (outcome.failure == link::RunFailure::NotVerified) {
            emit writeNotVerified(outcome);
        } else {
            reportFailure(outcome, traceFile ? tracePath : QString());
        }
        return;
    }
    if (session_.mode() == link::RunMode::Read) {
        // The read replaced the whole codeplug: every page shows it.
        document_.notifyReplaced();
    }
    emit runSucceeded(session_.mode(), elapsed.elapsed(), outcome);
    reportWarnings(outcome);
}

void ProgrammingDialog::announceOutcome(bool succeeded) {
    const int text = outcomeText(session_.mode(), succeeded);
    // The start button takes the keys again and says how the run ended: a screen reader
    // speaks its caption and this description as the focus arrives on it.
    startButton_->setAccessibleDescription(packText(document_.pack(), text));
    startButton_->setFocus(Qt::OtherFocusReason);
}

// The first line says what failed, the next what the radio holds now, then the run's
// warnings and where its trace is.
void ProgrammingDialog::reportFailure(const link::RunOutcome& outcome, const QString& tracePath) {
    const model::LanguagePack& pack = document_.pack();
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
    const model::LanguagePack& pack = document_.pack();
    QStringList warnings;
    for (const model::Message& warning : outcome.warnings) {
        warnings.append(messageText(warning, pack));
    }
    if (!warnings.isEmpty()) {
        host_.message().showMessage(warningCaption(pack), warnings.join(QLatin1Char('\n')),
                                    editor::PendingCommand::MessageOnly);
    }
}

void ProgrammingDialog::done(int result) {
    if (running_) {
        return;
    }
    QDialog::done(result);
    session_.close();
}

}  // namespace hm3300::app

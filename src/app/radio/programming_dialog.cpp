#include "app/radio/programming_dialog.h"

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
#include "model/text_ids.h"
#include "places/local_path.h"
#include "places/user_folders.h"
#include "words/language_pack.h"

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

}  // namespace

ProgrammingDialog::ProgrammingDialog(CommandHost& host, Document& document)
    : QDialog(host.dialogParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      host_(host),
      document_(document),
      session_(ports_, waiter_, document_.codeplug()),
      progressBar_(new QProgressBar),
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
    body->setSpacing(16);
    body->addStretch();
    body->addWidget(pacing_);
    body->addWidget(progressBar_);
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
    connect(&document_, &Document::languageChanged, this, &ProgrammingDialog::applyLanguage);
    // The built-in text until the first language is applied.
    closeButton_->setText(packText(words::LanguagePack::builtin(), 2));
}

ProgrammingDialog::~ProgrammingDialog() = default;

link::RunOutcome ProgrammingDialog::prepare(link::RunMode mode,
                                            const link::SessionOptions& options) {
    progressBar_->setRange(0, link::gaugeMaximum(mode));
    showGaugeFailed(false);
    progressBar_->setValue(0);
    startButton_->setAccessibleDescription({});
    // The gauge is named by the run it shows.
    progressBar_->setAccessibleName(packText(document_.pack(), mode == link::RunMode::Read
                                                                   ? model::TextId::ReadProgress
                                                                   : model::TextId::WriteProgress));
    pacing_->setText(packText(document_.pack(), options.pacing == link::Pacing::Fast
                                                    ? model::TextId::FastLink
                                                    : model::TextId::StandardLink));
    // With no channel in the active band the session sets VFO/MR and MR freq./MR CH: the
    // option pages show them.
    const model::RadioSettings before = document_.settings();
    link::RunOutcome outcome = session_.open(mode, options);
    if (document_.settings() != before) {
        document_.notifyReplaced();
    }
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
}

void ProgrammingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    startButton_->setFocus();
    host_.closeOverlayEditors();
}

void ProgrammingDialog::showProgress(int value) {
    // The gauge tells a listening screen reader each new value itself.
    progressBar_->setValue(std::clamp(value, progressBar_->minimum(), progressBar_->maximum()));
}

void ProgrammingDialog::showGaugeFailed(bool failed) {
    progressBar_->setTextVisible(failed);
    if (!failed) {
        progressBar_->setStyleSheet({});
        return;
    }
    const bool writing = session_.mode() == link::RunMode::Write;
    progressBar_->setFormat(packText(document_.pack(), writing ? model::TextId::WriteFailedGauge
                                                               : model::TextId::ReadFailedGauge));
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
    showGaugeFailed(false);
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
        session_.run([this](int value, int /*maximum*/) { showProgress(value); });
    session_.setTrace(nullptr);
    startButton_->setEnabled(true);
    running_ = false;
    if (exitRequested_) {
        emit runStoppedForExit();
        return;
    }
    announceOutcome(outcome.ok());
    if (!outcome.ok()) {
        showGaugeFailed(true);
        if (session_.mode() == link::RunMode::Read) {
            // The band ranges read before the failure were kept.
            document_.notifyBandsChanged();
        }
        reportFailure(outcome, traceFile ? tracePath : QString());
        return;
    }
    if (session_.mode() == link::RunMode::Read) {
        // The read replaced the whole codeplug: every page shows it.
        document_.notifyReplaced();
    }
    emit runSucceeded(session_.mode(), elapsed.elapsed());
    reportWarnings(outcome);
}

void ProgrammingDialog::announceOutcome(bool succeeded) {
    const bool read = session_.mode() == link::RunMode::Read;
    const int text = succeeded ? (read ? model::TextId::ReadFinished : model::TextId::WriteFinished)
                               : (read ? model::TextId::ReadFailed : model::TextId::WriteFailed);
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

void ProgrammingDialog::done(int result) {
    if (running_) {
        return;
    }
    QDialog::done(result);
    session_.close();
}

}  // namespace hm3300::app

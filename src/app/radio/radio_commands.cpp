/*
 * Carries out the radio commands. Each entry point finishes the channel edit, then
 * startProgramming asks the one ProgrammingDialog, made in the constructor and kept for every run,
 * to prepare the run and shows it modally. A refused preparation goes to reportRefusal instead.
 * The dialog's runSucceeded and writeNotVerified signals come back through the constructor's
 * connections, which mark the document saved, write the status bar summary and open the
 * differences window. The write problems and differences dialogs are made on first use and reused
 * afterwards.
 */
#include "app/radio/radio_commands.h"

#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QTime>

#include "app/dialogs/confirm_dialog.h"
#include "app/dialogs/differences_dialog.h"
#include "app/document/document.h"
#include "app/files/file_commands.h"
#include "app/language/pack_text.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/write_problems_dialog.h"
#include "app/shell/command_host.h"
#include "app/shell/document_origin.h"
#include "app/shell/main_menu.h"
#include "model/text_ids.h"
#include "places/backups.h"

namespace hm3300::app {

namespace {

// Seconds as a person reads a run's duration: one decimal under 10 s ("7.3"), whole
// seconds from there on ("22").
QString durationText(qint64 milliseconds) {
    // Rounding to tenths first decides the form: 9,949 ms gives 99 tenths and "9.9", while 9,960
    // ms gives 100 tenths and so goes to whole seconds, "10", rather than "10.0".
    const qint64 tenths = (milliseconds + 50) / 100;
    if (tenths < 100) {
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    }
    // Half a second rounds up: 22,500 ms gives (22,500 + 500) / 1000 = 23.
    return QString::number((milliseconds + 500) / 1000);
}

}  // namespace

RadioCommands::RadioCommands(CommandHost& host, Document& document, FileCommands& files,
                             const MainMenu& menu, QObject* parent)
    : QObject(parent),
      host_(host),
      document_(document),
      files_(files),
      menu_(menu),
      dialog_(new ProgrammingDialog(host, document)) {
    // What was just read from or written to the radio counts as saved.
    connect(dialog_, &ProgrammingDialog::runSucceeded, this,
            [this](link::RunMode mode, qint64 milliseconds, const link::RunOutcome& outcome) {
                // A comparison leaves the codeplug as it is, so it is not marked saved and has no
                // read origin to show.
                if (mode == link::RunMode::Compare) {
                    showRunSummary(mode, milliseconds, outcome);
                    showRadioDifferences(mode, outcome);
                    return;
                }
                document_.markSaved();
                // Only a read records where the codeplug came from: the session's port path and
                // the current time.
                if (mode == link::RunMode::Read) {
                    host_.documentOrigin().showRead(
                        QString::fromStdString(host_.sessionOptions().portPath),
                        QTime::currentTime());
                }
                // After a read the summary also saves a backup of the codeplug just read, through
                // keepReadBackup.
                showRunSummary(mode, milliseconds, outcome);
            });
    connect(dialog_, &ProgrammingDialog::writeNotVerified, this,
            [this](const link::RunOutcome& outcome) {
                // A write the radio does not hold as written is shown with the write's captions: a
                // warning title and the written and radio columns.
                showRadioDifferences(link::RunMode::Write, outcome);
            });
}

void RadioCommands::readFromRadio() {
    // The || short-circuits: the question about unsaved changes is asked only once the channel
    // edit could be finished, and a false answer from either stops the read before the dialog is
    // prepared.
    if (!host_.finishChannelEdit() || !files_.askToSaveChanges()) {
        return;
    }
    startProgramming(link::RunMode::Read, *menu_.read, menu_.readButton->text());
}

void RadioCommands::writeToRadio() {
    // Write and compare do not ask about unsaved changes.
    if (!host_.finishChannelEdit()) {
        return;
    }
    startProgramming(link::RunMode::Write, *menu_.write, menu_.writeButton->text());
}

void RadioCommands::compareWithRadio() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    // The start caption for Compare comes from the pack, not from a tool button as for Read and
    // Write.
    startProgramming(link::RunMode::Compare, *menu_.compareWithRadio,
                     packText(document_.pack(), model::TextId::CompareButton));
}

void RadioCommands::startProgramming(link::RunMode mode, const QAction& item,
                                     const QString& startCaption) {
    // prepare checks the run for the mode with the current session options; a failed outcome means
    // the dialog is not shown and finishStep is not reached.
    if (const link::RunOutcome outcome = dialog_->prepare(mode, host_.sessionOptions());
        !outcome.ok()) {
        reportRefusal(outcome);
        return;
    }
    // The one dialog is retitled for each run from the menu item's text, so it reads as Read,
    // Write or Compare in the current language.
    dialog_->setWindowTitle(withoutAccelerator(item.text()));
    dialog_->startButton()->setText(startCaption);
    dialog_->setBanner(host_.bannerText());
    dialog_->setFixedHeight(ProgrammingDialog::kHeight);
    // exec blocks until the dialog is closed; the success and not-verified signals are handled by
    // the constructor's connections.
    dialog_->exec();
    // Preparing the run may have set the working mode; that is a change of its own.
    document_.finishStep();
}

void RadioCommands::reportRefusal(const link::RunOutcome& outcome) {
    // NotWritable is the only failure shown as a list of problems; every other failure is a
    // warning with the outcome's description in the pack's language.
    if (outcome.failure == link::RunFailure::NotWritable) {
        showWriteProblems(outcome.problems);
    } else {
        host_.message().showWarning(model::TextId::PortErrorText,
                                    messageText(outcome.description, document_.pack()));
    }
}

void RadioCommands::showWriteProblems(std::vector<codec::WriteProblem> problems) {
    // Made once on the host's dialog parent and reused, so each later refusal refills the same
    // window.
    if (writeProblems_ == nullptr) {
        writeProblems_ = new WriteProblemsDialog(host_.dialogParent());
    }
    // The callbacks reach back into the host: one names each problem's field, the other shows its
    // channel or option after a double-click.
    writeProblems_->showProblems(
        std::move(problems), document_.pack(),
        [this](const codec::WriteProblem& problem) { return host_.fieldCaption(problem); },
        [this](const codec::WriteProblem& problem) { host_.showProblemPlace(problem); });
}

// "Read 12 channels from /dev/ttyUSB0 in 22 s", "... in 7.3 s": what was done stays in the
// status bar.
void RadioCommands::showRunSummary(link::RunMode mode, qint64 milliseconds,
                                   const link::RunOutcome& outcome) {
    const std::string port = host_.sessionOptions().portPath;
    const std::string duration = durationText(milliseconds).toStdString();
    // A comparison reports how many differences were found, not the channel count.
    if (mode == link::RunMode::Compare) {
        host_.showStatus(messageText({model::TextId::ComparedSummary,
                                      {port, duration, std::to_string(outcome.differences.size())}},
                                     document_.pack()));
        return;
    }
    // For a read this counts the codeplug just read in; for a write, the codeplug that was sent.
    const int channels = document_.codeplug().channels.channelCount();
    // A read gives ReadSummary; a write gives WriteVerifiedSummary when the outcome says verified,
    // WriteSummary otherwise.
    const int textId = mode == link::RunMode::Read ? model::TextId::ReadSummary
                       : outcome.verified          ? model::TextId::WriteVerifiedSummary
                                                   : model::TextId::WriteSummary;
    QString summary =
        messageText({textId, {std::to_string(channels), port, duration}}, document_.pack());
    if (mode == link::RunMode::Read) {
        // Every successful read appends the backup's result after "; ", whether the backup was
        // saved or failed.
        summary += QStringLiteral("; ") + keepReadBackup();
    }
    host_.showStatus(summary);
}

// A comparison lists what a write would change, or says there is nothing; a write the radio
// does not hold as written is a warning, with the run's own warnings under its headline.
void RadioCommands::showRadioDifferences(link::RunMode mode, const link::RunOutcome& outcome) {
    // Created on first use with the host and reused for every later comparison or unverified
    // write.
    if (differences_ == nullptr) {
        differences_ = new DifferencesDialog(host_);
    }
    const words::LanguagePack& pack = document_.pack();
    DifferencesDialog::Captions captions;
    if (mode == link::RunMode::Write) {
        // The headline starts with the run's description and puts each warning on a line of its
        // own below it.
        QStringList headline{messageText(outcome.description, pack)};
        for (const model::Message& warning : outcome.warnings) {
            headline.append(messageText(warning, pack));
        }
        captions = {warningCaption(pack), headline.join(QLatin1Char('\n')),
                    packText(pack, model::TextId::WrittenColumn),
                    packText(pack, model::TextId::RadioColumn)};
    } else {
        // Zero differences gives the sentence that the radio holds the codeplug; otherwise the
        // count goes into RadioDiffers, e.g. "4" for four differences.
        const std::size_t count = outcome.differences.size();
        captions = {captionText(pack, model::TextId::DifferencesTitle),
                    count == 0
                        ? packText(pack, model::TextId::RadioHoldsCodeplug)
                        : messageText({model::TextId::RadioDiffers, {std::to_string(count)}}, pack),
                    packText(pack, model::TextId::CodeplugColumn),
                    packText(pack, model::TextId::RadioColumn)};
    }
    // The place double-clicked is shown in the window, once the programming dialog is closed.
    differences_->showDifferences(outcome.differences, captions, pack,
                                  [this] { dialog_->close(); });
}

// The backup is stamped with the current date and time; on success the status text gives its path
// with the platform's separators, on failure the reason from the backup result.
QString RadioCommands::keepReadBackup() {
    const places::BackupResult backup =
        places::saveBackup(document_.codeplug(), document_.pack(), QDateTime::currentDateTime());
    const words::LanguagePack& pack = document_.pack();
    return backup.ok() ? packText(pack, model::TextId::BackupSaved) + QLatin1Char(' ') +
                             QDir::toNativeSeparators(backup.path)
                       : packText(pack, model::TextId::BackupFailed) + QLatin1Char(' ') +
                             messageText(backup.error, pack);
}

}  // namespace hm3300::app

/*
 * Keeps the state of fleet programming: the next own ID, counts of radios written and failed, and
 * the latest prompt, held as a message so another language can say it again. The dialog calls
 * restart when it opens, nextIdentity before each write and radioDone after it; radioDone advances
 * the ID through OwnIdSequence or clears it when the sequence ends. showState redraws the count
 * and prompt from that state and the current pack, and blanks both while the mode is off.
 */
#include "app/radio/fleet_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "app/language/pack_text.h"
#include "app/widgets/filtered_line_edit.h"
#include "fleet/own_id_sequence.h"
#include "model/text_ids.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

namespace TextId = model::TextId;

// Decimal digits, as many as an own ID may have; Enter does nothing.
const editor::TextFieldRule kOwnIdRule{model::TextCharset::Digits, fleet::kMaxOwnIdDigits,
                                       editor::EnterKey::Drop};

// A field counts as holding an own ID only if OwnIdSequence accepts it as a start; the error
// message is discarded.
std::optional<fleet::OwnIdSequence> sequenceFrom(const QString& text) {
    model::Message error;
    return fleet::OwnIdSequence::startingAt(text.toStdString(), error);
}

}  // namespace

FleetPanel::FleetPanel(QWidget* parent)
    : QWidget(parent),
      pack_(&words::LanguagePack::builtin()),
      severalRadios_(new QCheckBox),
      nextOwnIdLabel_(new QLabel),
      nextOwnId_(new FilteredLineEdit(kOwnIdRule)),
      pttIdFollows_(new QCheckBox),
      countLabel_(new QLabel),
      promptLabel_(new QLabel) {
    setObjectName(QStringLiteral("fleetPanel"));
    severalRadios_->setObjectName(QStringLiteral("severalRadios"));
    nextOwnId_->setObjectName(QStringLiteral("nextOwnId"));
    pttIdFollows_->setObjectName(QStringLiteral("pttIdFollowsOwnId"));
    countLabel_->setObjectName(QStringLiteral("fleetCount"));
    promptLabel_->setObjectName(QStringLiteral("fleetPrompt"));
    promptLabel_->setWordWrap(true);
    // Room for the longest prompt, so the dialog need not grow while it is open.
    promptLabel_->setMinimumHeight(3 * promptLabel_->fontMetrics().lineSpacing());
    promptLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nextOwnIdLabel_->setBuddy(nextOwnId_);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(severalRadios_, 0, 0, 1, 2);
    layout->addWidget(nextOwnIdLabel_, 1, 0);
    layout->addWidget(nextOwnId_, 1, 1);
    layout->addWidget(pttIdFollows_, 2, 0, 1, 2);
    layout->addWidget(countLabel_, 3, 0, 1, 2);
    layout->addWidget(promptLabel_, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(severalRadios_, &QCheckBox::toggled, this, &FleetPanel::showState);
    // The texts come from the built-in pack until the dialog supplies another; pack_ is set before
    // showState reads it.
    applyLanguage(*pack_);
}

void FleetPanel::restart(const model::Codeplug& document) {
    // Counts and prompt reset on each restart, but a non-empty ID field keeps what the operator or
    // the last run left there.
    written_ = 0;
    failed_ = 0;
    prompt_ = {};
    const QString documentId = QString::fromStdString(fleet::ownIdOf(document));
    // Only a document ID that itself starts a sequence is copied, so the field never takes a value
    // nextIdentity would refuse.
    if (nextOwnId_->text().isEmpty() && sequenceFrom(documentId)) {
        nextOwnId_->setText(documentId);
    }
    showState();
}

void FleetPanel::applyLanguage(const words::LanguagePack& pack) {
    pack_ = &pack;
    severalRadios_->setText(packText(pack, TextId::ProgramSeveral));
    nextOwnIdLabel_->setText(packText(pack, TextId::NextOwnId));
    pttIdFollows_->setText(packText(pack, TextId::PttIdFollowsOwnId));
    showState();
}

bool FleetPanel::isOn() const {
    return severalRadios_->isChecked();
}

std::optional<fleet::RadioIdentity> FleetPanel::nextIdentity() {
    if (!sequenceFrom(nextOwnId_->text())) {
        prompt(model::Message(TextId::EnterNextOwnId));
        nextOwnId_->setFocus();
        return std::nullopt;
    }
    return fleet::RadioIdentity{nextOwnId_->text().toStdString(), pttIdFollows_->isChecked()};
}

void FleetPanel::radioDone(bool written, const QString& startCaption) {
    // The ID is read before it advances, so the prompts name the radio just handled.
    const std::string ownId = nextOwnId_->text().toStdString();
    const std::string start = startCaption.toStdString();
    if (!written) {
        ++failed_;
        prompt({TextId::RetryOrNextRadio, {ownId, start}});
        return;
    }
    ++written_;
    // at(1) gives the ID after the field's when the sequence has one; otherwise the field is
    // cleared and the prompt names the last ID with its digit count.
    if (const auto next = sequenceFrom(nextOwnId_->text())->at(1)) {
        nextOwnId_->setText(QString::fromStdString(*next));
        prompt({TextId::ConnectNextRadio, {start}});
    } else {
        nextOwnId_->clear();
        prompt({TextId::LastOwnIdOfDigits, {ownId, std::to_string(ownId.size())}});
    }
}

QString FleetPanel::countText() const {
    return countLabel_->text();
}

QString FleetPanel::promptText() const {
    return promptLabel_->text();
}

void FleetPanel::prompt(model::Message message) {
    prompt_ = std::move(message);
    showState();
}

// The field and its option stay in place while the mode is off, so the dialog keeps its
// size; they only take no input.
void FleetPanel::showState() {
    const bool on = isOn();
    for (QWidget* part :
         std::initializer_list<QWidget*>{nextOwnIdLabel_, nextOwnId_, pttIdFollows_}) {
        part->setEnabled(on);
    }
    // For example, after three radios written and one failed, the count message gets "3" and "1"
    // as its arguments.
    countLabel_->setText(
        on ? messageText({TextId::FleetCount, {std::to_string(written_), std::to_string(failed_)}},
                         *pack_)
           : QString());
    promptLabel_->setText(on ? messageText(prompt_, *pack_) : QString());
}

}  // namespace hm3300::app

/*
 * Builds the dialog that changes fields of several channels at once and turns the choices into
 * editor::ChannelChanges. Each field gets a list whose first item is the pack's "leave as is",
 * which has no data, so chosen() gives nothing for it and the matching change stays empty. The
 * values below it carry their integer value, or the tone's position among the tone items, as data.
 * The offset direction list and the amount field together make one signed offset. followOffset
 * runs whenever either of them changes, enabling the amount only for a direction that needs it and
 * keeping OK disabled until that amount parses.
 */
#include "app/channels/channel_changes_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/language/pack_text.h"
#include "model/text_ids.h"
#include "words/language_pack.h"
#include "words/value_words.h"

namespace hm3300::app {

namespace {

namespace TextId = model::TextId;

// The captions of the lists by ChannelChangesDialog::Field: the grid's headers and the
// single-channel page's labels.
constexpr std::array<int, ChannelChangesDialog::FieldCount> kCaptions{30,
                                                                      73,
                                                                      31,
                                                                      TextId::DtmfCaption,
                                                                      TextId::PttIdCaption,
                                                                      27,
                                                                      29,
                                                                      76,
                                                                      TextId::VoxCaption,
                                                                      32,
                                                                      77,
                                                                      TextId::TransmitOffset};

// The amount of an offset: MHz to 10 Hz.
const QString kOffsetPattern = QStringLiteral("\\d{0,3}(\\.\\d{0,5})?");

// The data of the direction items, which offset() multiplies the parsed amount by: above keeps it,
// below negates it, and simplex needs no amount.
constexpr int kAbove = 1;
constexpr int kBelow = -1;
constexpr int kSimplex = 0;

// The value chosen in `list`; nothing while "leave as is" is.
std::optional<int> chosen(const QComboBox* list) {
    // Only "leave as is" has no data, so its data is invalid.
    const QVariant data = list->currentData();
    return data.isValid() ? std::optional<int>(data.toInt()) : std::nullopt;
}

// The value of a list whose items hold the values of T (an enumeration or bool).
template <class T>
std::optional<T> chosenValue(const QComboBox* list) {
    // bool values were stored as 1 and 0, and the cast turns them back into true and false.
    const auto value = chosen(list);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

// The data is a position in toneItems, so that list and Tone::fromIndex have to count tones in the
// same order.
std::optional<model::Tone> chosenTone(const QComboBox* list) {
    const auto index = chosen(list);
    return index ? model::Tone::fromIndex(*index) : std::nullopt;
}

}  // namespace

// layOut places what buildLists creates, so the lists come first. The final followOffset sets the
// starting state: with "leave as is" chosen, the amount is disabled and OK is enabled.
ChannelChangesDialog::ChannelChangesDialog(const words::LanguagePack& pack, int channelCount,
                                           bool singleHead, QWidget* parent)
    : QDialog(parent),
      offsetAmount_(new QLineEdit),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setObjectName(QStringLiteral("ChannelChangesDialog"));
    setWindowTitle(captionText(pack, TextId::ChangesTitle));
    buildLists(pack);
    layOut(pack, channelCount);
    // On a single-head cable the Vox list stays on "leave as is", so changes() never sets vox.
    lists_[Vox]->setEnabled(!singleHead);
    connect(lists_[OffsetDirection], &QComboBox::currentIndexChanged, this,
            &ChannelChangesDialog::followOffset);
    connect(offsetAmount_, &QLineEdit::textChanged, this, &ChannelChangesDialog::followOffset);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    followOffset();
}

void ChannelChangesDialog::buildLists(const words::LanguagePack& pack) {
    const words::ValueWords words = words::ValueWords::of(pack);
    const QString leave = packText(pack, TextId::LeaveAsIs);
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = new QComboBox;
        lists_[i]->addItem(leave);
    }
    // Each value is listed under the pack's word, in the order given, with its integer value as
    // data.
    const auto addValues = [&](Field field, auto... values) {
        for (const auto value : {values...}) {
            lists_[field]->addItem(QString::fromStdString(words.word(value)),
                                   static_cast<int>(value));
        }
    };
    addValues(Power, model::Power::High, model::Power::Low);
    addValues(Bandwidth, model::Bandwidth::Wide, model::Bandwidth::Narrow);
    // The yes/no lists offer true before false.
    for (const Field field : {ScanAdd, Dtmf, PttId, TailElim, Vox, BusyLock}) {
        addValues(field, true, false);
    }
    addValues(VoiceMode, model::VoiceMode::Off, model::VoiceMode::Compander,
              model::VoiceMode::Scrambler);
    // A tone's data is its position in the list, which chosenTone turns back into a tone.
    const std::vector<std::string> tones = words::toneItems(words);
    for (const Field field : {RxTone, TxTone}) {
        for (std::size_t index = 0; index < tones.size(); ++index) {
            lists_[field]->addItem(QString::fromStdString(tones[index]), static_cast<int>(index));
        }
        lists_[field]->setMaxVisibleItems(15);
    }
    QComboBox* direction = lists_[OffsetDirection];
    // After "leave as is" come simplex, above and below, in that order.
    direction->addItem(packText(pack, TextId::Simplex), kSimplex);
    direction->addItem(packText(pack, TextId::OffsetAbove), kAbove);
    direction->addItem(packText(pack, TextId::OffsetBelow), kBelow);
    // The pattern allows up to three whole and five decimal digits, such as "600.12345". It also
    // allows "" and ".", so parseOffset decides whether an amount exists.
    offsetAmount_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kOffsetPattern), offsetAmount_));
    offsetAmount_->setObjectName(QStringLiteral("offsetAmount"));
    buttons_->button(QDialogButtonBox::Ok)->setText(packText(pack, 7));
    buttons_->button(QDialogButtonBox::Cancel)->setText(packText(pack, 8));
}

// List i gets caption i from kCaptions, so the captions must follow the order of Field. The
// direction row also holds the amount field and the MHz label, and the amount is given the same
// accessible name.
void ChannelChangesDialog::layOut(const words::LanguagePack& pack, int channelCount) {
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const QString caption = captionText(pack, kCaptions[i]);
        lists_[i]->setAccessibleName(caption);
        if (i != OffsetDirection) {
            form->addRow(caption, lists_[i]);
            continue;
        }
        auto* offset = new QHBoxLayout;
        offset->addWidget(lists_[i]);
        offset->addWidget(offsetAmount_);
        offset->addWidget(new QLabel(packText(pack, TextId::Megahertz)));
        offsetAmount_->setAccessibleName(caption);
        form->addRow(caption, offset);
    }
    // The intro names the number of channels the changes will reach.
    auto* intro =
        new QLabel(messageText({TextId::ChangesIntro, {std::to_string(channelCount)}}, pack));
    intro->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons_);
}

// With "above" chosen and an amount that parseOffset refuses, the amount stays enabled and OK is
// disabled. With "leave as is" or simplex, no amount is needed.
void ChannelChangesDialog::followOffset() {
    const auto direction = chosen(lists_[OffsetDirection]);
    const bool amountNeeded = direction && *direction != kSimplex;
    offsetAmount_->setEnabled(amountNeeded);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!amountNeeded || offset().has_value());
}

// Gives nothing for "leave as is", 0 for simplex, and the sign times the parsed amount for the
// other directions. An amount that does not parse also gives nothing, but followOffset keeps OK
// disabled then.
std::optional<editor::FrequencyUnits> ChannelChangesDialog::offset() const {
    const auto direction = chosen(lists_[OffsetDirection]);
    if (!direction) {
        return std::nullopt;
    }
    if (*direction == kSimplex) {
        return 0;
    }
    const auto amount = editor::parseOffset(offsetAmount_->text().toStdString());
    return amount ? std::optional(*direction * *amount) : std::nullopt;
}

// Fields left as is stay empty, and a txOffset of 0 means simplex.
editor::ChannelChanges ChannelChangesDialog::changes() const {
    return {
        .power = chosenValue<model::Power>(lists_[Power]),
        .bandwidth = chosenValue<model::Bandwidth>(lists_[Bandwidth]),
        .scanAdd = chosenValue<bool>(lists_[ScanAdd]),
        .dtmf = chosenValue<bool>(lists_[Dtmf]),
        .pttId = chosenValue<bool>(lists_[PttId]),
        .tailElim = chosenValue<bool>(lists_[TailElim]),
        .vox = chosenValue<bool>(lists_[Vox]),
        .busyLock = chosenValue<bool>(lists_[BusyLock]),
        .voiceMode = chosenValue<model::VoiceMode>(lists_[VoiceMode]),
        .rxTone = chosenTone(lists_[RxTone]),
        .txTone = chosenTone(lists_[TxTone]),
        .txOffset = offset(),
    };
}

}  // namespace hm3300::app

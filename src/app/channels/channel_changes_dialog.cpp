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
#include "editor/grid_editing.h"
#include "model/language_pack.h"
#include "model/text_ids.h"
#include "model/value_texts.h"

namespace hm3300::app {

namespace {

using model::ValueKind;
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

constexpr int kAbove = 1;
constexpr int kBelow = -1;
constexpr int kSimplex = 0;

int kindData(ValueKind kind) {
    return static_cast<int>(kind);
}

// The value chosen in `list`; nothing while "leave as is" is.
std::optional<int> chosen(const QComboBox* list) {
    const QVariant data = list->currentData();
    return data.isValid() ? std::optional<int>(data.toInt()) : std::nullopt;
}

std::optional<ValueKind> chosenKind(const QComboBox* list) {
    const auto value = chosen(list);
    return value ? std::optional<ValueKind>(static_cast<ValueKind>(*value)) : std::nullopt;
}

std::optional<bool> chosenSwitch(const QComboBox* list) {
    const auto kind = chosenKind(list);
    return kind ? std::optional<bool>(*kind == ValueKind::On) : std::nullopt;
}

}  // namespace

ChannelChangesDialog::ChannelChangesDialog(const model::LanguagePack& pack, int channelCount,
                                           bool singleHead, QWidget* parent)
    : QDialog(parent),
      offsetAmount_(new QLineEdit),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setObjectName(QStringLiteral("ChannelChangesDialog"));
    setWindowTitle(captionText(pack, TextId::ChangesTitle));
    buildLists(pack);
    layOut(pack, channelCount);
    lists_[Vox]->setEnabled(!singleHead);
    connect(lists_[OffsetDirection], &QComboBox::currentIndexChanged, this,
            &ChannelChangesDialog::followOffset);
    connect(offsetAmount_, &QLineEdit::textChanged, this, &ChannelChangesDialog::followOffset);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    followOffset();
}

void ChannelChangesDialog::buildLists(const model::LanguagePack& pack) {
    const model::ValueTexts texts = model::ValueTexts::fromPack(pack);
    const QString leave = packText(pack, TextId::LeaveAsIs);
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = new QComboBox;
        lists_[i]->addItem(leave);
    }
    const auto addKinds = [&](Field field, std::initializer_list<ValueKind> kinds) {
        for (const ValueKind kind : kinds) {
            lists_[field]->addItem(QString::fromStdString(texts.text(kind)), kindData(kind));
        }
    };
    addKinds(Power, {ValueKind::High, ValueKind::Low});
    addKinds(Bandwidth, {ValueKind::Wide, ValueKind::Narrow});
    for (const Field field : {ScanAdd, Dtmf, PttId, TailElim, Vox, BusyLock}) {
        addKinds(field, {ValueKind::On, ValueKind::Off});
    }
    addKinds(VoiceMode, {ValueKind::Off, ValueKind::Compander, ValueKind::Scrambler});
    const std::vector<std::string> tones = editor::toneItems(texts);
    for (const Field field : {RxTone, TxTone}) {
        for (std::size_t index = 0; index < tones.size(); ++index) {
            lists_[field]->addItem(QString::fromStdString(tones[index]), static_cast<int>(index));
        }
        lists_[field]->setMaxVisibleItems(15);
    }
    QComboBox* direction = lists_[OffsetDirection];
    direction->addItem(packText(pack, TextId::Simplex), kSimplex);
    direction->addItem(packText(pack, TextId::OffsetAbove), kAbove);
    direction->addItem(packText(pack, TextId::OffsetBelow), kBelow);
    offsetAmount_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kOffsetPattern), offsetAmount_));
    offsetAmount_->setObjectName(QStringLiteral("offsetAmount"));
    buttons_->button(QDialogButtonBox::Ok)->setText(packText(pack, 7));
    buttons_->button(QDialogButtonBox::Cancel)->setText(packText(pack, 8));
}

void ChannelChangesDialog::layOut(const model::LanguagePack& pack, int channelCount) {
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
    auto* intro =
        new QLabel(messageText({TextId::ChangesIntro, {std::to_string(channelCount)}}, pack));
    intro->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons_);
}

void ChannelChangesDialog::followOffset() {
    const auto direction = chosen(lists_[OffsetDirection]);
    const bool amountNeeded = direction && *direction != kSimplex;
    offsetAmount_->setEnabled(amountNeeded);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!amountNeeded || offset().has_value());
}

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

editor::ChannelChanges ChannelChangesDialog::changes() const {
    return {
        .power = chosenKind(lists_[Power]),
        .bandwidth = chosenKind(lists_[Bandwidth]),
        .scanAdd = chosenSwitch(lists_[ScanAdd]),
        .dtmf = chosenSwitch(lists_[Dtmf]),
        .pttId = chosenSwitch(lists_[PttId]),
        .tailElim = chosenSwitch(lists_[TailElim]),
        .vox = chosenSwitch(lists_[Vox]),
        .busyLock = chosenSwitch(lists_[BusyLock]),
        .voiceMode = chosenKind(lists_[VoiceMode]),
        .rxTone = chosen(lists_[RxTone]),
        .txTone = chosen(lists_[TxTone]),
        .txOffset = offset(),
    };
}

}  // namespace hm3300::app

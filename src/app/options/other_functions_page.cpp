/*
 * Builds the other functions page: four band lists in two framed boxes, filled from the codeplug's
 * band lists rather than through an OptionBinding, and a password row whose check box and text
 * field are bound options. Choosing a band writes only its selected index, and the page asks for a
 * new caption when the editor says that band names it. The lists are rebuilt whenever the document
 * reports changed bands, and the password field is enabled as the change-password rule allows.
 */
#include "app/options/other_functions_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "app/options/option_binding.h"
#include "editor/band_caption.h"
#include "editor/option_dependencies.h"
#include "editor/text_fields.h"
#include "model/message.h"
#include "model/text_ids.h"

namespace hm3300::app {

using model::BandListId;
using model::Option;

namespace {

constexpr int kReceiveLabelId = 90;
constexpr int kTransmitLabelId = 91;

// bandBoxes_ is indexed by the id's numeric value and sized by the number of ids in kBandListIds.
std::size_t slot(BandListId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

OtherFunctionsPage::OtherFunctionsPage(Document& document, QWidget* parent)
    : QWidget(parent), document_(document), binding_(new OptionBinding(document, this)) {
    setObjectName(QStringLiteral("OtherFunctionsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(buildBandGroup());
    layout->addWidget(buildPasswordRow());
    layout->addStretch();
    // The lists are rebuilt from the codeplug whenever the document reports band changes, not only
    // in showDocument.
    connect(&document_, &Document::bandsChanged, this, &OtherFunctionsPage::showBandLists);
    showDocument();
}

QWidget* OtherFunctionsPage::buildBandGroup() {
    auto* group = captions_.add(70, new QGroupBox);
    auto* boxes = new QHBoxLayout(group);
    auto addBox = [&](int captionId, BandListId receive, BandListId transmit) {
        auto* box = captions_.add(captionId, new QGroupBox);
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(10);
        int row = 0;
        for (auto [id, labelId] :
             {std::pair{receive, kReceiveLabelId}, std::pair{transmit, kTransmitLabelId}}) {
            auto* list = new QComboBox;
            list->setObjectName(QString::fromUtf8(model::bandListName(id)));
            list->setMinimumWidth(140);
            // Each lambda captures its own list's id, so onBandChosen knows which band list to
            // update.
            connect(list, &QComboBox::activated, this,
                    [this, id](int index) { onBandChosen(id, index); });
            bandBoxes_[slot(id)] = list;
            QLabel* label = captions_.label(labelId);
            label->setBuddy(list);
            grid->addWidget(label, row, 0);
            grid->addWidget(list, row, 1);
            ++row;
        }
        boxes->addWidget(box);
    };
    // Band one pairs BAND_Rx with BAND_Tx, band two BAND_Rx1 with BAND_Tx1; applyLanguage tells
    // receive lists from transmit lists by these Rx ids.
    addBox(model::TextId::BandOne, BandListId::BAND_Rx, BandListId::BAND_Tx);
    addBox(model::TextId::BandTwo, BandListId::BAND_Rx1, BandListId::BAND_Tx1);
    group->setFixedWidth(560);
    return group;
}

QWidget* OtherFunctionsPage::buildPasswordRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 0, 0, 0);
    QCheckBox* change = captions_.add(144, binding_->flag(Option::ChangePassword));
    password_ = binding_->text(Option::Password);
    // Unlike the code fields, the password keeps the standard context menu.
    password_->setContextMenuPolicy(Qt::DefaultContextMenu);
    password_->setFixedWidth(100);
    // The password field has no caption beside it, so the pack text reaches it as its accessible
    // name through this callback.
    captions_.add(model::TextId::PasswordName,
                  [this](const QString& text) { password_->setAccessibleName(text); });
    layout->addWidget(change);
    layout->addWidget(password_);
    layout->addStretch();

    connect(change, &QCheckBox::toggled, this, &OtherFunctionsPage::followChangePassword);
    // On leaving the field its text becomes what effectivePassword makes of it; setText emits
    // textChanged, so the binding writes that result into the document.
    connect(password_, &FilteredLineEdit::left, this, [this] {
        password_->setText(
            QString::fromStdString(model::effectivePassword(password_->text().toStdString())));
    });
    return row;
}

void OtherFunctionsPage::applyLanguage(const words::LanguagePack& pack) {
    captions_.apply(pack);
    // Each list is described with its box, since both boxes label theirs alike.
    for (BandListId id : model::kBandListIds) {
        QComboBox* list = bandBoxes_[slot(id)];
        // The list's parent is the band box whose layout holds it; its title, already in the pack
        // just applied, fills the description, and an empty string is used when no group box is
        // found.
        const auto* box = qobject_cast<const QGroupBox*>(list->parentWidget());
        const bool receive = id == BandListId::BAND_Rx || id == BandListId::BAND_Rx1;
        list->setAccessibleDescription(messageText(
            {receive ? model::TextId::ReceiveRangeName : model::TextId::TransmitRangeName,
             {box != nullptr ? box->title().toStdString() : std::string()}},
            pack));
    }
}

void OtherFunctionsPage::showDocument() {
    binding_->showDocument();
    showBandLists();
    followChangePassword();
}

void OtherFunctionsPage::showBandLists() {
    for (BandListId id : model::kBandListIds) {
        showBandList(id);
    }
}

void OtherFunctionsPage::showBandList(BandListId id) {
    QComboBox* list = bandBoxes_[slot(id)];
    const model::BandList& band = document_.codeplug().bands[id];
    // The list is rebuilt in full from the codeplug and given its stored selection, with signals
    // blocked while it changes.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& entry : band.entries) {
        list->addItem(QString::fromStdString(entry));
    }
    list->setCurrentIndex(band.selected);
}

void OtherFunctionsPage::onBandChosen(BandListId id, int index) {
    // Writes the chosen index straight into the codeplug; only a band for which renewsBandCaption
    // holds makes the page ask for a new caption.
    document_.codeplug().bands[id].selected = index;
    if (editor::renewsBandCaption(id)) {
        emit bandCaptionRequested();
    }
}

void OtherFunctionsPage::followChangePassword() {
    // Runs on every toggle and in showDocument; the binding's toggle handler was connected first,
    // so the rule reads the flag already written.
    password_->setEnabled(editor::passwordEditable(document_.settings()));
}

}  // namespace hm3300::app

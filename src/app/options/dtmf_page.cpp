/*
 * Builds the DTMF options as two tabs whose controls are created by an OptionBinding over the
 * document, together with a CallList that writes call entries straight into the document's
 * settings. Texts are registered in captions_ by caption number, each with a widget or a setter,
 * and applyLanguage hands one pack to the captions, the binding and the call list. showDocument
 * refreshes the binding and the call list, then decides from the stored settings which PTT ID code
 * fields and stun controls are enabled. The same two updates run when the PTT ID type or the stun
 * flag is changed. The constructor builds both pages before it connects bot_, eot_ and pttIdType_,
 * because those fields are set only while the system page is built.
 */
#include "app/options/dtmf_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/document/document.h"
#include "app/options/call_list.h"
#include "app/options/option_binding.h"
#include "editor/option_dependencies.h"
#include "model/text_ids.h"

namespace hm3300::app {

using model::Option;

namespace {

// Shared by every group box on both pages, so all the forms have the same label alignment and
// spacing.
QFormLayout* formIn(QGroupBox* group) {
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setVerticalSpacing(8);
    form->setHorizontalSpacing(16);
    return form;
}

}  // namespace

DtmfPage::DtmfPage(Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      binding_(new OptionBinding(document, this)),
      pages_(new QTabWidget) {
    setObjectName(QStringLiteral("DtmfPage"));
    pages_->setObjectName(QStringLiteral("DtmfPages"));
    pages_->addTab(buildSystemPage(), QString());
    pages_->addTab(buildParameterPage(), QString());
    // Tabs are not widgets, so their texts are set through callbacks; tab 0 shares caption 106
    // with the system group box.
    captions_.add(106, [this](const QString& text) { pages_->setTabText(0, text); });
    captions_.add(107, [this](const QString& text) { pages_->setTabText(1, text); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(pages_);

    // The call list's own editor is connected by the list itself.
    for (FilteredLineEdit* field : {bot_, eot_}) {
        // Enter in the BOT or EOT field also closes the call editor and puts the focus on the
        // list.
        connect(field, &FilteredLineEdit::returnToCallList, callList_, &CallList::returnFromEditor);
    }
    // activated fires only when the user picks a type, so values loaded from a file are followed
    // through showDocument instead.
    connect(pttIdType_, &QComboBox::activated, this, &DtmfPage::followPttIdType);
    // Runs last, once every field it fills or enables exists.
    showDocument();
}

QWidget* DtmfPage::buildSystemPage() {
    auto* page = new QWidget;

    auto* system = new QGroupBox;
    captions_.add(106, system);
    QFormLayout* timings = formIn(system);
    timings->addRow(captions_.label(108), binding_->number(Option::Digit_Time));
    timings->addRow(captions_.label(109), binding_->number(Option::Digit_Space));
    timings->addRow(captions_.label(110), binding_->number(Option::First_Digit));
    timings->addRow(captions_.label(112), binding_->number(Option::Pretime));
    timings->addRow(captions_.label(113), binding_->number(Option::StarHashDelay));
    timings->addRow(captions_.add(115, binding_->flag(Option::DTMF_Side)));
    timings->addRow(captions_.add(114, binding_->flag(Option::ACK_Decode)));

    auto* calls = new QGroupBox;
    captions_.add(121, calls);
    // Unlike the bound controls, the list writes the settings itself, so in this file the end of
    // each call edit reaches the document only through the connection below.
    callList_ = new CallList(document_.settings());
    connect(callList_->callEditor(), &QLineEdit::editingFinished, &document_,
            &Document::finishStepSoon);
    // Caption 121 feeds both the group box title and the list's accessible name.
    captions_.add(121, [this](const QString& text) { callList_->setAccessibleName(text); });
    captions_.add(122, [this](const QString& text) { callList_->setHeaderText(0, text); });
    captions_.add(123, [this](const QString& text) { callList_->setHeaderText(1, text); });
    auto* callLayout = new QVBoxLayout(calls);
    callLayout->addWidget(callList_);
    callLayout->addStretch();

    // captions_.add hands back the widget it was given, so the widget can be created and
    // registered in one expression.
    auto* pttId = captions_.add(model::TextId::PttIdCaption, new QGroupBox);
    QFormLayout* codes = formIn(pttId);
    pttIdType_ = binding_->choice(Option::PTT_ID);
    codes->addRow(captions_.label(117), pttIdType_);
    bot_ = binding_->text(Option::BOT);
    codes->addRow(captions_.label(118), bot_);
    eot_ = binding_->text(Option::EOT);
    codes->addRow(captions_.label(119), eot_);
    codes->addRow(captions_.add(116, binding_->flag(Option::Display_PTT_ID)));

    auto* left = new QVBoxLayout;
    left->addWidget(system);
    left->addWidget(pttId);
    left->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(calls, 0, Qt::AlignTop);
    layout->addStretch();
    // Both groups in the left column get the same width, so their forms line up.
    system->setFixedWidth(330);
    pttId->setFixedWidth(330);
    return page;
}

QWidget* DtmfPage::buildParameterPage() {
    auto* page = new QWidget;

    auto* decode = new QGroupBox;
    captions_.add(124, decode);
    QFormLayout* decodeForm = formIn(decode);
    decodeForm->addRow(captions_.label(125), binding_->choice(Option::Group));
    decodeForm->addRow(captions_.label(126), binding_->text(Option::Private));
    // The Halves resolution makes this spin box step in halves rather than whole numbers.
    decodeForm->addRow(captions_.label(127),
                       binding_->number(Option::Auto_Reset, NumberSpinBox::Resolution::Halves));
    decodeForm->addRow(captions_.add(128, binding_->flag(Option::Auto_ACK)));
    decodeForm->addRow(captions_.add(129, binding_->flag(Option::DTMF_Beep)));
    decodeForm->addRow(captions_.add(130, binding_->flag(Option::Strip)));

    auto* stun = new QGroupBox;
    captions_.add(140, stun);
    QFormLayout* stunForm = formIn(stun);
    QCheckBox* stunActive = captions_.add(131, binding_->flag(Option::Stun));
    stunForm->addRow(stunActive);
    stunCode_ = binding_->text(Option::Stun_Code);
    stunForm->addRow(captions_.label(132), stunCode_);
    stunType_ = binding_->choice(Option::Stun_Type);
    stunForm->addRow(captions_.label(133), stunType_);
    // toggled also fires when the state is set by code, so the stun fields follow a reload as well
    // as a click; followStun reads the stored settings, not the box.
    connect(stunActive, &QCheckBox::toggled, this, &DtmfPage::followStun);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(decode, 0, Qt::AlignTop);
    layout->addWidget(stun, 0, Qt::AlignTop);
    layout->addStretch();
    decode->setFixedWidth(330);
    stun->setFixedWidth(300);
    return page;
}

void DtmfPage::applyLanguage(const words::LanguagePack& pack) {
    // One pack serves the fixed captions, the bound controls and the call list's screen-reader
    // names.
    captions_.apply(pack);
    binding_->applyLanguage(pack);
    callList_->applyLanguage(pack);
}

void DtmfPage::showDocument() {
    binding_->showDocument();
    callList_->showDocument();
    // The code fields and the stun controls are enabled as the loaded values say.
    followPttIdType();
    followStun();
}

void DtmfPage::hideCallEditor() {
    callList_->hideCallEditor();
}

void DtmfPage::showSystemPage() {
    // Index 0 is the system page, added first in the constructor.
    pages_->setCurrentIndex(0);
}

void DtmfPage::followPttIdType() {
    // The stored PTT ID choice decides BOT and EOT separately, so either field can be enabled
    // without the other.
    const editor::PttIdCodes editable =
        editor::editablePttIdCodes(document_.settings().choice(Option::PTT_ID));
    bot_->setEnabled(editable.bot);
    eot_->setEnabled(editable.eot);
}

void DtmfPage::followStun() {
    // The stun code and type are enabled or disabled together, by one rule over the whole
    // settings.
    const bool editable = editor::stunControlsEditable(document_.settings());
    stunCode_->setEnabled(editable);
    stunType_->setEnabled(editable);
}

}  // namespace hm3300::app

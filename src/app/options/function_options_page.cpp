/*
 * Builds the function options page from controls that an OptionBinding creates and a FormGroup
 * lays out: lists on the left, check boxes and the VOX panel beside them. The binding writes each
 * edit into the document; the page's own slots then apply the working-mode and expanded-band rules
 * from the editor layer and enable the dependent lists to match. showDocument shows every value
 * again and recomputes those enabled states without changing the document.
 */
#include "app/options/function_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "app/document/document.h"
#include "app/options/form_group.h"
#include "app/options/option_binding.h"
#include "editor/option_dependencies.h"
#include "model/text_ids.h"

namespace hm3300::app {

using model::Option;

FunctionOptionsPage::FunctionOptionsPage(Document& document, QWidget* parent)
    : QWidget(parent), document_(document), binding_(new OptionBinding(document, this)) {
    setObjectName(QStringLiteral("FunctionOptionsPage"));
    buildBasicGroup();
    // The binding already showed each value as it adopted the control; this call adds the enabled
    // state of the band and memory display lists, which the binding does not handle.
    showDocument();
}

void FunctionOptionsPage::buildBasicGroup() {
    auto* group = new QGroupBox;
    captions_.add(20, group);
    FormGroup form(group);
    // Returns the new list so the caller can keep the ones that later rules enable or connect.
    auto addChoice = [&](Option option, QLabel* label) {
        QComboBox* box = binding_->choice(option);
        form.addRow(label, box);
        return box;
    };
    addChoice(Option::APO, captions_.label(81));
    addChoice(Option::scankind, captions_.label(43));
    addChoice(Option::step, captions_.label(83));
    QComboBox* workingMode = addChoice(Option::VFO_MR, captions_.label(model::TextId::VfoMrLabel));
    memoryDisplay_ =
        addChoice(Option::MR_freq_MR_CH, captions_.label(model::TextId::MrFreqMrChLabel));
    addChoice(Option::Squelch, captions_.label(38));
    addChoice(Option::TOT, captions_.label(40));
    QComboBox* monitor = addChoice(Option::Monitor, captions_.label(103));
    band_ = addChoice(Option::Band, captions_.label(85));

    for (QCheckBox* box : {captions_.add(41, binding_->flag(Option::Beep)),
                           captions_.add(39, binding_->flag(Option::Save)),
                           captions_.add(82, binding_->flag(Option::Key_Lock)),
                           captions_.add(87, binding_->flag(Option::FM_Enable))}) {
        form.addBeside(box);
    }
    QCheckBox* expandedBand = captions_.add(84, binding_->flag(Option::Exp_Freq));
    form.addBeside(expandedBand);
    // The emergency alarm is kept in the codeplug, but the radio offers no choice of it here.
    QCheckBox* emergency = captions_.add(42, binding_->flag(Option::EMG));
    // Parented to the group so it is owned and deleted with it, though no layout holds it; it
    // stays bound, so showDocument still sets it.
    emergency->setParent(group);
    emergency->hide();

    voxPanel_ = new QWidget;
    voxPanel_->setObjectName(QStringLiteral("VoxPanel"));
    auto* vox = new QGridLayout(voxPanel_);
    vox->setContentsMargins(0, 8, 0, 0);
    vox->setVerticalSpacing(10);
    QLabel* voxLevel = captions_.label(45);
    QLabel* voxDelay = captions_.label(46);
    // The buddies are the bound lists themselves and are placed through buddy() below, so each
    // list is created only once.
    voxLevel->setBuddy(binding_->choice(Option::VoxSQL));
    voxDelay->setBuddy(binding_->choice(Option::VoxDelay));
    vox->addWidget(voxLevel, 0, 0);
    vox->addWidget(voxLevel->buddy(), 0, 1);
    vox->addWidget(voxDelay, 1, 0);
    vox->addWidget(voxDelay->buddy(), 1, 1);
    vox->addWidget(captions_.add(47, binding_->flag(Option::VoxRX)), 2, 0, 1, 2);
    form.addBeside(voxPanel_);
    form.finish();
    placeGroupOnPage(this, group, 560);

    // These connections come after the binding's own handlers, and Qt calls slots in connection
    // order, so the new value is already in the document when the rule runs.
    connect(workingMode, &QComboBox::activated, this, &FunctionOptionsPage::onWorkingModeChosen);
    connect(memoryDisplay_, &QComboBox::activated, this, &FunctionOptionsPage::onWorkingModeChosen);
    connect(expandedBand, &QCheckBox::toggled, this, &FunctionOptionsPage::onExpandedBandSet);
    // Any activation of the monitor list, even choosing the item already selected, asks for the
    // band caption.
    connect(monitor, &QComboBox::activated, this, &FunctionOptionsPage::bandCaptionRequested);
}

void FunctionOptionsPage::applyLanguage(const words::LanguagePack& pack) {
    captions_.apply(pack);
    binding_->applyLanguage(pack);
}

void FunctionOptionsPage::showDocument() {
    binding_->showDocument();
    // Every dependent control is enabled as its controlling value says; the values stay as
    // they are, so the working mode's rule does not put the memory display on "MR freq.".
    band_->setEnabled(editor::bandEditable(document_.settings()));
    memoryDisplay_->setEnabled(editor::memoryDisplayEditable(document_.settings()));
}

void FunctionOptionsPage::setSingleHead(bool singleHead) {
    singleHead_ = singleHead;
    voxPanel_->setVisible(!singleHead);
}

void FunctionOptionsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Applies single-head mode again each time the page is shown, after the base handling.
    if (singleHead_) {
        voxPanel_->hide();
    }
}

void FunctionOptionsPage::onWorkingModeChosen() {
    // applyWorkingModeChange may rewrite the memory display option in the document; its result
    // enables the list, and show() then refreshes that one list without firing its signals.
    memoryDisplay_->setEnabled(editor::applyWorkingModeChange(document_.settings()));
    binding_->show(Option::MR_freq_MR_CH);
}

void FunctionOptionsPage::onExpandedBandSet() {
    // The expanded-band rule may change the band option; the list is enabled by its result and
    // then shows the document's band value.
    band_->setEnabled(editor::applyExpandedBandSet(document_.settings()));
    binding_->show(Option::Band);
}

}  // namespace hm3300::app

/*
 * Builds the page of basic function options. Each control comes from the OptionBinding, which ties
 * it to one option of the document, and most captions are registered with captions_ under a number
 * so applyLanguage can retitle them. showDocument refreshes every value through the binding, then
 * enables the band and memory display boxes as the settings allow. The working mode and expanded
 * band handlers apply the editor's rule to the settings and show the option the rule may have
 * changed. The VOX panel is hidden for a single head, both when that is set and whenever the page
 * is shown.
 */
#include "app/function_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "app/document.h"
#include "app/form_group.h"
#include "app/option_binding.h"
#include "editor/option_dependencies.h"

namespace hm3300::app {

using model::Option;

FunctionOptionsPage::FunctionOptionsPage(Document& document, QWidget* parent)
    : QWidget(parent), document_(document), binding_(new OptionBinding(document, this)) {
    setObjectName(QStringLiteral("FunctionOptionsPage"));
    // The group is built first, because showDocument uses band_ and memoryDisplay_.
    buildBasicGroup();
    showDocument();
}

void FunctionOptionsPage::buildBasicGroup() {
    auto* group = new QGroupBox;
    captions_.add(20, group, QStringLiteral("基本功能"));
    FormGroup form(group);
    // Returns the box so that the caller can keep it for signals and enabling.
    auto addChoice = [&](Option option, QLabel* label) {
        QComboBox* box = binding_->choice(option);
        form.addRow(label, box);
        return box;
    };
    addChoice(Option::APO, captions_.label(81, QStringLiteral("APO功能")));
    addChoice(Option::scankind, captions_.label(43, QStringLiteral("扫描模式")));
    addChoice(Option::step, captions_.label(83, QStringLiteral("频率步进")));
    // These two labels are not registered with captions_, so they read the same in every language.
    QComboBox* workingMode = addChoice(Option::VFO_MR, new QLabel(QStringLiteral("VFO/ MR")));
    memoryDisplay_ =
        addChoice(Option::MR_freq_MR_CH, new QLabel(QStringLiteral("MR freq./ MR CH")));
    addChoice(Option::Squelch, captions_.label(38, QStringLiteral("静噪等级(SQL)")));
    addChoice(Option::TOT, captions_.label(40, QStringLiteral("超时禁发")));
    QComboBox* monitor =
        addChoice(Option::Monitor, captions_.label(103, QStringLiteral("静噪模式")));
    band_ = addChoice(Option::Band, captions_.label(85, QStringLiteral("频段")));

    for (QCheckBox* box :
         {captions_.add(41, binding_->flag(Option::Beep), QStringLiteral("提示音")),
          captions_.add(39, binding_->flag(Option::Save), QStringLiteral("省电模式")),
          captions_.add(82, binding_->flag(Option::Key_Lock), QStringLiteral("键盘锁定")),
          captions_.add(87, binding_->flag(Option::FM_Enable), QStringLiteral("FM开关"))}) {
        form.addBeside(box);
    }
    QCheckBox* expandedBand =
        captions_.add(84, binding_->flag(Option::Exp_Freq), QStringLiteral("按键扩频"));
    form.addBeside(expandedBand);
    // The emergency alarm is kept in the codeplug, but the radio offers no choice of it here.
    QCheckBox* emergency =
        captions_.add(42, binding_->flag(Option::EMG), QStringLiteral("报警功能"));
    // Not placed in the form, so it is parented to the group to have an owner, and then hidden.
    emergency->setParent(group);
    emergency->hide();

    voxPanel_ = new QWidget;
    voxPanel_->setObjectName(QStringLiteral("VoxPanel"));
    auto* vox = new QGridLayout(voxPanel_);
    vox->setContentsMargins(0, 8, 0, 0);
    vox->setVerticalSpacing(10);
    QLabel* voxLevel = captions_.label(45, QStringLiteral("VOX 灵敏度"));
    QLabel* voxDelay = captions_.label(46, QStringLiteral("VOX 迟时"));
    // The buddies are the bound boxes, placed through buddy() beside their labels.
    voxLevel->setBuddy(binding_->choice(Option::VoxSQL));
    voxDelay->setBuddy(binding_->choice(Option::VoxDelay));
    vox->addWidget(voxLevel, 0, 0);
    vox->addWidget(voxLevel->buddy(), 0, 1);
    vox->addWidget(voxDelay, 1, 0);
    vox->addWidget(voxDelay->buddy(), 1, 1);
    vox->addWidget(captions_.add(47, binding_->flag(Option::VoxRX), QStringLiteral("接收禁止VOX")),
                   2, 0, 1, 2);
    form.addBeside(voxPanel_);
    form.finish();
    placeGroupOnPage(this, group, 560);

    // QComboBox::activated fires only on the operator's choice, so the rule does not run when
    // showDocument sets values.
    connect(workingMode, &QComboBox::activated, this, &FunctionOptionsPage::onWorkingModeChosen);
    connect(memoryDisplay_, &QComboBox::activated, this, &FunctionOptionsPage::onWorkingModeChosen);
    connect(expandedBand, &QCheckBox::toggled, this, &FunctionOptionsPage::onExpandedBandSet);
    // A change of monitor mode asks for the band caption to be refreshed.
    connect(monitor, &QComboBox::activated, this, &FunctionOptionsPage::bandCaptionRequested);
}

void FunctionOptionsPage::applyLanguage(const model::LanguagePack& pack) {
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
    // Remembered because showEvent hides the panel again.
    singleHead_ = singleHead;
    voxPanel_->setVisible(!singleHead);
}

void FunctionOptionsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // While single-headed, the panel is hidden again each time the page is shown.
    if (singleHead_) {
        voxPanel_->hide();
    }
}

void FunctionOptionsPage::onWorkingModeChosen() {
    // The rule updates the settings and returns whether the memory display stays editable; the box
    // is shown again because the rule may have changed its value.
    memoryDisplay_->setEnabled(editor::applyWorkingModeChange(document_.settings()));
    binding_->show(Option::MR_freq_MR_CH);
}

void FunctionOptionsPage::onExpandedBandSet() {
    // As for the working mode: the rule may change the band, so its box is shown again.
    band_->setEnabled(editor::applyExpandedBandSet(document_.settings()));
    binding_->show(Option::Band);
}

}  // namespace hm3300::app

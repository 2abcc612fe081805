/*
 * Shows one bound list for the side key's function in a framed group at the top of the page; the
 * binding does all reading and writing of the document, and the page only passes language changes
 * and redisplay on to it.
 */
#include "app/options/side_key_page.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "app/options/form_group.h"
#include "app/options/option_binding.h"

namespace hm3300::app {

SideKeyPage::SideKeyPage(Document& document, QWidget* parent)
    : QWidget(parent), binding_(new OptionBinding(document, this)) {
    setObjectName(QStringLiteral("SideKeyPage"));
    auto* group = captions_.add(100, new QGroupBox);
    auto* groupLayout = new QVBoxLayout(group);
    QComboBox* assignment = binding_->choice(model::Option::Key_Assignment);
    assignment->setMinimumWidth(200);
    groupLayout->addWidget(assignment);
    placeGroupOnPage(this, group, 260);
}

void SideKeyPage::applyLanguage(const words::LanguagePack& pack) {
    captions_.apply(pack);
    binding_->applyLanguage(pack);
}

void SideKeyPage::showDocument() {
    binding_->showDocument();
}

}  // namespace hm3300::app

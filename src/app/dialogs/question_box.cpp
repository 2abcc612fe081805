/*
 * Builds the program's message boxes on QMessageBox, taking the caption and every button text from
 * the pack.
 */
#include "app/dialogs/question_box.h"

#include <QPushButton>

#include "app/language/pack_text.h"
#include "model/text_ids.h"

namespace hm3300::app {

QMessageBox::StandardButton askQuestion(QWidget* parent, const words::LanguagePack& pack,
                                        const QString& text, QuestionAnswer first,
                                        QuestionAnswer second) {
    QMessageBox question(QMessageBox::Question, captionText(pack, model::TextId::ConfirmTitle),
                         text, first.button | second.button | QMessageBox::Cancel, parent);
    for (const QuestionAnswer& answer : {first, second}) {
        question.button(answer.button)->setText(packText(pack, answer.textId));
    }
    question.button(QMessageBox::Cancel)->setText(packText(pack, 8));
    question.setDefaultButton(first.button);
    question.setEscapeButton(QMessageBox::Cancel);
    const auto pressed = static_cast<QMessageBox::StandardButton>(question.exec());
    // Any other result of exec counts as Cancel, so the caller only ever sees one of the three
    // answers.
    return pressed == first.button || pressed == second.button ? pressed : QMessageBox::Cancel;
}

void showWarningBox(QWidget* parent, const words::LanguagePack& pack, const QString& text) {
    QMessageBox::warning(parent, warningCaption(pack), text);
}

}  // namespace hm3300::app

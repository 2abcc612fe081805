#pragma once
// The program's message boxes in the language of a pack: a question with two answers and
// Cancel, and a warning.

#include <QMessageBox>

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

// One answer: its button and the pack text that names it.
struct QuestionAnswer {
    QMessageBox::StandardButton button;
    int textId;
};

// Asks `text` under the confirmation caption; `first` is the default answer, Escape and
// closing the box cancel. Returns the button of the answer, or QMessageBox::Cancel.
QMessageBox::StandardButton askQuestion(QWidget* parent, const words::LanguagePack& pack,
                                        const QString& text, QuestionAnswer first,
                                        QuestionAnswer second);

// A warning under the caption WarnTitle: a file or the help could not be used. `text` is in
// the language of `pack` already.
void showWarningBox(QWidget* parent, const words::LanguagePack& pack, const QString& text);

}  // namespace hm3300::app

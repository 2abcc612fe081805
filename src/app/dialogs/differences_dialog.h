#pragma once
// Where two codeplugs, or the codeplug and the radio, hold different values: a headline,
// then one row per difference with its channel or option, its field and the value on
// each side, in the current language, options named as their pages name them.
// Double-clicking a row closes the dialog and shows that channel or option in the window;
// a byte that no field reads has no place to show.

#include <QDialog>
#include <functional>
#include <vector>

#include "compare/difference.h"
#include "compare/difference_words.h"

class QLabel;
class QTableWidget;

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class CommandHost;

class DifferencesDialog : public QDialog {
    Q_OBJECT

public:
    // What the dialog says around the rows.
    struct Captions {
        QString title;
        QString headline;
        QString leftColumn;  // what holds the left side: "Codeplug", "Written", ...
        QString rightColumn;
    };

    // A dialog of the host's window.
    explicit DifferencesDialog(CommandHost& host);

    // Shows `differences` modally in the language of `pack`. A place double-clicked is
    // shown once `beforeShowing` has run (the dialogs under this one closing).
    void showDifferences(std::vector<compare::Difference> differences, const Captions& captions,
                         const words::LanguagePack& pack, std::function<void()> beforeShowing = {});

    QLabel* headline() const { return headline_; }
    QTableWidget* table() const { return table_; }

private:
    void showRow(int row);

    CommandHost& host_;
    QLabel* headline_;
    QLabel* hint_;
    QTableWidget* table_;
    std::vector<compare::Difference> differences_;
    std::function<void()> beforeShowing_;
};

}  // namespace hm3300::app

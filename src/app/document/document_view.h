#pragma once
// A page or dialog that shows part of the document and follows the language.

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class DocumentView {
public:
    virtual ~DocumentView() = default;

    // Relabels every control from `pack`; lists built from pack texts are rebuilt keeping
    // their selected index.
    virtual void applyLanguage(const words::LanguagePack& pack) = 0;

    // Shows the document anew after New, Open, a radio read, Undo and Redo. List positions
    // are set without running the rules that an operator's choice runs, and every control
    // that depends on another option is enabled as that option's value says.
    virtual void showDocument() = 0;
};

}  // namespace hm3300::app

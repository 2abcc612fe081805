#pragma once
// The DTMF page: the inner pages System (timings, PTT ID, call list) and Parameters (decode,
// stun), texts 106 and 107.

#include <QWidget>

#include "app/document/document_view.h"
#include "app/language/caption_table.h"

class QComboBox;
class QTabWidget;

namespace hm3300::app {

class CallList;
class Document;
class FilteredLineEdit;
class OptionBinding;

class DtmfPage : public QWidget, public DocumentView {
    Q_OBJECT

public:
    explicit DtmfPage(Document& document, QWidget* parent = nullptr);

    void applyLanguage(const words::LanguagePack& pack) override;
    void showDocument() override;

    // Hides the call list editor, as New and the programming dialog do.
    void hideCallEditor();
    // Brings the inner page System to the front.
    void showSystemPage();

private:
    QWidget* buildSystemPage();
    QWidget* buildParameterPage();
    // Only the codes the PTT ID type sends may be edited.
    void followPttIdType();
    void followStun();

    Document& document_;
    OptionBinding* binding_;
    CaptionTable captions_;
    QTabWidget* pages_;
    CallList* callList_ = nullptr;
    QComboBox* pttIdType_ = nullptr;
    FilteredLineEdit* bot_ = nullptr;
    FilteredLineEdit* eot_ = nullptr;
    FilteredLineEdit* stunCode_ = nullptr;
    QComboBox* stunType_ = nullptr;
};

}  // namespace hm3300::app

#pragma once
// The side key page (text 100): the function of the side key.

#include <QWidget>

#include "app/document/document_view.h"
#include "app/language/caption_table.h"

namespace hm3300::app {

class Document;
class OptionBinding;

class SideKeyPage : public QWidget, public DocumentView {
    Q_OBJECT

public:
    explicit SideKeyPage(Document& document, QWidget* parent = nullptr);

    void applyLanguage(const words::LanguagePack& pack) override;
    void showDocument() override;

private:
    OptionBinding* binding_;
    CaptionTable captions_;
};

}  // namespace hm3300::app

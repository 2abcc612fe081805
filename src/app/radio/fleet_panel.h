#pragma once
// The programming dialog's fleet mode, for a write: "Program several radios" writes the
// codeplug into one radio after another, each with the own ID of the field "Own ID of the
// next radio" (and, when asked, the same number as its PTT ID code BOT). After every radio
// written the ID advances by one and the panel counts the radios and asks for the next one;
// a radio that failed keeps its ID for another try. The document's own ID never changes.

#include <QWidget>
#include <optional>

#include "fleet/radio_identity.h"
#include "model/codeplug.h"
#include "model/message.h"

class QCheckBox;
class QLabel;

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class FilteredLineEdit;

class FleetPanel : public QWidget {
    Q_OBJECT

public:
    explicit FleetPanel(QWidget* parent = nullptr);

    // A new showing of the dialog: nothing counted yet; an empty ID field starts from the
    // document's own ID when that is a number.
    void restart(const model::Codeplug& document);
    void applyLanguage(const words::LanguagePack& pack);

    bool isOn() const;
    // The identity the next radio gets; empty, with the panel saying what is missing, when
    // the field holds no own ID.
    std::optional<fleet::RadioIdentity> nextIdentity();
    // A radio's write ended; `startCaption` names the start button in the prompt.
    void radioDone(bool written, const QString& startCaption);

    QCheckBox* severalRadios() const { return severalRadios_; }
    FilteredLineEdit* nextOwnId() const { return nextOwnId_; }
    QCheckBox* pttIdFollows() const { return pttIdFollows_; }
    QString countText() const;
    QString promptText() const;

private:
    // The count and the prompt, while the mode is on; kept as messages, so that another
    // language says them again.
    void showState();
    void prompt(model::Message message);

    const words::LanguagePack* pack_ = nullptr;
    int written_ = 0;
    int failed_ = 0;
    model::Message prompt_;

    QCheckBox* severalRadios_;
    QLabel* nextOwnIdLabel_;
    FilteredLineEdit* nextOwnId_;
    QCheckBox* pttIdFollows_;
    QLabel* countLabel_;
    QLabel* promptLabel_;
};

}  // namespace hm3300::app

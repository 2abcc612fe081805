#pragma once
// Edit → Set for selected channels: a small dialog of the channel fields, each starting at
// "leave as is", and the transmit offset (+ or − MHz, or simplex). It gives the changes
// chosen; the window applies them (editor/channel_changes.h).

#include <QDialog>
#include <array>

#include "editor/channel_changes.h"

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class ChannelChangesDialog : public QDialog {
    Q_OBJECT

public:
    // For `channelCount` channels, in the language of `pack`. In single-head operation the
    // radio has no VOX, so that field stays as it is.
    ChannelChangesDialog(const words::LanguagePack& pack, int channelCount, bool singleHead,
                         QWidget* parent = nullptr);

    // The fields chosen; unset where "leave as is" stays.
    editor::ChannelChanges changes() const;

    // The lists by field, in the order shown, for the tests.
    enum Field {
        Power,
        Bandwidth,
        ScanAdd,
        Dtmf,
        PttId,
        RxTone,
        TxTone,
        TailElim,
        Vox,
        BusyLock,
        VoiceMode,
        OffsetDirection,
        FieldCount
    };
    QComboBox* list(Field field) const { return lists_[field]; }
    QLineEdit* offsetAmount() const { return offsetAmount_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    void buildLists(const words::LanguagePack& pack);
    void layOut(const words::LanguagePack& pack, int channelCount);
    // OK waits for an offset amount while + or − is chosen.
    void followOffset();
    std::optional<editor::FrequencyUnits> offset() const;

    std::array<QComboBox*, FieldCount> lists_{};
    QLineEdit* offsetAmount_;
    QDialogButtonBox* buttons_;
};

}  // namespace hm3300::app

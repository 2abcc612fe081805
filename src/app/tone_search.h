#pragma once
// Typing in the open tone list of the channel grid: the typed text picks the first tone that
// starts with it ("d02" the code D023N, "67" the tone 67.0), case aside, and Backspace takes
// the last character back. Unlike the list's own search it has no time limit, so a slow
// typist is never sent back to the start; a character that no tone continues with is
// dropped. Enter chooses the tone and Escape closes the list unchanged, as the list does.

#include <QObject>
#include <QString>

class QComboBox;

namespace hm3300::app {

class ToneSearch : public QObject {
    Q_OBJECT

public:
    // Searches in the popup list of `tones`, whose parent it becomes.
    explicit ToneSearch(QComboBox* tones);

    // Opens the list on its chosen tone, and searches `typed` when it is not empty.
    void open(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Highlights the first tone starting with `text`; false when there is none.
    bool highlight(const QString& text);

    QComboBox* tones_;
    QString typed_;
};

}  // namespace hm3300::app

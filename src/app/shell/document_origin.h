#pragma once
// The status bar's name for what is being edited, so that the operator always knows: the
// file the codeplug was opened from or saved to ("radio.p46", its whole path as the tip),
// the radio it was read from ("read from /dev/ttyUSB0 at 14:02"), or a new codeplug. It
// follows the language.

#include <QLabel>
#include <QTime>

namespace hm3300::app {

class Document;

class DocumentOrigin : public QLabel {
    Q_OBJECT

public:
    explicit DocumentOrigin(const Document& document, QWidget* parent = nullptr);

    void showNew();
    void showFile(const QString& path);
    void showRead(const QString& portPath, QTime time);

    // The file the codeplug was last opened from or saved to; empty after New and a read.
    const QString& file() const { return file_; }

private:
    void render();

    enum class Kind { New, File, Read };

    const Document& document_;
    Kind kind_ = Kind::New;
    QString file_;
    QString portPath_;
    QTime time_;
};

}  // namespace hm3300::app

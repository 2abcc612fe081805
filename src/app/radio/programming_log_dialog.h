#pragma once
// Help → Programming log: the records of the programming log in a table, newest first, in
// the current language (the operations and results; reasons stay as recorded, in English),
// with a note when the log is empty or parts of it cannot be read, and a button that opens
// the log's folder.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace hm3300::words {
class LanguagePack;
}
namespace hm3300::logbook {
class ProgrammingLog;
}

namespace hm3300::app {

class ProgrammingLogDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProgrammingLogDialog(QWidget* parent = nullptr);

    // Reads `log` and shows its records modally in the words of `pack`.
    void showLog(const logbook::ProgrammingLog& log, const words::LanguagePack& pack);

    QTableWidget* table() const { return table_; }
    QLabel* note() const { return note_; }
    QPushButton* openFolderButton() const { return openFolder_; }

signals:
    void openFolderRequested();

private:
    void showHeaders(const words::LanguagePack& pack);

    QTableWidget* table_;
    QLabel* note_;
    QPushButton* openFolder_;
};

}  // namespace hm3300::app

#pragma once
// What a CSV import would do before it is done: the rows it skips or changes, one per line of
// a list that grows with the dialog, under the counts of rows imported and skipped. Import
// applies the import; Cancel, or closing the dialog, leaves the codeplug as it was.

#include <QDialog>

#include "csv/channel_csv.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class CsvImportReport : public QDialog {
    Q_OBJECT

public:
    explicit CsvImportReport(QWidget* parent = nullptr);

    // Shows the reports of `result`, an import of the file `fileName`, in the language of
    // `pack`, modally. Returns whether the operator chose to import.
    bool confirm(const QString& fileName, const csv::CsvImport& result,
                 const words::LanguagePack& pack);

    QLabel* counts() const { return counts_; }
    QListWidget* rows() const { return rows_; }
    QPushButton* importButton() const { return importButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QLabel* headline_;
    QLabel* counts_;
    QListWidget* rows_;
    QPushButton* importButton_;
    QPushButton* cancelButton_;
};

}  // namespace hm3300::app

/*
 * Shows what a CSV import skipped or changed and asks whether to import anyway. confirm fills in
 * the file's path, the counts of imported and skipped rows and one line per reported row. It then
 * relabels the buttons from the pack and blocks in exec; OK means import.
 */
#include "app/files/csv_import_report.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language/pack_text.h"
#include "model/text_ids.h"

namespace hm3300::app {

CsvImportReport::CsvImportReport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      headline_(new QLabel),
      counts_(new QLabel),
      rows_(new QListWidget) {
    setObjectName(QStringLiteral("CsvImportReport"));
    headline_->setWordWrap(true);
    counts_->setObjectName(QStringLiteral("counts"));
    rows_->setObjectName(QStringLiteral("rows"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The box's own OK and Cancel buttons are kept, so that confirm can give them the pack's
    // texts.
    importButton_ = buttons->button(QDialogButtonBox::Ok);
    cancelButton_ = buttons->button(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline_);
    layout->addWidget(counts_);
    layout->addWidget(rows_, 1);
    layout->addWidget(buttons);
    setSizeGripEnabled(true);
    resize(640, 360);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool CsvImportReport::confirm(const QString& fileName, const csv::CsvImport& result,
                              const words::LanguagePack& pack) {
    setWindowTitle(warningCaption(pack));
    headline_->setText(packText(pack, model::TextId::CsvRowsReported) + QLatin1Char('\n') +
                       QDir::toNativeSeparators(fileName));
    counts_->setText(
        packText(pack, model::TextId::ImportCounts).arg(result.imported).arg(result.skipped()));
    // Earlier reports are cleared, so a dialog used twice lists only the rows of the current
    // import.
    rows_->clear();
    for (const csv::RowReport& report : result.reports) {
        rows_->addItem(messageText(csv::describeRow(report), pack));
    }
    importButton_->setText(packText(pack, model::TextId::ImportRows));
    cancelButton_->setText(packText(pack, 8));
    // Return presses the import button.
    importButton_->setDefault(true);
    return exec() == QDialog::Accepted;
}

}  // namespace hm3300::app

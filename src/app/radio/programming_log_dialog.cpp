/*
 * Shows the programming log in a read-only table, newest record first, with eleven columns each
 * bound to a string field of LogRecord through a member pointer. showLog sets the texts in the
 * given language each time it is called and reads the log anew. Known operation and result words
 * are translated through kWords. A note above the table reports a read error, an empty log or
 * skipped lines, and the dialog then runs modally. The open-folder button only emits
 * openFolderRequested; Close rejects the dialog.
 */
#include "app/radio/programming_log_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "app/language/pack_text.h"
#include "logbook/programming_log.h"
#include "model/text_ids.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

namespace TextId = model::TextId;
using logbook::LogRecord;

// The columns, what they show and their headings.
struct Column {
    // Text id of the column's heading.
    int heading;
    // Pointer to the LogRecord string that fills the column's cells.
    std::string LogRecord::*field;
};

// The array's order is the column order, and its size sets the table's column count in the
// constructor.
constexpr std::array<Column, 11> kColumns{{
    {TextId::LogTimeColumn, &LogRecord::time},
    {TextId::LogPortColumn, &LogRecord::port},
    {TextId::LogOperationColumn, &LogRecord::operation},
    {TextId::LogOwnIdColumn, &LogRecord::ownId},
    {TextId::LogResultColumn, &LogRecord::result},
    {TextId::LogReasonColumn, &LogRecord::reason},
    {TextId::LogFileColumn, &LogRecord::codeplugFile},
    {TextId::LogDurationColumn, &LogRecord::duration},
    {TextId::LogTraceColumn, &LogRecord::tracePath},
    {TextId::LogVersionColumn, &LogRecord::version},
    {TextId::LogHashColumn, &LogRecord::imageSha256},
}};

// The log's words in the current language; a word of another version stays as it is.
constexpr std::array<std::pair<std::string_view, int>, 8> kWords{{
    {logbook::Operation::Read, TextId::ReadOperation},
    {logbook::Operation::Write, TextId::WriteOperation},
    {logbook::Operation::Verify, TextId::VerifyOperation},
    {logbook::Operation::Compare, TextId::CompareOperation},
    {logbook::Result::Done, TextId::DoneResult},
    {logbook::Result::Verified, TextId::VerifiedResult},
    {logbook::Result::Differs, TextId::DiffersResult},
    {logbook::Result::Failed, TextId::FailedResult},
}};

// Searches kWords for an exact match; a word found there is replaced by its pack text, and any
// other text, for example a port path, comes back unchanged.
QString shown(const std::string& text, const words::LanguagePack& pack) {
    for (const auto& [word, textId] : kWords) {
        if (text == word) {
            return packText(pack, textId);
        }
    }
    return QString::fromStdString(text);
}

}  // namespace

ProgrammingLogDialog::ProgrammingLogDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      table_(new QTableWidget(0, static_cast<int>(kColumns.size()))),
      note_(new QLabel),
      openFolder_(new QPushButton) {
    setObjectName(QStringLiteral("ProgrammingLogDialog"));
    table_->setObjectName(QStringLiteral("records"));
    // The cells cannot be edited, and a click selects a whole row.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // The last column takes up any remaining width.
    table_->horizontalHeader()->setStretchLastSection(true);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    openFolder_->setObjectName(QStringLiteral("openFolder"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // ActionRole keeps the button from accepting or rejecting the dialog.
    buttons->addButton(openFolder_, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(760, 400);

    // The Close button emits rejected, which closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(openFolder_, &QPushButton::clicked, this, &ProgrammingLogDialog::openFolderRequested);
}

void ProgrammingLogDialog::showLog(const logbook::ProgrammingLog& log,
                                   const words::LanguagePack& pack) {
    // The title, texts and headings are set on every call, so each showing uses the language
    // passed in.
    setWindowTitle(captionText(pack, TextId::ProgrammingLogItem));
    openFolder_->setText(packText(pack, TextId::OpenLogFolder));
    table_->setAccessibleName(packText(pack, TextId::LogRecordsName));
    showHeaders(pack);

    const logbook::LogContents contents = log.read();
    // One row for each record that was read, in the order the log returns them, newest first.
    table_->setRowCount(static_cast<int>(contents.newestFirst.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const LogRecord& record = contents.newestFirst[static_cast<std::size_t>(row)];
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            // The member pointer picks the column's field from the record; for example, the
            // LogResultColumn cell shows record.result, translated when it is a known result word.
            auto* cell = new QTableWidgetItem(shown(record.*kColumns[column].field, pack));
            if (cell->text().isEmpty()) {
                // A screen reader says the cell is empty instead of passing over it unnamed.
                cell->setData(Qt::AccessibleTextRole, packText(pack, TextId::EmptyCell));
            }
            table_->setItem(row, static_cast<int>(column), cell);
        }
    }
    table_->resizeColumnsToContents();

    QStringList notes;
    // A read error takes the place of the empty-log note; a count of skipped lines is added in
    // either case, so a log with no readable records and three skipped lines shows both the empty
    // note and the count.
    if (!contents.error.empty()) {
        notes << messageText(contents.error, pack);
    } else if (contents.newestFirst.empty()) {
        notes << packText(pack, TextId::LogEmpty);
    }
    if (contents.skippedLines > 0) {
        notes << messageText({TextId::LogLinesSkipped, {std::to_string(contents.skippedLines)}},
                             pack);
    }
    note_->setText(notes.join(QLatin1Char('\n')));
    // With no notes, the note label is hidden and the table moves up.
    note_->setVisible(!notes.isEmpty());
    // Blocks until the dialog is closed.
    exec();
}

void ProgrammingLogDialog::showHeaders(const words::LanguagePack& pack) {
    QStringList headings;
    for (const Column& column : kColumns) {
        // Headings follow kColumns, in the same order as the cells.
        headings << packText(pack, column.heading);
    }
    table_->setHorizontalHeaderLabels(headings);
}

}  // namespace hm3300::app

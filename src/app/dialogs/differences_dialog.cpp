/*
 * Lists the differences in a four-column table. A double-click takes the operator to a row's
 * place. showDifferences fills the table, keeps the differences so that a row number finds its
 * difference, and blocks in exec. showRow closes the dialog, runs the caller's beforeShowing and
 * asks the host to show the place. The host also supplies the option names.
 */
#include "app/dialogs/differences_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/language/pack_text.h"
#include "app/shell/command_host.h"
#include "codec/write_check.h"
#include "model/text_ids.h"
#include "words/message_text.h"

namespace hm3300::app {

namespace {

QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    // The cell is enabled and selectable but not editable, so the table only shows values.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

DifferencesDialog::DifferencesDialog(CommandHost& host)
    : QDialog(host.dialogParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      host_(host),
      headline_(new QLabel),
      hint_(new QLabel),
      table_(new QTableWidget(0, 4)) {
    setObjectName(QStringLiteral("DifferencesDialog"));
    headline_->setWordWrap(true);
    hint_->setWordWrap(true);
    table_->setObjectName(QStringLiteral("differences"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A whole row is selected, one at a time, since each row is one difference.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline_);
    layout->addWidget(hint_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(640, 360);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The lambda takes only the row, because the column that was double-clicked does not matter.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) { showRow(row); });
}

void DifferencesDialog::showDifferences(std::vector<compare::Difference> differences,
                                        const Captions& captions, const words::LanguagePack& pack,
                                        std::function<void()> beforeShowing) {
    // An option is named as its control's caption names it.
    const compare::OptionNames optionNames = [this](model::Option option) {
        // Channel 0 and the option's key make a place that the host names with its control's
        // caption.
        const codec::WriteProblem place{0, std::string(model::optionDefinition(option).key), {}};
        return model::Message(host_.fieldCaption(place).toStdString());
    };
    setWindowTitle(captions.title);
    headline_->setText(captions.headline);
    hint_->setText(packText(pack, model::TextId::DifferencesHint));
    table_->setAccessibleName(captionText(pack, model::TextId::DifferencesTitle));
    table_->setHorizontalHeaderLabels({packText(pack, model::TextId::PlaceColumn),
                                       packText(pack, model::TextId::FieldColumn),
                                       captions.leftColumn, captions.rightColumn});
    // There is one row per difference; with no differences the table gets no rows.
    table_->setRowCount(static_cast<int>(differences.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const compare::Difference& difference = differences[static_cast<std::size_t>(row)];
        table_->setItem(row, 0,
                        cell(words::textOf(compare::placeOf(difference, optionNames), pack)));
        table_->setItem(row, 1, cell(words::textOf(compare::fieldOf(difference), pack)));
        table_->setItem(row, 2, cell(compare::valueWords(difference, difference.left, pack)));
        table_->setItem(row, 3, cell(compare::valueWords(difference, difference.right, pack)));
    }
    // Column widths follow the texts just set, and the last column still stretches to the table's
    // edge.
    table_->resizeColumnsToContents();
    // Nothing to list: the headline says it all.
    hint_->setVisible(!differences.empty());
    table_->setVisible(!differences.empty());
    // The differences are kept after filling, because showRow looks them up by the clicked row
    // number, and the rows are in the same order.
    differences_ = std::move(differences);
    beforeShowing_ = std::move(beforeShowing);
    exec();
}

void DifferencesDialog::showRow(int row) {
    const compare::Difference difference = differences_[static_cast<std::size_t>(row)];
    // A difference in a byte that no field reads has no place key, so a double-click on it leaves
    // the dialog open.
    if (compare::placeKey(difference).empty()) {
        return;
    }
    // Order matters here: this dialog hides first, then beforeShowing closes the dialogs under it,
    // and only then does the window show the place.
    accept();
    if (beforeShowing_) {
        beforeShowing_();
    }
    host_.showProblemPlace({difference.channel, compare::placeKey(difference), {}});
}

}  // namespace hm3300::app

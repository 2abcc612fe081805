/*
 * Builds a modal dialog that lists the machine's serial ports in a tree, with a read-only advice
 * box and an editable device field below it. The constructor fills the list through fillPortList,
 * which may put the current device in front and makes its row current. After that, showAdvice
 * follows the current row, while a change of selection copies the selected row's device into the
 * field. device() returns the field's trimmed text, so a typed path the list lacks counts as much
 * as a picked one. A double-click or OK accepts the dialog.
 */
#include "app/radio/port_choice_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/language/pack_text.h"
#include "model/text_ids.h"
#include "port/port_list.h"

namespace hm3300::app {

namespace {

// Column indices in header order; fillPortList sizes the columns up to kOpens by content and
// leaves kOpens itself alone.
enum Column { kDevice, kDescription, kMaker, kUsbId, kOpens };

// Each row keeps, for a port that cannot be opened, why and what to do.
constexpr int kAdviceRole = Qt::UserRole;

}  // namespace

PortChoiceDialog::PortChoiceDialog(const QString& currentDevice, const words::LanguagePack& pack,
                                   QWidget* parent)
    : QDialog(parent),
      portList_(new QTreeWidget),
      advice_(new QPlainTextEdit),
      deviceField_(new QLineEdit(currentDevice)) {
    // The field starts with the current device, so accepting without touching the list names the
    // same device again.
    setObjectName(QStringLiteral("PortChoiceDialog"));
    setWindowTitle(captionText(pack, model::TextId::ChooseDevice));
    setModal(true);
    resize(760, 320);

    portList_->setObjectName(QStringLiteral("portList"));
    portList_->setRootIsDecorated(false);
    portList_->setHeaderLabels({packText(pack, model::TextId::DeviceColumn),
                                packText(pack, model::TextId::DescriptionColumn),
                                packText(pack, model::TextId::MakerColumn),
                                packText(pack, model::TextId::UsbIdColumn),
                                packText(pack, model::TextId::OpenColumn)});
    portList_->setAccessibleName(packText(pack, model::TextId::PortListName));
    advice_->setObjectName(QStringLiteral("portAdvice"));
    advice_->setReadOnly(true);
    advice_->setAccessibleName(packText(pack, model::TextId::PortAdviceName));
    // Caps the advice box at five lines of its font, so the port list keeps most of the height.
    advice_->setMaximumHeight(advice_->fontMetrics().lineSpacing() * 5);
    // The list is filled before any signal is connected, so setCurrentItem there runs no handler;
    // the showAdvice call after the connects shows that row's advice instead.
    fillPortList(currentDevice, pack);
    deviceField_->setObjectName(QStringLiteral("deviceField"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(packText(pack, 7));
    buttons->button(QDialogButtonBox::Cancel)->setText(packText(pack, 8));

    auto* deviceRow = new QHBoxLayout;
    auto* deviceLabel = new QLabel(packText(pack, model::TextId::DevicePathLabel));
    // The label's mnemonic moves the focus to the device field.
    deviceLabel->setBuddy(deviceField_);
    deviceRow->addWidget(deviceLabel);
    deviceRow->addWidget(deviceField_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portList_, 1);
    layout->addWidget(advice_);
    layout->addLayout(deviceRow);
    layout->addWidget(buttons);

    // Selection, unlike the current row, changes only by the operator's hand.
    connect(portList_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Only the first selected row counts; an empty selection leaves the field as it is, typed
        // text included.
        const QList<QTreeWidgetItem*> selected = portList_->selectedItems();
        if (!selected.isEmpty()) {
            deviceField_->setText(selected.front()->text(kDevice));
        }
    });
    connect(portList_, &QTreeWidget::currentItemChanged, this, &PortChoiceDialog::showAdvice);
    // Shows the advice of the row fillPortList made current, or hides the box when no row is
    // current.
    showAdvice(portList_->currentItem());
    // A double-click first selects the row, and so fills the field, before it accepts.
    connect(portList_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The current device comes first when the system does not list it, so that the operator sees
// at once whether it can be opened.
void PortChoiceDialog::fillPortList(const QString& currentDevice, const words::LanguagePack& pack) {
    // Only an exact, case-sensitive string match counts as listed: a current device missing from
    // the system's list gets a describePort row inserted at index 0.
    std::vector<port::PortDescription> ports = port::availablePorts();
    const bool listed = std::any_of(ports.begin(), ports.end(),
                                    [&](const auto& port) { return port.device == currentDevice; });
    // An empty current device is never added as a row.
    if (!listed && !currentDevice.isEmpty()) {
        ports.insert(ports.begin(), port::describePort(currentDevice));
    }
    for (const port::PortDescription& port : ports) {
        // When access holds, the column shows the pack's word for an opening port; otherwise it
        // shows the reason the port cannot be opened.
        const QString opens = port.access ? packText(pack, model::TextId::PortOpens)
                                          : messageText(port.access.reason, pack);
        // "-" where the system says nothing, as the command line's list has it.
        const auto shown = [](const QString& text) {
            return text.isEmpty() ? QStringLiteral("-") : text;
        };
        auto* item =
            new QTreeWidgetItem(portList_, {port.device, shown(messageText(port.description, pack)),
                                            shown(port.maker), shown(port.usbId), opens});
        // The tooltip repeats the text, since this column is not sized to its contents and a long
        // reason may be cut off.
        item->setToolTip(kOpens, opens);
        // Only ports that cannot be opened carry advice; other rows have no data in kAdviceRole,
        // which reads back as an empty string and hides the box.
        if (!port.access) {
            // The reason and the advice are joined by withLines into one message and rendered in
            // the pack's language.
            item->setData(kDevice, kAdviceRole,
                          messageText(model::withLines(port.access.reason, port.advice), pack));
        }
        // If the current device appears more than once, the last matching row ends up current.
        if (port.device == currentDevice) {
            portList_->setCurrentItem(item);
        }
    }
    // Resizes kDevice through kUsbId; kOpens, the last column, is not sized by content.
    for (int column = kDevice; column < kOpens; ++column) {
        portList_->resizeColumnToContents(column);
    }
}

void PortChoiceDialog::showAdvice(const QTreeWidgetItem* item) {
    // A null item, as in an empty list, gives an empty string, which hides the box.
    const QString advice =
        item != nullptr ? item->data(kDevice, kAdviceRole).toString() : QString();
    advice_->setPlainText(advice);
    advice_->setVisible(!advice.isEmpty());
}

QString PortChoiceDialog::device() const {
    // Leading and trailing blanks typed into the field are dropped; a field of blanks yields an
    // empty string.
    return deviceField_->text().trimmed();
}

}  // namespace hm3300::app

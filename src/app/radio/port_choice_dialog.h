#pragma once
// Options → 通信端口 → "Choose device…": the serial ports of this machine as
// `hm3300d-cli ports` lists them (device, description, maker, USB id, whether this user can
// open it and if not why), with the device the chosen port opens now. Below the list, for the
// current port when it cannot be opened, why and what to do (port/port_diagnosis.h). Picking a
// row, or typing a device the list lacks such as the virtual radio's link, names the new
// device.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class PortChoiceDialog : public QDialog {
    Q_OBJECT

public:
    PortChoiceDialog(const QString& currentDevice, const words::LanguagePack& pack,
                     QWidget* parent);

    // The device named when the dialog was accepted.
    QString device() const;

    QTreeWidget* portList() const { return portList_; }
    QLineEdit* deviceField() const { return deviceField_; }
    QPlainTextEdit* advice() const { return advice_; }

private:
    void fillPortList(const QString& currentDevice, const words::LanguagePack& pack);
    void showAdvice(const QTreeWidgetItem* item);

    QTreeWidget* portList_;
    QPlainTextEdit* advice_;
    QLineEdit* deviceField_;
};

}  // namespace hm3300::app

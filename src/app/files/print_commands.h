#pragma once
// File → Print, Print preview and Export PDF: the channel sheet of the codeplug in the
// interface language, titled as the status bar names what is edited. Export PDF adds ".pdf"
// to a name without an extension and asks before it replaces a file.

#include <QObject>
#include <memory>
#include <string>

#include "app/files/file_name_dialog.h"

class QPrinter;

namespace hm3300::app {

class CommandHost;
class Document;
class FileCommands;
struct MainMenu;

class PrintCommands : public QObject {
    Q_OBJECT

public:
    // The dialogs are titled as the menu items of `menu` are named; Export PDF proposes a
    // name beside the current file of `files`.
    PrintCommands(CommandHost& host, Document& document, const FileCommands& files,
                  const MainMenu& menu, QObject* parent = nullptr);
    ~PrintCommands() override;

    // Replace the Export PDF file dialog (for tests); an empty function keeps the dialog.
    void setFileDialog(FileNameDialog exportDialog);

    void printSheet();
    void previewSheet();
    void exportPdf();

private:
    std::string channelSheet() const;

    CommandHost& host_;
    Document& document_;
    const FileCommands& files_;
    const MainMenu& menu_;
    FileNameDialog exportDialog_;
    std::unique_ptr<QPrinter> printer_;  // the printer and paper chosen last
};

}  // namespace hm3300::app

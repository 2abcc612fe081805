#pragma once
// File → Import CSV and Export CSV: the channel list in the CSV layout of the common
// open-source radio programmers. An import is one change of the codeplug, whatever number of
// channels it sets, or none when it is cancelled.

#include <QObject>

#include "app/files/file_name_dialog.h"

namespace hm3300::model {
class Message;
}

namespace hm3300::app {

class CommandHost;
class Document;
struct MainMenu;

class CsvCommands : public QObject {
    Q_OBJECT

public:
    // The file dialogs are titled as the menu items of `menu` are named.
    CsvCommands(CommandHost& host, Document& document, const MainMenu& menu,
                QObject* parent = nullptr);

    // Replace the Import CSV and Export CSV file dialogs (for tests); an empty function keeps
    // the dialog it would replace.
    void setFileDialogs(FileNameDialog importDialog, FileNameDialog exportDialog);

    // The rows of a CSV channel list set channels in one step, once the operator has seen
    // the rows skipped or changed; rows whose location is no channel 1-128 may go into the
    // free channels instead.
    void importCsv();
    // The channels saved as a CSV channel list; ".csv" is added to a name without an
    // extension, and the program asks before it replaces a file.
    void exportCsv();

private:
    void showWarning(const model::Message& message);

    CommandHost& host_;
    Document& document_;
    FileNameDialog importDialog_;
    FileNameDialog exportDialog_;
};

}  // namespace hm3300::app

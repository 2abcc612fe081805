#pragma once
// The File commands New, Open, Save and Compare with file, the question before changes that
// are not saved are set aside, the file named on the command line, and the changes kept when
// the program was ended by a signal. Each command finishes the channel edit first, asks what
// it must, and changes the document in one step; Compare with file changes nothing.

#include <QObject>
#include <optional>
#include <vector>

#include "app/files/file_name_dialog.h"
#include "file/codeplug_file.h"

namespace hm3300::app {

class CommandHost;
class DifferencesDialog;
class Document;
struct MainMenu;

class FileCommands : public QObject {
    Q_OBJECT

public:
    // The file dialogs are titled as the menu items of `menu` are named.
    FileCommands(CommandHost& host, Document& document, const MainMenu& menu,
                 QObject* parent = nullptr);

    // Replace the system's Open, Save and Compare with file dialogs (for tests); an empty
    // function keeps the dialog it would replace.
    void setFileDialogs(FileNameDialog openDialog, FileNameDialog saveDialog,
                        FileNameDialog compareDialog = {});

    // New, Open and Read (and closing the window) ask first when the codeplug has changes
    // that are not saved: Save, Discard or Cancel.
    void newFile();
    void openFile();
    // Asks for the file name, proposing the current file's, adds ".p46" to a name without
    // an extension and asks before replacing a file. Returns whether the codeplug was saved.
    bool saveFile();
    // With changes that are not saved, asks whether to save them first. Returns whether the
    // command may go on: after a save that was done, after Discard, or when there was
    // nothing to ask.
    bool askToSaveChanges();

    // Open after its dialog: reads `path` into the document and shows it, with what the
    // reader passed over in the status bar, or changes nothing and returns why. The file
    // becomes the current file and the codeplug counts as saved.
    std::optional<file::ReadError> openCodeplugFile(const QString& path);
    // Opens `path` as Open does, and says why when it cannot.
    void openStartFile(const QString& path);
    // The file the codeplug was last opened from or saved to; empty after New and a read.
    QString currentFile() const;

    // Reads a codeplug file as Open would, and lists where it holds other values than the
    // codeplug being edited, by value: files in another language compare equal when their
    // values are. Double-clicking a difference shows its channel or option.
    void compareWithFile();
    DifferencesDialog* differencesDialog() const { return differences_; }

    // Offers the changes kept when the program was last ended by a signal: Open brings them
    // back as changes not saved yet, of no file; Discard deletes them; closing the question
    // keeps them for the next start. Returns whether they were opened.
    bool offerRecovery();

private:
    // Reads `path` into the document as one step and shows it; changes nothing on error.
    std::optional<file::ReadError> readIntoDocument(const QString& path);
    // Shows why `path` could not be opened.
    void reportOpenError(const QString& path, const file::ReadError& error);
    void showReadNotices(const std::vector<file::ReadNotice>& notices);
    void showWarning(const model::Message& message);
    void showWarning(const QString& text);  // a text in the current language already

    CommandHost& host_;
    Document& document_;
    FileNameDialog openDialog_;
    FileNameDialog saveDialog_;
    FileNameDialog compareDialog_;
    DifferencesDialog* differences_ = nullptr;  // made when first needed
};

}  // namespace hm3300::app

#pragma once
// What the File, CSV and Radio commands ask of the main window. The commands own their
// flow (the questions, the dialogs, the document's steps); the window alone knows its pages,
// its status bar and its settings, and lends them through this interface.

#include <QString>

#include "link/radio_session.h"

class QWidget;

namespace hm3300::codec {
struct WriteProblem;
}

namespace hm3300::app {

class ConfirmDialog;
class DocumentOrigin;

class CommandHost {
public:
    // The window the commands' dialogs and questions stand on.
    virtual QWidget* dialogParent() = 0;
    // Read, Write, Open, Save and the CSV commands start here: page 0 is shown, a pending
    // channel edit (editor::editPending) is committed and the grid's editors close. False,
    // reported, when the edit cannot be finished: the command then stops.
    virtual bool finishChannelEdit() = 0;
    // The lists and editors laid over the pages close: the tone drop-down and the call
    // editor. New asks, and the programming dialog opens, with none of them open.
    virtual void closeOverlayEditors() = 0;
    // The program's one dialog for questions and warnings.
    virtual ConfirmDialog& message() const = 0;
    // The status bar's name for what is being edited.
    virtual DocumentOrigin& documentOrigin() const = 0;
    // A message over the status bar's banner; an empty text clears it.
    virtual void showStatus(const QString& text) = 0;
    // The window caption that follows the band choice.
    virtual void showBandCaption() = 0;
    // The status bar's banner: five blanks and the maker's banner.
    virtual QString bannerText() const = 0;
    // How a run talks to the radio: the chosen port's device, the communication mode and
    // the pacing chosen in the Options menu, and whether a write is verified.
    virtual link::SessionOptions sessionOptions() const = 0;
    // The programming dialog's "Verify after writing", kept in myini.ini.
    virtual void setVerifyAfterWrite(bool on) = 0;
    // The field of `problem` as the operator sees it named: a grid header, a label of the
    // channel page, or the caption of an option's control.
    virtual QString fieldCaption(const codec::WriteProblem& problem) const = 0;
    // Shows where `problem` is: its channel in the grid or on the channel page, or its
    // option's control on its page, with the keys on it.
    virtual void showProblemPlace(const codec::WriteProblem& problem) = 0;

protected:
    ~CommandHost() = default;
};

}  // namespace hm3300::app

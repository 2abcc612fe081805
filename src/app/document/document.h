#pragma once
// The codeplug being edited, the language it is shown in, and its history. The main window
// owns one for the life of the program; pages and dialogs read and write the codeplug here
// and refresh when it tells them to.
//
// Every operator's action that changes the codeplug ends a step for undo and redo: the
// handler that made the change finishes the step (finishStep), or asks for it to be
// finished once its event has been handled (finishStepSoon), so that the rules the change
// set off belong to the same step. Typing into a field is no step of its own: the commit
// of the field, leaving it, or the next step takes it in. A change that no handler
// finished is taken in by the next step, undo, redo or save, so nothing is ever lost from
// the history. Whether there are unsaved changes is a comparison with the state last
// saved, not a flag each edit must remember to set.

#include <QObject>

#include "editor/edit_history.h"
#include "model/codeplug.h"
#include "words/language_pack.h"
#include "words/value_words.h"
#include "words/vocabulary.h"

class QTimer;

namespace hm3300::app {

class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);

    model::Codeplug& codeplug() { return codeplug_; }
    const model::Codeplug& codeplug() const { return codeplug_; }
    model::RadioSettings& settings() { return codeplug_.settings; }
    const model::RadioSettings& settings() const { return codeplug_.settings; }

    words::Language language() const { return language_; }
    const words::LanguagePack& pack() const { return pack_; }
    // The words of the current language for the channels' values.
    const words::ValueWords& words() const { return words_; }
    // The words of every language the program knows, to read pasted channels with.
    const words::Vocabulary& vocabulary() const { return vocabulary_; }

    // Makes `pack` the current language: the views show the values in its words. The
    // codeplug and its history stay as they are.
    void setLanguage(words::Language language, words::LanguagePack pack);
    // The words of `pack` are words of `language` too (a pack beside the program).
    void learnPack(words::Language language, const words::LanguagePack& pack);

    // After New, Open or a radio read replaced the codeplug: every view shows it anew.
    void notifyReplaced() { emit replaced(); }
    // A codeplug made apart from this one (a CSV import into a copy) takes its place as a
    // whole, in one step, and every view shows it.
    void replaceCodeplug(model::Codeplug codeplug);
    // After a change of channels made outside the channel views.
    void notifyChannelsChanged() { emit channelsChanged(); }
    // After the band lists alone changed (a read that failed kept the radio's ranges).
    void notifyBandsChanged() { emit bandsChanged(); }

    // What changed since the last step becomes one step.
    void finishStep();
    // The same, once the event being handled is done with.
    void finishStepSoon();
    // Auto add's press and hold is one step: from the press to the end of the group.
    void beginStepGroup();
    void endStepGroup();

    bool canUndo() const;
    bool canRedo() const;
    // The views show the codeplug as it was before the last step (or after the step last
    // undone). Nothing happens during a step group.
    void undo();
    void redo();

    // The codeplug was just saved, opened, read or written, or made anew.
    void markSaved();
    // The channels or radio settings differ from what was last saved.
    bool isModified() const;

signals:
    void languageChanged();
    void replaced();
    void channelsChanged();
    void bandsChanged();
    // A step was finished, undone or redone, or the codeplug was saved.
    void historyChanged();

private:
    model::Codeplug codeplug_;
    words::Language language_ = words::Language::Chinese;
    words::LanguagePack pack_;
    words::ValueWords words_;
    words::Vocabulary vocabulary_;
    editor::EditHistory history_;
    QTimer* stepTimer_;
    bool grouping_ = false;
};

}  // namespace hm3300::app

/*
 * Keeps the codeplug together with its history. finishStep asks the history to record the
 * codeplug, and emits historyChanged only when a step was recorded and no group is open.
 */
#include "app/document/document.h"

#include <QTimer>

namespace hm3300::app {

Document::Document(QObject* parent)
    : QObject(parent), history_(codeplug_), stepTimer_(new QTimer(this)) {
    stepTimer_->setSingleShot(true);
    // A zero-interval single shot fires once control is back in the event loop. Starting it again
    // before then still yields one step.
    stepTimer_->setInterval(0);
    connect(stepTimer_, &QTimer::timeout, this, &Document::finishStep);
}

void Document::replaceCodeplug(model::Codeplug codeplug) {
    codeplug_ = std::move(codeplug);
    emit replaced();
}

void Document::setLanguage(words::Language language, words::LanguagePack pack) {
    language_ = language;
    pack_ = std::move(pack);
    words_ = words::ValueWords::of(pack_);
    emit languageChanged();
}

void Document::learnPack(words::Language language, const words::LanguagePack& pack) {
    vocabulary_.add(language, pack);
}

void Document::finishStep() {
    // A step finished directly makes any pending finishStepSoon redundant.
    stepTimer_->stop();
    if (!grouping_ && history_.record(codeplug_)) {
        emit historyChanged();
    }
}

void Document::finishStepSoon() {
    stepTimer_->start();
}

void Document::beginStepGroup() {
    // A change made before the press is closed off first, so it does not join the group.
    finishStep();
    grouping_ = true;
}

void Document::endStepGroup() {
    if (grouping_) {
        grouping_ = false;
        finishStep();
    }
}

bool Document::canUndo() const {
    return history_.canUndo();
}

bool Document::canRedo() const {
    return history_.canRedo();
}

void Document::undo() {
    if (!grouping_ && history_.undo(codeplug_)) {
        emit replaced();
        emit historyChanged();
    }
}

void Document::redo() {
    if (!grouping_ && history_.redo(codeplug_)) {
        emit replaced();
        emit historyChanged();
    }
}

void Document::markSaved() {
    // An unfinished change becomes a step first, so the saved state is one the history holds.
    finishStep();
    history_.markSaved(codeplug_);
    emit historyChanged();
}

bool Document::isModified() const {
    return history_.differsFromSaved(codeplug_);
}

}  // namespace hm3300::app

/*
 * Keeps a status-bar label in one of three states (a new codeplug, a file, or a read from a port
 * at a time) and rebuilds its text from the document's current language pack. Each show call sets
 * the state's fields and then calls render, which picks the text and tool tip by kind. The label
 * also renders again whenever the document reports a language change, so a shown read keeps its
 * port and time across languages.
 */
#include "app/shell/document_origin.h"

#include <QDir>
#include <QFileInfo>

#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "model/message.h"
#include "model/text_ids.h"

namespace hm3300::app {

DocumentOrigin::DocumentOrigin(const Document& document, QWidget* parent)
    : QLabel(parent), document_(document) {
    setObjectName(QStringLiteral("DocumentOrigin"));
    // The label is connected before the first render, so it follows every later language change;
    // render here gives it its text at once.
    connect(&document, &Document::languageChanged, this, &DocumentOrigin::render);
    render();
}

void DocumentOrigin::showNew() {
    kind_ = Kind::New;
    file_.clear();
    render();
}

void DocumentOrigin::showFile(const QString& path) {
    kind_ = Kind::File;
    file_ = path;
    render();
}

void DocumentOrigin::showRead(const QString& portPath, QTime time) {
    kind_ = Kind::Read;
    // Cleared so that file() reports empty after a read, as it does after New.
    file_.clear();
    portPath_ = portPath;
    time_ = time;
    render();
}

void DocumentOrigin::render() {
    const words::LanguagePack& pack = document_.pack();
    switch (kind_) {
        case Kind::New:
            setText(packText(pack, model::TextId::NewCodeplug));
            setToolTip({});
            break;
        case Kind::File:
            setText(QFileInfo(file_).fileName());
            setToolTip(QDir::toNativeSeparators(file_));
            break;
        case Kind::Read:
            setText(
                messageText(model::Message(model::TextId::ReadFromRadioAt,
                                           {portPath_.toStdString(),
                                            time_.toString(QStringLiteral("HH:mm")).toStdString()}),
                            pack));
            setToolTip({});
            break;
    }
}

}  // namespace hm3300::app

/*
 * Wraps the words library's std::string texts of a language pack as QStrings for the widgets,
 * converting with fromStdString and toStdString; warningCaption falls back to the WarningCaption
 * text when the pack's WarnTitle caption comes out empty.
 */
#include "app/language/pack_text.h"

#include "model/message.h"
#include "model/text_ids.h"
#include "words/caption_text.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::app {

QString packText(const words::LanguagePack& pack, int id) {
    return QString::fromStdString(pack.text(id));
}

QString messageText(const model::Message& message, const words::LanguagePack& pack) {
    return QString::fromStdString(words::textOf(message, pack));
}

QString withoutAccelerator(const QString& text) {
    return QString::fromStdString(words::withoutAccelerator(text.toStdString()));
}

QString captionText(const words::LanguagePack& pack, int id) {
    return QString::fromStdString(words::packCaption(pack, id));
}

QString warningCaption(const words::LanguagePack& pack) {
    // An empty WarnTitle caption, as a pack lacking that id gives, selects the other text.
    const QString caption = captionText(pack, model::TextId::WarnTitle);
    return caption.isEmpty() ? packText(pack, model::TextId::WarningCaption) : caption;
}

}  // namespace hm3300::app

#include "app/language/pack_text.h"

#include "model/caption_text.h"
#include "model/language_pack.h"
#include "model/message.h"
#include "model/text_ids.h"

namespace hm3300::app {

QString packText(const model::LanguagePack& pack, int id) {
    return QString::fromStdString(pack.text(id));
}

QString messageText(const model::Message& message, const model::LanguagePack& pack) {
    return QString::fromStdString(message.in(pack));
}

QString withoutAccelerator(const QString& text) {
    return QString::fromStdString(model::withoutAccelerator(text.toStdString()));
}

QString captionText(const model::LanguagePack& pack, int id) {
    return QString::fromStdString(model::packCaption(pack, id));
}

QString warningCaption(const model::LanguagePack& pack) {
    const QString caption = captionText(pack, model::TextId::WarnTitle);
    return caption.isEmpty() ? packText(pack, model::TextId::WarningCaption) : caption;
}

}  // namespace hm3300::app

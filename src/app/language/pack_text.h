#pragma once
// Language pack texts as the widgets use them.

#include <QString>

namespace hm3300::model {
class Message;
}
namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

// The text `id` of `pack`; empty when the pack lacks it.
QString packText(const words::LanguagePack& pack, int id);

// `message` in the language of `pack`.
QString messageText(const model::Message& message, const words::LanguagePack& pack);

// A menu text reused as a caption, without its accelerator: "(&A)" after a Chinese word
// goes, "&About" -> "About", "A&&B" -> "A&B".
QString withoutAccelerator(const QString& text);

// The text `id` of `pack` as a window or page caption: pack texts are menu texts, so the
// accelerator goes.
QString captionText(const words::LanguagePack& pack, int id);

// The caption of every warning: WarnTitle of `pack`, or the warning caption no pack
// replaces while no pack with WarnTitle is loaded.
QString warningCaption(const words::LanguagePack& pack);

}  // namespace hm3300::app

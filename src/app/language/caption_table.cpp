#include "app/language/caption_table.h"

#include "app/language/pack_text.h"
#include "words/language_pack.h"

namespace hm3300::app {

void CaptionTable::add(int id, Setter setText) {
    setText(captionText(words::LanguagePack::builtin(), id));
    places_.push_back({id, std::move(setText)});
}

void CaptionTable::apply(const words::LanguagePack& pack) const {
    for (const Place& place : places_) {
        // Pack texts double as menu items; a caption has no use for their accelerator.
        place.setText(captionText(pack, place.id));
    }
}

}  // namespace hm3300::app

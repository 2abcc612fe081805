/*
 * Writes a radio's own ID into the Private option, and also into BOT when asked. ownIdOf reads the
 * ID back from Private.
 */
#include "fleet/radio_identity.h"

namespace hm3300::fleet {

void giveIdentity(model::Codeplug& codeplug, const RadioIdentity& identity) {
    codeplug.settings.setText(model::Option::Private, identity.ownId);
    if (identity.pttIdFollowsOwnId) {
        codeplug.settings.setText(model::Option::BOT, identity.ownId);
    }
}

const std::string& ownIdOf(const model::Codeplug& codeplug) {
    return codeplug.settings.text(model::Option::Private);
}

}  // namespace hm3300::fleet

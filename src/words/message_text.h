#pragma once
// A message in words: the pack text of its id with its places filled by its arguments.
// The window shows messages in the current language, the command line and the logs in
// English.

#include <ostream>
#include <string>

#include "model/message.h"

namespace hm3300::words {

class LanguagePack;

// `message` in `pack`; a place the pack's text lacks an argument for stays empty.
std::string textOf(const model::Message& message, const LanguagePack& pack);

// `message` in the built-in English texts.
std::string english(const model::Message& message);

}  // namespace hm3300::words

namespace hm3300::model {

// A message streams in English, as the command line and the logs speak.
std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace hm3300::model

/*
 * Each line wraps everything so far as a JoinedLines message's first argument, nesting one level
 * per line.
 */
#include "model/message.h"

#include "model/text_ids.h"

namespace hm3300::model {

Message withLines(Message message, const std::vector<Message>& lines) {
    for (const Message& line : lines) {
        message = {TextId::JoinedLines, {std::move(message), "\n", line}};
    }
    return message;
}

}  // namespace hm3300::model

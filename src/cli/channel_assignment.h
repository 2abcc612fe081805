#pragma once
// The channel edits of `set`: FIELD=VALUE words applied to one channel or to many by the
// rules the window's channel editor follows (editor/), so that a script gets exactly the
// channels an operator typing the same values, or setting them for the selected channels,
// would get.

#include <optional>
#include <string>
#include <vector>

#include "cli/channel_list.h"
#include "model/codeplug.h"
#include "words/vocabulary.h"

namespace hm3300::cli {

struct AssignmentError {
    enum class Kind {
        Usage,       // an unknown field or value, a field of a channel that does not exist,
                     // or a change a channel cannot take
        Unreadable,  // the file's band or a frequency in it cannot be read as numbers
    };
    Kind kind;
    std::string message;
};

// Applies the FIELD=VALUE `words` to the channels of `channels`. One channel named alone
// takes `rx` first, which can create it or delete it, and then the other fields, which need
// the channel. A list or a range takes every field but `rx` and gives it to the channels
// that exist among its rows; the rows without a channel are passed over and listed in
// `passedOver`. The English words below in any case, and the value words of any language of
// `vocabulary`, are taken. On an error the codeplug may be half edited and must not be saved.
std::optional<AssignmentError> assignChannelFields(model::Codeplug& codeplug,
                                                   const words::Vocabulary& vocabulary,
                                                   const ChannelList& channels,
                                                   const std::vector<std::string>& words,
                                                   std::vector<int>& passedOver);

}  // namespace hm3300::cli

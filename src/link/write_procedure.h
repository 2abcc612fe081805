#pragma once
// Copies the document into the radio: reads the band block as a check, then writes the
// 128 channel and name slots, the option, DTMF, call and cleared blocks, the password
// block when ChangePassword is set, and the ID and code blocks, each acknowledged by the
// radio. The document is not changed.

#include "codec/image_codec.h"
#include "link/run_context.h"

namespace hm3300::link {

inline constexpr int kWriteGaugeMaximum = 148;

// Sends the blocks of `write`, the document's image (codec::encode of a document that
// passed codec::checkWritable).
void writeRadio(RunContext& run, const codec::ImageWrite& write);

}  // namespace hm3300::link

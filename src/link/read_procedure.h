#pragma once
// Copies the radio's memory into an image, block by block: band block, 128 channel and name
// slots, option, DTMF, call, code, password and ID blocks. The band ranges go into the
// document's band lists at once; the image is decoded into the document only when every
// block came. Stops at the first block it cannot get.

#include "link/run_context.h"

namespace hm3300::link {

inline constexpr int kReadGaugeMaximum = 138;

void readRadio(RunContext& run);

}  // namespace hm3300::link

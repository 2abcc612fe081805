#pragma once
// Reads back the blocks a write sends, into an image of the radio's memory: what a
// verifying read compares with the image the write left, and what a comparison with the
// radio compares with the image a write would leave. Each block is asked for as the read
// asks for it (16 bytes, a name slot 8) and given kRetryCount refusals; the first block
// it cannot get fails the run. Nothing is decoded, nothing of the document changes.

#include <span>

#include "codec/image_codec.h"
#include "link/run_context.h"

namespace hm3300::link {

// The gauge counts the blocks as the write does: a step for each but the name slots, then
// full (kWriteGaugeMaximum). The image holds every block read; the bytes of blocks not read
// stay erased. Once every block came, it is also the run's image (RunOutcome::image).
codec::MemoryImage readBack(RunContext& run, std::span<const codec::Block> blocks);

}  // namespace hm3300::link

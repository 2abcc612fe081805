/*
 * Reads each given block in turn into a fresh memory image, retried through the run context.
 */
#include "link/read_back.h"

#include "codec/memory_map.h"
#include "compare/block_names.h"

namespace hm3300::link {

namespace {

bool isNameSlot(const codec::Block& block) {
    return block.size == codec::kNameSlotSize;
}

}  // namespace

codec::MemoryImage readBack(RunContext& run, std::span<const codec::Block> blocks) {
    codec::MemoryImage image;
    for (const codec::Block& block : blocks) {
        const int size = isNameSlot(block) ? codec::kNameSlotSize : codec::kBlockSize;
        const Reply reply =
            run.withRetries([&] { return readBlock(run.link, block.address, size); });
        // The first refused block fails the run under its block name and returns the partial
        // image, which is not stored as the run's image.
        if (!reply.accepted()) {
            run.fail(compare::blockName(block.address), reply.verdict);
            return image;
        }
        image.write(block.address, reply.data);
        // Name slots take no gauge step, so the count matches the write's.
        if (!isNameSlot(block)) {
            run.progressStep();
        }
    }
    run.image = image;
    run.gaugeFull();
    return image;
}

}  // namespace hm3300::link

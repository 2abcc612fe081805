/*
 * Reads the radio's memory into a MemoryImage in the fixed order that readAll drives through an
 * ImageReader. Each reader method writes an accepted block into the image at its own address and
 * returns true. On a refusal the failure is recorded on the shared RunContext, the method returns
 * false, and readAll stops at once. readRadio touches the document and run.image only when readAll
 * gets through every block, apart from the band lists, which readBands fills as soon as its block
 * arrives.
 */
#include "link/read_procedure.h"

#include "codec/image_codec.h"
#include "codec/memory_map.h"
#include "model/text_ids.h"

namespace hm3300::link {

namespace {

namespace TextId = model::TextId;
using codec::kBlockSize;

// A block read once, refused at the first unexpected reply.
struct SettingsBlock {
    int step;  // the text id of its name
    std::uint16_t address;
};

constexpr SettingsBlock kOptionBlock{TextId::OptionBlockStep, codec::kOptionBlockAddress};
constexpr SettingsBlock kDtmfBlock{TextId::DtmfBlockStep, codec::kDtmfBlockAddress};
constexpr SettingsBlock kCodeBlock{TextId::CodeBlockStep, codec::kCodeBlockAddress};
constexpr SettingsBlock kPasswordBlock{TextId::PasswordBlockStep, codec::kPasswordBlockAddress};
constexpr SettingsBlock kIdBlock{TextId::IdBlockStep, codec::kIdBlockAddress};

// Fills the radio's image as the blocks come in.
class ImageReader {
public:
    explicit ImageReader(RunContext& run) : run(run) {}

    // readOnce has already recorded any failure, so this only stores the block when it came.
    // Settings blocks get one attempt each and no retries.
    bool readSettingsBlock(const SettingsBlock& block) {
        const auto data = run.readOnce(model::Message(block.step), block.address);
        if (data) {
            image.write(block.address, *data);
        }
        return data.has_value();
    }

    // The band ranges go into the band lists at once, so that a read that fails later still
    // leaves them; an erased band block leaves the lists as they are, and says so.
    bool readBands() {
        const auto data =
            run.readOnce(model::Message(TextId::BandBlockStep), codec::kBandBlockAddress);
        if (!data) {
            return false;
        }
        image.write(codec::kBandBlockAddress, *data);
        if (!codec::takeBandBlock(*data, run.document.bands)) {
            run.warn(model::Message(TextId::ReadWithoutBands));
        }
        return true;
    }

    // Only the channel slot goes through withRetries, and progressStep counts the slot alone, once
    // per channel. The name slot that follows adds nothing to the gauge.
    bool readChannel(int channel) {
        const Reply slot = run.withRetries(
            [&] { return readBlock(run.link, codec::channelSlotAddress(channel), kBlockSize); });
        if (!slot.accepted()) {
            run.fail(channelSlotStep(channel), slot.verdict);
            return false;
        }
        image.write(codec::channelSlotAddress(channel), slot.data);
        run.progressStep();

        // The name slot gets a single attempt, so its first refusal ends the whole read.
        const Reply name =
            readBlock(run.link, codec::nameSlotAddress(channel), codec::kNameSlotSize);
        if (!name.accepted()) {
            run.fail(nameSlotStep(channel), name.verdict);
            return false;
        }
        image.write(codec::nameSlotAddress(channel), name.data);
        return true;
    }

    // Call blocks are retried like channel slots; each accepted block advances the gauge by one
    // step.
    bool readCallBlock(int block) {
        const std::uint16_t address = codec::callBlockAddress(block);
        const Reply reply =
            run.withRetries([&] { return readBlock(run.link, address, kBlockSize); });
        if (!reply.accepted()) {
            run.fail(callBlockStep(block), reply.verdict);
            return false;
        }
        image.write(address, reply.data);
        run.progressStep();
        return true;
    }

    RunContext& run;
    // Holds the blocks read so far. readRadio copies it out only after a complete read.
    codec::MemoryImage image;
};

bool readAll(ImageReader& reader) {
    RunContext& run = reader.run;
    if (!reader.readBands()) {
        return false;
    }
    // Channels are numbered from 1 through kChannelCount inclusive, while call blocks below are
    // numbered from 0.
    for (int channel = 1; channel <= codec::kChannelCount; ++channel) {
        if (!reader.readChannel(channel)) {
            return false;
        }
    }
    for (const SettingsBlock* block : {&kOptionBlock, &kDtmfBlock}) {
        if (!reader.readSettingsBlock(*block)) {
            return false;
        }
        run.progressStep();
    }
    for (int block = 0; block < codec::kCallBlockCount; ++block) {
        if (!reader.readCallBlock(block)) {
            return false;
        }
    }
    for (const SettingsBlock* block : {&kCodeBlock, &kPasswordBlock}) {
        if (!reader.readSettingsBlock(*block)) {
            return false;
        }
        run.progressStep();
    }
    // The ID block is read last and adds no progress step. readRadio fills the gauge with
    // gaugeFull when the read succeeds.
    return reader.readSettingsBlock(kIdBlock);
}

}  // namespace

void readRadio(RunContext& run) {
    ImageReader reader(run);
    if (readAll(reader)) {
        // The document is moved into decode and replaced by its result, so the band lists that
        // readBands set travel along with it.
        run.document = codec::decode(reader.image, std::move(run.document));
        // After a failed read run.image stays as it was, so the outcome reports no image from this
        // read.
        run.image = reader.image;
        run.gaugeFull();
    }
}

}  // namespace hm3300::link

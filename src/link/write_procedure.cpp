#include "link/write_procedure.h"

#include <utility>

#include "codec/channel_slot.h"
#include "link/blocks.h"
#include "link/memory_map.h"
#include "link/radio_bands.h"
#include "model/number_ranges.h"
#include "model/text_ids.h"

namespace hm3300::link {

namespace {

using model::ChannelField;
namespace TextId = model::TextId;
using model::Option;

// The radio's band block tells which channels it can receive on: a codeplug with a channel
// outside every receive range it reports is not for this radio, and nothing is written. An
// erased band block reports no range, so the channels cannot be checked.
bool bandCheck(RunContext& run) {
    const model::Message bandBlock(TextId::BandBlockStep);
    const auto data = run.readOnce(bandBlock, kBandBlockAddress);
    if (!data) {
        return false;
    }
    const RadioBands bands = reportedBands(*data);
    if (bands.receive.empty()) {
        run.warn(model::Message(TextId::WriteWithoutBands));
        return true;
    }
    if (const auto outside = channelsOutside(run.document.channels, bands); !outside.empty()) {
        run.fail(bandBlock,
                 {TextId::ChannelsOutsideRadioBands, {model::numberRanges(outside), bands.text()}},
                 RunFailure::NotForThisRadio);
        return false;
    }
    return true;
}

// A refused block clears linkOk but does not stop the caller's loop.
void writeOnce(RunContext& run, const model::Message& step, std::uint16_t address,
               std::string_view data) {
    const Reply reply = writeBlock(run.link, address, data);
    if (!reply.accepted()) {
        run.fail(step, reply.verdict);
    }
}

// A slot refused once is sent again (see writeBlock for how its Ack is then judged).
Reply writeChannelSlot(RunContext& run, int channel, const HexText& slot) {
    bool sentBefore = false;
    return run.withRetries([&] {
        return writeBlock(run.link, channelSlotAddress(channel), slot,
                          std::exchange(sentBefore, true));
    });
}

// A refused channel slot ends the channel loop; a refused alias does not, so every
// channel and alias is still written, and the failure counts after channel 128.
void writeChannels(RunContext& run) {
    run.radioChanging = true;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const model::Channel& row = run.document.channels.row(channel);
        const Reply reply =
            writeChannelSlot(run, channel, codec::encodeChannelSlot(row, run.texts));
        if (!reply.accepted()) {
            run.fail(channelSlotStep(channel), reply.verdict);
            return;
        }
        run.progressStep();
        writeOnce(run, nameSlotStep(channel), nameSlotAddress(channel),
                  codec::encodeNameSlot(row[ChannelField::Alias]));
    }
}

}  // namespace

void writeRadio(RunContext& run, std::string_view startChannel) {
    const model::RadioSettings& settings = run.document.settings;
    if (!bandCheck(run)) {
        return;
    }
    writeChannels(run);
    if (!run.linkOk) {
        return;
    }
    writeOnce(run, model::Message(TextId::OptionBlockStep), kOptionBlockAddress,
              encodeOptionBlock(settings, startChannel));
    run.progressStep();
    if (!run.linkOk) {
        return;
    }
    writeOnce(run, model::Message(TextId::DtmfBlockStep), kDtmfBlockAddress,
              encodeDtmfBlock(settings));
    run.progressStep();
    if (!run.linkOk) {
        return;
    }
    // Once started, all call blocks and all cleared blocks are sent.
    for (int block = 0; block < kCallBlockCount; ++block) {
        writeOnce(run, callBlockStep(block), callBlockAddress(block),
                  encodeCallBlock(block, settings));
        run.progressStep();
    }
    if (!run.linkOk) {
        return;
    }
    for (int block = 0; block < kClearedBlockCount; ++block) {
        writeOnce(run, clearedBlockStep(block), clearedBlockAddress(block), encodeClearedBlock());
        run.progressStep();
    }
    if (run.linkOk && settings.flag(Option::ChangePassword)) {
        writeOnce(run, model::Message(TextId::PasswordBlockStep), kPasswordBlockAddress,
                  encodePasswordBlock(settings));
        run.progressStep();
    }
    if (!run.linkOk) {
        return;
    }
    writeOnce(run, model::Message(TextId::IdBlockStep), kIdBlockAddress, encodeIdBlock(settings));
    run.progressStep();
    if (!run.linkOk) {
        return;
    }
    writeOnce(run, model::Message(TextId::CodeBlockStep), kCodeBlockAddress,
              encodeCodeBlock(settings));
    run.gaugeFull();
}

}  // namespace hm3300::link

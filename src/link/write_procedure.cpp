#include "link/write_procedure.h"

#include <utility>

#include "codec/image_codec.h"
#include "codec/memory_map.h"
#include "link/radio_bands.h"
#include "model/number_ranges.h"
#include "model/text_ids.h"

namespace hm3300::link {

namespace {

namespace TextId = model::TextId;
using codec::kBlockSize;

// The radio's band block tells which channels it can receive on: a codeplug with a channel
// outside every receive range it reports is not for this radio, and nothing is written. An
// erased band block reports no range, so the channels cannot be checked.
bool bandCheck(RunContext& run) {
    const model::Message bandBlock(TextId::BandBlockStep);
    const auto data = run.readOnce(bandBlock, codec::kBandBlockAddress);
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

// Sends the blocks of the image the write leaves in the radio.
class ImageSender {
public:
    ImageSender(RunContext& run, const codec::MemoryImage& image) : run(run), image_(image) {}

    // A refused block clears linkOk but does not stop the caller's loop.
    void writeOnce(const model::Message& step, std::uint16_t address, std::size_t size) {
        const Reply reply = writeBlock(run.link, address, image_.read(address, size));
        if (!reply.accepted()) {
            run.fail(step, reply.verdict);
        }
    }

    // A refused channel slot ends the channel loop; a refused alias does not, so every
    // channel and alias is still written, and the failure counts after channel 128.
    void writeChannels() {
        run.radioChanging = true;
        for (int channel = 1; channel <= codec::kChannelCount; ++channel) {
            const Reply reply = writeChannelSlot(channel);
            if (!reply.accepted()) {
                run.fail(channelSlotStep(channel), reply.verdict);
                return;
            }
            run.progressStep();
            writeOnce(nameSlotStep(channel), codec::nameSlotAddress(channel), codec::kNameSlotSize);
        }
    }

    RunContext& run;

private:
    // A slot refused once is sent again (see writeBlock for how its Ack is then judged).
    Reply writeChannelSlot(int channel) {
        const std::uint16_t address = codec::channelSlotAddress(channel);
        bool sentBefore = false;
        return run.withRetries([&] {
            return writeBlock(run.link, address, image_.read(address, kBlockSize),
                              std::exchange(sentBefore, true));
        });
    }

    const codec::MemoryImage& image_;
};

}  // namespace

void writeRadio(RunContext& run, std::string_view startChannel) {
    const codec::ImageWrite write = codec::encode(run.document, startChannel);
    ImageSender sender(run, write.image);
    if (!bandCheck(run)) {
        return;
    }
    sender.writeChannels();
    if (!run.linkOk) {
        return;
    }
    sender.writeOnce(model::Message(TextId::OptionBlockStep), codec::kOptionBlockAddress,
                     kBlockSize);
    run.progressStep();
    if (!run.linkOk) {
        return;
    }
    sender.writeOnce(model::Message(TextId::DtmfBlockStep), codec::kDtmfBlockAddress,
                     codec::kDtmfBlockWriteSize);
    run.progressStep();
    if (!run.linkOk) {
        return;
    }
    // Once started, all call blocks and all cleared blocks are sent.
    for (int block = 0; block < codec::kCallBlockCount; ++block) {
        sender.writeOnce(callBlockStep(block), codec::callBlockAddress(block), kBlockSize);
        run.progressStep();
    }
    if (!run.linkOk) {
        return;
    }
    for (int block = 0; block < codec::kClearedBlockCount; ++block) {
        sender.writeOnce(clearedBlockStep(block), codec::clearedBlockAddress(block), kBlockSize);
        run.progressStep();
    }
    if (run.linkOk && run.document.settings.flag(model::Option::ChangePassword)) {
        sender.writeOnce(model::Message(TextId::PasswordBlockStep), codec::kPasswordBlockAddress,
                         codec::kPasswordBlockWriteSize);
        run.progressStep();
    }
    if (!run.linkOk) {
        return;
    }
    sender.writeOnce(model::Message(TextId::IdBlockStep), codec::kIdBlockAddress, kBlockSize);
    run.progressStep();
    if (!run.linkOk) {
        return;
    }
    sender.writeOnce(model::Message(TextId::CodeBlockStep), codec::kCodeBlockAddress, kBlockSize);
    run.gaugeFull();
}

}  // namespace hm3300::link

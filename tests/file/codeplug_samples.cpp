/*
 * Builds the fixtures the file tests share: a language pack loaded from the lang folder of the
 * source tree, and a sample codeplug. In the sample every option is moved off its default, four
 * band lists are set, and channels 1, 3 and 128 are filled. Channel fields are set from Chinese
 * value words, so the sample is the same whichever pack later saves it.
 */
#include "codeplug_samples.h"
#include "support/channel_texts.h"

#include <gtest/gtest.h>

namespace hm3300::file::test {

using model::ChannelField;
using model::Option;

words::LanguagePack shippedPack(words::Language language) {
    const std::string path =
        std::string(HM3300_SOURCE_DIR) + "/lang/" + std::string(words::packName(language)) + ".lng";
    std::string error;
    auto pack = words::LanguagePack::loadFile(path, &error);
    EXPECT_TRUE(pack) << path << ": " << error;
    // EXPECT records a failure without stopping, so the built-in pack is returned to let the
    // calling test carry on.
    return pack ? *pack : words::LanguagePack::builtin();
}

model::Codeplug sampleCodeplug() {
    const words::ValueWords& texts = chineseWords();
    model::Codeplug codeplug;
    auto& settings = codeplug.settings;
    for (const model::OptionDefinition& definition : model::allOptions()) {
        switch (definition.kind) {
            case model::OptionKind::Choice:
                // A choice takes its last item, or item 0 when the last item is the default: with
                // four items, default 3 gives 0 and default 1 gives 3.
                settings.setChoice(
                    definition.option,
                    definition.itemCount - 1 == static_cast<int>(definition.defaultValue)
                        ? 0
                        : definition.itemCount - 1);
                break;
            case model::OptionKind::Flag:
                // A flag is set to the opposite of its default.
                settings.setFlag(definition.option, definition.defaultValue == 0);
                break;
            case model::OptionKind::Number:
                settings.setNumber(definition.option, definition.maximum);
                break;
            case model::OptionKind::Text:
                settings.setText(definition.option, "12AB*#");
                break;
        }
    }
    // These overrides replace the generic values above: the writer test expects "APO 12 12H" and
    // an empty "Stun Code " line, and checks that the password 123456 never appears in the file.
    settings.setChoice(Option::APO, 12);
    settings.setText(Option::Stun_Code, "");
    settings.setText(Option::Password, "123456");

    using model::BandListId;
    codeplug.bands[BandListId::BAND_Rx] = {{"136-174MHz", "400-470MHz"}, 1};
    codeplug.bands[BandListId::BAND_Tx] = {{"400-470MHz"}, 0};
    codeplug.bands[BandListId::BAND_Rx1] = {{"136-174MHz"}, 0};
    codeplug.bands[BandListId::BAND_Tx1] = {{"136-174MHz", "350-390MHz"}, 1};

    auto& channels = codeplug.channels;
    // Channel 1 gets only a receive frequency before fillNewChannelDefaults fills the rest;
    // channel 2 is left empty.
    setFieldFromText(channels.row(1), ChannelField::RxFreq, "145.12500");
    channels.row(1).fillNewChannelDefaults();

    model::Channel& full = channels.row(3);
    // Defaults are filled after the receive frequency and before the other fields, so each later
    // setFieldFromText replaces a default value.
    setFieldFromText(full, ChannelField::RxFreq, "435.12500");
    full.fillNewChannelDefaults();
    setFieldFromText(full, ChannelField::TxFreq, "430.00000");
    setFieldFromText(full, ChannelField::RxTone, "D023I");
    setFieldFromText(full, ChannelField::TxTone, "67.0");
    setFieldFromText(full, ChannelField::Power, texts.low);
    setFieldFromText(full, ChannelField::Bandwidth, texts.narrow);
    setFieldFromText(full, ChannelField::ScanAdd, texts.off);
    setFieldFromText(full, ChannelField::Dtmf, texts.on);
    setFieldFromText(full, ChannelField::PttId, texts.on);
    setFieldFromText(full, ChannelField::Alias, "AB-1 /");
    setFieldFromText(full, ChannelField::TailElim, texts.off);
    setFieldFromText(full, ChannelField::Vox, texts.on);
    setFieldFromText(full, ChannelField::BusyLock, texts.on);
    setFieldFromText(full, ChannelField::VoiceMode, texts.scrambler);

    setFieldFromText(channels.row(128), ChannelField::RxFreq, "446.00625");
    channels.row(128).fillNewChannelDefaults();
    return codeplug;
}

}  // namespace hm3300::file::test

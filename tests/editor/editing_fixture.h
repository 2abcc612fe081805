#pragma once
// A codeplug as the channel editor sees it: band 1 "400-470MHz" active, band 2
// "136-174MHz", the 25 kHz step, and the built-in simplified-Chinese value words.

#include "model/codeplug.h"
#include "support/channel_texts.h"
#include "words/language_pack.h"
#include "words/value_words.h"

namespace hm3300::editor::test {

using model::ChannelField;

inline words::ValueWords chineseTexts() {
    return words::ValueWords::of(words::LanguagePack::builtin());
}

inline model::Codeplug editingCodeplug() {
    model::Codeplug codeplug;
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx], "400-470MHz");
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx1], "136-174MHz");
    codeplug.settings.setChoice(model::Option::Band, 1);
    codeplug.settings.setChoice(model::Option::step, 4);
    return codeplug;
}

// A complete channel at `frequency` with every hidden attribute set apart from the
// defaults, so that it can be told where it travels.
inline model::Channel sampleChannel(const char* frequency) {
    model::Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, frequency);
    channel.fillNewChannelDefaults();
    channel.alias = "RPT";
    channel.busyLock = true;
    channel.voiceMode = model::VoiceMode::Scrambler;
    channel.txTone = *model::Tone::fromIndex(53);
    return channel;
}

}  // namespace hm3300::editor::test

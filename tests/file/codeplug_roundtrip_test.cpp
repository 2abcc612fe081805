/*
 * Saves the sample codeplug with each shipped language pack and opens it again. It checks that
 * settings, channels and band selections come back, and that options the file does not carry keep
 * the values already in the codeplug opened into. Opening always uses builtinVocabulary(),
 * whatever pack wrote the file. The second test opens a file saved with English words and checks
 * that its channel texts come back in Chinese. Saving them again with the Chinese pack must then
 * reproduce the Chinese file byte for byte.
 */
#include <gtest/gtest.h>

#include "codeplug_samples.h"
#include "file/codeplug_file.h"
#include "support/channel_texts.h"
#include "support/temporary_folder.h"
#include "words/message_text.h"
#include "words/value_words.h"

namespace hm3300::file {
namespace {

using model::Option;
using words::Language;

// Each test runs once per Language listed in the instantiation below, and each run is named by
// packName.
class CodeplugRoundTrip : public ::testing::TestWithParam<Language> {};

// The options the file does not carry keep the values of the codeplug opened into.
model::Codeplug openedInto() {
    model::Codeplug target;
    target.settings.setText(Option::Password, "654321");
    target.settings.setChoice(Option::SpareKeyAssignment, 1);
    // These are the same two bands as the sample's BAND_Rx but in the other order, so opening must
    // find the saved "400-470MHz" at index 0 of this list rather than copy the sample's index 1.
    target.bands[model::BandListId::BAND_Rx] = {{"400-470MHz", "136-174MHz"}, 1};
    return target;
}

TEST_P(CodeplugRoundTrip, SaveThenOpenRestoresEverySettingAndChannel) {
    const words::LanguagePack pack = test::shippedPack(GetParam());
    const words::ValueWords texts = words::ValueWords::of(pack);
    const model::Codeplug saved = test::sampleCodeplug();
    testing::TemporaryFolder folder;
    const std::string path = folder.file("plug.p46");
    ASSERT_EQ(saveCodeplug(path, saved, pack), std::nullopt);

    model::Codeplug opened = openedInto();
    std::vector<ReadNotice> notices;
    const auto error = openCodeplug(path, opened, builtinVocabulary(), notices);
    // The message is streamed only when the check fails, so error is dereferenced only when it
    // holds a value; the same holds for notices.front() below.
    ASSERT_FALSE(error) << error->message;
    EXPECT_TRUE(notices.empty()) << notices.front().message;

    // The expected result is the saved codeplug with the options the file leaves out taken from
    // openedInto(); ChangePassword, which openedInto() never sets, must come back false.
    model::Codeplug expected = saved;
    expected.settings.setText(Option::Password, "654321");
    expected.settings.setFlag(Option::ChangePassword, false);
    expected.settings.setChoice(Option::SpareKeyAssignment, 1);
    EXPECT_TRUE(opened.settings == expected.settings);
    EXPECT_TRUE(opened.channels == expected.channels);
    // Band lists are compared by their selected text, since an opened list keeps the entries
    // already there in their order and only gains bands it did not know.
    for (model::BandListId id : model::kBandListIds) {
        EXPECT_EQ(opened.bands[id].selectedText(), saved.bands[id].selectedText())
            << model::bandListName(id);
    }
    // A known band is selected where it stands; an unknown one is appended.
    EXPECT_EQ(opened.bands[model::BandListId::BAND_Rx].entries,
              (std::vector<std::string>{"400-470MHz", "136-174MHz"}));
    EXPECT_EQ(opened.bands[model::BandListId::BAND_Rx].selected, 0);
    EXPECT_EQ(opened.bands[model::BandListId::BAND_Tx].entries,
              (std::vector<std::string>{"400-470MHz"}));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CodeplugRoundTrip,
                         ::testing::Values(Language::Chinese, Language::English, Language::Taiwan),
                         [](const auto& info) { return std::string(words::packName(info.param)); });

TEST(CodeplugLanguages, FileSavedInEnglishOpensWithChineseWords) {
    const words::LanguagePack english = test::shippedPack(Language::English);
    const words::LanguagePack chinese = test::shippedPack(Language::Chinese);
    const words::ValueWords chineseTexts = words::ValueWords::of(chinese);
    testing::TemporaryFolder folder;
    const std::string englishPath = folder.file("english.p46");
    const std::string chinesePath = folder.file("chinese.p46");
    ASSERT_EQ(saveCodeplug(englishPath, test::sampleCodeplug(), english), std::nullopt);
    ASSERT_EQ(saveCodeplug(chinesePath, test::sampleCodeplug(), chinese), std::nullopt);

    model::Codeplug opened;
    std::vector<ReadNotice> notices;
    ASSERT_FALSE(openCodeplug(englishPath, opened, builtinVocabulary(), notices));
    // Channel 3 was saved with English words, yet it reads back in the Chinese words of the
    // built-in vocabulary.
    EXPECT_EQ(fieldTextOf(opened.channels.row(3), model::ChannelField::Power), "低功率");
    EXPECT_EQ(fieldTextOf(opened.channels.row(3), model::ChannelField::VoiceMode), "扰频");
    EXPECT_TRUE(opened.channels == test::sampleCodeplug().channels);

    const std::string resavedPath = folder.file("resaved.p46");
    ASSERT_EQ(saveCodeplug(resavedPath, opened, chinese), std::nullopt);
    EXPECT_EQ(testing::readBytes(resavedPath), testing::readBytes(chinesePath));
}

}  // namespace
}  // namespace hm3300::file

/*
 * Tests how channel field texts are read into values and shown again in a language. readFieldText
 * returns the set of languages whose words matched, and a text that is no value of its field is
 * kept exactly as written. The other cases show that codes are derived from tones, that a loaded
 * pack adds words, that LanguageVotes picks a file's language, and that copied channels round-trip
 * through the clipboard text.
 */
#include "words/channel_words.h"

#include <gtest/gtest.h>

#include "support/channel_texts.h"
#include "words/channel_clipboard.h"

namespace hm3300::words {
namespace {

using model::Channel;
using model::ChannelField;

// A set holding just one language's bit, indexed by the enum's value. kBothChinese marks words
// that both Chinese packs share.
LanguageSet only(Language language) {
    return LanguageSet().set(static_cast<std::size_t>(language));
}

const LanguageSet kBothChinese = only(Language::Chinese) | only(Language::Taiwan);

// A file's words read as values whichever language wrote them, and show in any language.
TEST(ChannelWords, WordsOfEveryLanguageReadAsTheirValues) {
    struct Case {
        ChannelField field;
        const char* text;
        const char* english;
        LanguageSet languages;
    };
    const Vocabulary vocabulary;
    for (const Case& c : {
             // Each text must match exactly the listed languages: a word used by both Chinese
             // packs returns both bits. The value then prints in English whichever language it was
             // read in.
             Case{ChannelField::Power, "高功率", "High", kBothChinese},
             Case{ChannelField::Power, "Low", "Low", only(Language::English)},
             Case{ChannelField::Bandwidth, "寬帶", "Wide", only(Language::Taiwan)},
             Case{ChannelField::ScanAdd, "启用", "ON", only(Language::Chinese)},
             Case{ChannelField::ScanAdd, "禁用", "OFF", kBothChinese},
             Case{ChannelField::VoiceMode, "擾頻", "scrambler", only(Language::Taiwan)},
             Case{ChannelField::VoiceMode, "Comp", "Comp", only(Language::English)},
             Case{ChannelField::RxTone, "OFF", "OFF", only(Language::English)},
         }) {
        Channel channel;
        EXPECT_EQ(readFieldText(channel, c.field, c.text, vocabulary), c.languages) << c.text;
        EXPECT_EQ(fieldText(channel, c.field, englishWords()), c.english);
    }
}

// What the program would never write stays as the file had it, so a save writes it back;
// a word of another field's values is no value of this one.
TEST(ChannelWords, TextsThatAreNoValueOfTheirFieldAreKept) {
    const Vocabulary vocabulary;
    struct Case {
        ChannelField field;
        const char* text;
    };
    // Matching is exact. "435.125" lacks the five decimals the program writes, " 67.0" has a
    // leading space, "high" differs in case, and "High" and "ON" belong to other fields. Each is
    // kept, no language is credited, and fieldText returns the text unchanged.
    for (const Case& c : {Case{ChannelField::RxFreq, "43"}, Case{ChannelField::TxFreq, "435.125"},
                          Case{ChannelField::TxFreq, "宽带"}, Case{ChannelField::RxTone, "高功"},
                          Case{ChannelField::RxTone, " 67.0"}, Case{ChannelField::Power, "high"},
                          Case{ChannelField::Dtmf, "High"}, Case{ChannelField::VoiceMode, "ON"}}) {
        Channel channel;
        EXPECT_TRUE(readFieldText(channel, c.field, c.text, vocabulary).none());
        EXPECT_TRUE(channel.hasField(c.field));
        EXPECT_EQ(fieldText(channel, c.field, englishWords()), c.text);
    }
}

TEST(ChannelWords, TheToneListBeginsWithTheOffWord) {
    const std::vector<std::string> items = toneItems(englishWords());
    // Holds 266 entries with the off word first. D023I sits at position 160, the same number that
    // serves as its code and as its Tone::fromIndex below.
    ASSERT_EQ(items.size(), 266u);
    EXPECT_EQ(items[0], "OFF");
    EXPECT_EQ(items[160], "D023I");
}

TEST(ChannelWords, FrequenciesAndTonesReadAsValuesInTheFormTheProgramWrites) {
    const Vocabulary vocabulary;
    Channel channel;
    // Text in the program's own form is read as a value: "435.12500" becomes Frequency 43512500,
    // its digits without the point.
    readFieldText(channel, ChannelField::RxFreq, "435.12500", vocabulary);
    readFieldText(channel, ChannelField::RxTone, "D023I", vocabulary);
    readFieldText(channel, ChannelField::TxTone, "67.0", vocabulary);
    EXPECT_TRUE(channel.rxFreq.is(model::Frequency{43512500}));
    EXPECT_TRUE(channel.rxTone.is(*model::Tone::fromIndex(160)));
    // Codes are derived from the tones: D023I gives 160 and 67.0 gives 2.
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxCode), "160");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxCode), "2");
}

// The tone decides: a file's code is not read, and the saved code is the tone's.
TEST(ChannelWords, CodesFollowTheTones) {
    const Vocabulary vocabulary;
    Channel channel;
    readFieldText(channel, ChannelField::RxTone, "67.0", vocabulary);
    // The file's code of 5 is ignored in favour of the code of 67.0. The tone 67.1 is kept as
    // text, so TxCode stays empty.
    readFieldText(channel, ChannelField::RxCode, "5", vocabulary);
    readFieldText(channel, ChannelField::TxTone, "67.1", vocabulary);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxCode), "2");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxCode), "") << "a kept tone has no code";
}

// A pack beside the programs may word a value its own way; files in its words read back.
TEST(ChannelWords, APackAddsItsOwnWords) {
    auto english = LanguagePack::parse("36=HIGH\n");
    ASSERT_TRUE(english);
    Vocabulary vocabulary;
    Channel channel;
    // Before the pack is added, HIGH is no power word, so the field holds no value.
    readFieldText(channel, ChannelField::Power, "HIGH", vocabulary);
    EXPECT_EQ(channel.power.value(), nullptr);
    vocabulary.add(Language::English, *english);
    // With the pack added under English, the same text credits English and sets Power::High.
    EXPECT_EQ(readFieldText(channel, ChannelField::Power, "HIGH", vocabulary),
              only(Language::English));
    EXPECT_TRUE(channel.power.is(model::Power::High));
}

TEST(LanguageVotes, TheLanguageOfMostWordsWinsAndTiesGoInPackOrder) {
    LanguageVotes votes;
    // With no votes Chinese wins, and a shared Chinese vote keeps it ahead of Taiwan by pack
    // order. One more Taiwan vote puts Taiwan ahead, and two English votes tie Taiwan's two and
    // win, so English comes before Taiwan in that order.
    EXPECT_EQ(votes.winner(), Language::Chinese);
    votes.add(kBothChinese);
    EXPECT_EQ(votes.winner(), Language::Chinese);
    votes.add(only(Language::Taiwan));
    EXPECT_EQ(votes.winner(), Language::Taiwan);
    votes.add(only(Language::English));
    votes.add(only(Language::English));
    EXPECT_EQ(votes.winner(), Language::English);
}

TEST(ChannelClipboard, CopiedChannelsPasteBackInAnyLanguage) {
    Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, "145.12500");
    channel.fillNewChannelDefaults();
    // The alias holds a tab, which separates columns, and a backslash, while vox holds kept text.
    // The round trip therefore covers both cases.
    channel.alias = "A\tB\\";
    channel.vox = model::FieldValue<bool>::kept("maybe");
    // An empty Channel is copied too and comes back equal.
    const std::vector<Channel> copied{channel, Channel()};
    const Vocabulary vocabulary;
    for (const ValueWords& words : {englishWords(), chineseWords()}) {
        const auto parsed = parseChannelsText(channelsText(copied, words), vocabulary);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, copied);
    }
    // The visible columns show the tab in the alias as a space and the empty channel as a row of
    // nine tabs.
    EXPECT_EQ(visibleColumnsText(copied, chineseWords()),
              "145.12500\t禁用\t145.12500\t禁用\t高功率\t宽带\t启用\t禁用\t禁用\tA B\\\n"
              "\t\t\t\t\t\t\t\t\t\n");
    // Empty text and these two malformed texts are each refused as a whole.
    for (const char* text : {"", "1\t2\n", "\\x\n"}) {
        EXPECT_FALSE(parseChannelsText(text, vocabulary)) << text;
    }
}

}  // namespace
}  // namespace hm3300::words

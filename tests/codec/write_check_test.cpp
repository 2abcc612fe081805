/*
 * Checks checkWritable, which lists the values of a codeplug the radio could not take before a
 * write. Every case builds a fresh clean codeplug and spoils it with one lambda. The problems
 * found are compared as (channel, field) pairs in the order reported, with channel 0 standing for
 * a settings option. Each problem must also carry a message, and the last test pins the English
 * text of several messages.
 */
#include "codec/write_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/channel_texts.h"
#include "words/message_text.h"

namespace hm3300::codec {
namespace {

using model::ChannelField;
using model::Codeplug;
using model::Option;

// Writes through setFieldFromText as a file's text would, so the check sees kept texts and odd
// spellings just as after loading.
void setCell(Codeplug& codeplug, int channel, ChannelField field, const char* text) {
    setFieldFromText(codeplug.channels.row(channel), field, text);
}

// A codeplug using every kind of value the radio can take: channels 1, 12 and 128, the words
// of a file in any language.
Codeplug cleanCodeplug() {
    using enum ChannelField;
    Codeplug codeplug;
    setCell(codeplug, 1, RxFreq, "145.12500");
    codeplug.channels.row(1).fillNewChannelDefaults();

    setCell(codeplug, 12, RxFreq, "438.00625");
    codeplug.channels.row(12).fillNewChannelDefaults();
    // Channel 12 has TX below RX, an inverted DCS code, words of other languages for power and
    // voice mode, and the English "Narrow". All of these must pass.
    setCell(codeplug, 12, TxFreq, "430.01875");
    setCell(codeplug, 12, RxTone, "67.0");
    setCell(codeplug, 12, TxTone, "D754I");
    setCell(codeplug, 12, Power, "低功率");
    setCell(codeplug, 12, Bandwidth, "Narrow");
    setCell(codeplug, 12, VoiceMode, "擾頻");
    setCell(codeplug, 12, Alias, "REP *2");

    // 999.99375 lies on the raster at the top of the frequency range.
    setCell(codeplug, 128, RxFreq, "999.99375");
    codeplug.channels.row(128).fillNewChannelDefaults();
    setCell(codeplug, 128, TxTone, "100.0");
    setCell(codeplug, 128, VoiceMode, "");  // a mode the radio did not report; no alias in 1
    setCell(codeplug, 128, Alias, "A_B/C.");

    // Not a channel: whatever its other fields hold is never written.
    setCell(codeplug, 50, TxFreq, "xyz");
    setCell(codeplug, 50, Power, "High");

    codeplug.settings.setText(Option::Stun_Code, "12345678");
    codeplug.settings.setText(Option::Call9, "0123456789ABCD*");
    // Values a radio may hold: whole multiples of its unit, between the spin steps.
    codeplug.settings.setNumber(Option::Auto_Reset, 10.5);
    codeplug.settings.setNumber(Option::First_Digit, 60);
    codeplug.settings.setFlag(Option::ChangePassword, true);
    codeplug.settings.setText(Option::Password, "12345");  // the default is written
    return codeplug;
}

// An empty codeplug, with no channels and default settings, must pass as well.
TEST(WriteCheck, CleanCodeplugHasNoProblem) {
    EXPECT_EQ(checkWritable(cleanCodeplug()), std::vector<WriteProblem>{});
    EXPECT_EQ(checkWritable(Codeplug{}), std::vector<WriteProblem>{});
}

// The part of a WriteProblem the cases compare; the message is only checked for being non-empty.
struct Where {
    int channel;
    std::string field;
    bool operator==(const Where&) const = default;
};

// gtest calls this to print Where values when an EXPECT_EQ on them fails.
void PrintTo(const Where& where, std::ostream* out) {
    *out << where.channel << " " << where.field;
}

struct BadCase {
    const char* name;
    // spoil changes the fresh clean codeplug. expected lists the problems in the order
    // checkWritable reports them.
    std::function<void(Codeplug&)> spoil;
    std::vector<Where> expected;
};

void selectBand(Codeplug& codeplug, model::BandListId list, const char* text) {
    model::selectOrAddBand(codeplug.bands[list], text);
}

TEST(WriteCheck, EachProblemIsFoundAndNothingElse) {
    using enum ChannelField;
    const BadCase cases[] = {
        {"RxFreq off the raster",
         [](Codeplug& c) { setCell(c, 12, RxFreq, "145.1234"); },
         {{12, "RxFreq"}}},
        {"TxFreq off the raster",
         [](Codeplug& c) { setCell(c, 12, TxFreq, "145.12512"); },
         {{12, "TxFreq"}}},
        {"TxFreq in another form",
         [](Codeplug& c) { setCell(c, 1, TxFreq, "145,12500"); },
         {{1, "TxFreq"}}},
        {"TxFreq empty", [](Codeplug& c) { setCell(c, 128, TxFreq, ""); }, {{128, "TxFreq"}}},
        {"RxFreq in neither receive range",
         [](Codeplug& c) {
             // With both receive lists selected, RxFreq must lie in one of the two ranges, ends
             // included. 470.00000 and 136.00000 pass, and only 999.99375 on channel 128 fails.
             selectBand(c, model::BandListId::BAND_Rx, "400-470MHz");
             selectBand(c, model::BandListId::BAND_Rx1, "136-174MHz");
             setCell(c, 12, RxFreq, "470.00000");  // the limits belong to the range
             setCell(c, 1, RxFreq, "136.00000");
         },
         {{128, "RxFreq"}}},
        {"RxFreq outside the one receive range chosen",
         [](Codeplug& c) { selectBand(c, model::BandListId::BAND_Rx1, "136-174MHz"); },
         {{12, "RxFreq"}, {128, "RxFreq"}}},
        {"a band text that is no range is no range",
         [](Codeplug& c) {
             // "1x6-174MHz" gives no range, so only 400-470MHz applies: channel 12 at 438 MHz
             // passes and channels 1 and 128 fail. In the case before, only 136-174MHz is chosen,
             // so channel 1 at 145 MHz passes instead.
             selectBand(c, model::BandListId::BAND_Rx, "400-470MHz");
             selectBand(c, model::BandListId::BAND_Rx1, "1x6-174MHz");
         },
         {{1, "RxFreq"}, {128, "RxFreq"}}},
        {"band lists without a selection check nothing",
         [](Codeplug& c) {
             // A selection index of -1 chooses no range, so no receive frequency is checked
             // against the list.
             c.bands[model::BandListId::BAND_Rx] = {{"400-470MHz"}, -1};
         },
         {}},
        {"tones empty or blank",
         [](Codeplug& c) {
             // An empty tone and a blank one are each reported, though the encoder writes no tone
             // for either.
             setCell(c, 1, RxTone, "");
             setCell(c, 12, TxTone, " \t");
         },
         {{1, "RxTone"}, {12, "TxTone"}}},
        {"every word field empty",
         [](Codeplug& c) {
             // Each empty field gives a problem of its own, in this field order.
             for (const ChannelField field :
                  {Power, Bandwidth, ScanAdd, Dtmf, PttId, TailElim, Vox, BusyLock}) {
                 setCell(c, 1, field, "");
             }
         },
         {{1, "Power"},
          {1, "Bandwidth"},
          {1, "ScanAdd"},
          {1, "Dtmf"},
          {1, "PttId"},
          {1, "TailElim"},
          {1, "Vox"},
          {1, "BusyLock"}}},

        {"RxTone the word of no language",
         [](Codeplug& c) { setCell(c, 1, RxTone, "off"); },
         {{1, "RxTone"}}},
        {"a tone with blanks around it, which no file the program writes has",
         [](Codeplug& c) { setCell(c, 128, TxTone, " 100.0 "); },
         {{128, "TxTone"}}},
        {"the words of every language are values",
         [](Codeplug& c) {
             // Words from different languages may be mixed in one codeplug without any problem.
             setCell(c, 1, Power, "High");
             setCell(c, 1, ScanAdd, "啟用");
             setCell(c, 12, RxTone, "OFF");
         },
         {}},
        {"TxTone outside the list",
         [](Codeplug& c) { setCell(c, 12, TxTone, "67.5"); },
         {{12, "TxTone"}}},
        {"DCS code outside the list",
         [](Codeplug& c) { setCell(c, 12, RxTone, "D018N"); },
         {{12, "RxTone"}}},
        {"Alias too long", [](Codeplug& c) { setCell(c, 1, Alias, "ABCDEFG"); }, {{1, "Alias"}}},
        {"Alias the radio cannot show",
         [](Codeplug& c) { setCell(c, 1, Alias, "ab"); },
         {{1, "Alias"}}},
        {"Alias both",
         [](Codeplug& c) { setCell(c, 1, Alias, "ABCDEFGh"); },
         {{1, "Alias"}, {1, "Alias"}}},
        {"Power in the case of no language",
         [](Codeplug& c) { setCell(c, 1, Power, "HIGH"); },
         {{1, "Power"}}},
        {"Bandwidth", [](Codeplug& c) { setCell(c, 1, Bandwidth, "wide"); }, {{1, "Bandwidth"}}},
        {"ScanAdd", [](Codeplug& c) { setCell(c, 1, ScanAdd, "On"); }, {{1, "ScanAdd"}}},
        {"Dtmf holds a power word",
         [](Codeplug& c) { setCell(c, 1, Dtmf, "高功率"); },
         {{1, "Dtmf"}}},
        {"PttId", [](Codeplug& c) { setCell(c, 1, PttId, "x"); }, {{1, "PttId"}}},
        {"TailElim", [](Codeplug& c) { setCell(c, 1, TailElim, "Off"); }, {{1, "TailElim"}}},
        {"Vox", [](Codeplug& c) { setCell(c, 1, Vox, "1"); }, {{1, "Vox"}}},
        {"BusyLock", [](Codeplug& c) { setCell(c, 1, BusyLock, "启用 "); }, {{1, "BusyLock"}}},
        {"VoiceMode", [](Codeplug& c) { setCell(c, 1, VoiceMode, "comp"); }, {{1, "VoiceMode"}}},
        {"BOT with a letter outside A-D",
         [](Codeplug& c) { c.settings.setText(Option::BOT, "12E45"); },
         {{0, "BOT"}}},
        {"EOT with 16 digits",
         [](Codeplug& c) { c.settings.setText(Option::EOT, "1234567890123456"); },
         {{0, "EOT"}}},
        {"Call3 in lower case",
         [](Codeplug& c) { c.settings.setText(Option::Call3, "12a"); },
         {{0, "Call3"}}},
        {"Private with a blank",
         [](Codeplug& c) { c.settings.setText(Option::Private, "1 0"); },
         {{0, "Private"}}},
        {"Stun Code with 9 digits",
         [](Codeplug& c) { c.settings.setText(Option::Stun_Code, "123456789"); },
         {{0, "Stun Code"}}},
        {"step beyond its items",
         [](Codeplug& c) { c.settings.setChoice(Option::step, 5); },
         {{0, "step"}}},
        {"APO negative", [](Codeplug& c) { c.settings.setChoice(Option::APO, -1); }, {{0, "APO"}}},
        {"SpareKeyAssignment beyond its items",
         [](Codeplug& c) { c.settings.setChoice(Option::SpareKeyAssignment, 3); },
         {{0, "SpareKeyAssignment"}}},
        {"Digit Time above its range",
         [](Codeplug& c) { c.settings.setNumber(Option::Digit_Time, 210); },
         {{0, "Digit Time"}}},
        {"Digit Time between two steps the radio keeps",
         [](Codeplug& c) { c.settings.setNumber(Option::Digit_Time, 105); },
         {{0, "Digit Time"}}},
        {"Auto Reset between two half seconds",
         [](Codeplug& c) { c.settings.setNumber(Option::Auto_Reset, 10.25); },
         {{0, "Auto Reset"}}},
        {"Auto Reset below its range",
         [](Codeplug& c) { c.settings.setNumber(Option::Auto_Reset, 2.5); },
         {{0, "Auto Reset"}}},
        {"Pretime not a number",
         [](Codeplug& c) { c.settings.setNumber(Option::Pretime, std::nan("")); },
         {{0, "Pretime"}}},
        {"Password of six characters that are not digits",
         [](Codeplug& c) { c.settings.setText(Option::Password, "12a456"); },
         {{0, "Password"}}},
        {"Password not written",
         [](Codeplug& c) {
             // With ChangePassword off the password is not written, so its text is not checked.
             c.settings.setFlag(Option::ChangePassword, false);
             c.settings.setText(Option::Password, "12a456");
         },
         {}},
        {"channels in order, then options in order",
         [](Codeplug& c) {
             // The fields are spoilt in a mixed order. Problems still come sorted by channel
             // number, then by field within a channel, then options in their own order (APO before
             // BOT).
             c.settings.setText(Option::BOT, "X");
             c.settings.setChoice(Option::APO, 16);
             setCell(c, 128, Alias, "abc");
             setCell(c, 12, Power, "low");
             setCell(c, 12, RxFreq, "438.0062");
         },
         {{12, "RxFreq"}, {12, "Power"}, {128, "Alias"}, {0, "APO"}, {0, "BOT"}}},
    };
    // Each case starts from its own clean codeplug, so no spoil carries over to the next case.
    for (const BadCase& c : cases) {
        Codeplug codeplug = cleanCodeplug();
        c.spoil(codeplug);
        std::vector<Where> found;
        for (const WriteProblem& problem : checkWritable(codeplug)) {
            found.push_back({problem.channel, problem.field});
            EXPECT_FALSE(problem.message.empty()) << c.name;
        }
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

// Values are named by the words of the language the message is shown in: English here.
TEST(WriteCheck, MessagesSayWhatIsWrongAndWhatIsAllowed) {
    // Channel numbers show as three digits. The receive-range message names both selected ranges,
    // and the settings messages follow the channel ones.
    Codeplug codeplug = cleanCodeplug();
    setCell(codeplug, 12, ChannelField::TxFreq, "145.1234");
    setCell(codeplug, 12, ChannelField::RxTone, "off");
    setCell(codeplug, 12, ChannelField::Power, "HIGH");
    setCell(codeplug, 12, ChannelField::Bandwidth, "");
    setCell(codeplug, 1, ChannelField::TxTone, "");
    selectBand(codeplug, model::BandListId::BAND_Rx, "400-470MHz");
    selectBand(codeplug, model::BandListId::BAND_Rx1, "136-174MHz");
    codeplug.settings.setNumber(Option::Digit_Time, 210);
    codeplug.settings.setText(Option::Stun_Code, "123456789");
    std::vector<std::string> messages;
    for (const WriteProblem& problem : checkWritable(codeplug)) {
        // problem.text builds the message from words, and words::english renders them in English.
        messages.push_back(words::english(problem.text(problem.field)));
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "CH001 TxTone: it is empty; use a tone, or \"OFF\" for none",
                  "CH012 RxTone: \"off\" is not in the tone list; use \"OFF\", a CTCSS tone 63.0 "
                  "to 254.1 or a DCS code D017N to D754N or D017I to D754I",
                  "CH012 TxFreq: \"145.1234\" is not a frequency on the 5 kHz or 6.25 kHz raster "
                  "(form 145.12500)",
                  "CH012 Power: \"HIGH\" is not one of the current texts \"High\", \"Low\"",
                  "CH012 Bandwidth: it is empty; use one of \"Narrow\", \"Wide\"",
                  "CH128 RxFreq: \"999.99375\" lies in no receive range of the band lists "
                  "(400-470MHz and 136-174MHz)",
                  "Digit Time: 210 is outside the range; allowed are 50 to 200 in steps of 10",
                  "Stun Code: \"123456789\" has 9 digits; at most 8 fit",
              }));
}

}  // namespace
}  // namespace hm3300::codec

/*
 * Builds the documents the link tests send to the fake radio and renders the differences between
 * two of them as text. valueTexts, radioBands and newChannel supply the pieces that richCodeplug
 * assembles into one codeplug: four channels and almost every setting moved off its default. The
 * differences overloads turn each value into text (option values through optionValue, band lists
 * through bandListText) and compare the texts, writing one line per mismatch. The Codeplug
 * overload goes through channel rows and fields first, then settings, then band lists, so an empty
 * result means every compared item matched.
 */
#include "test_codeplugs.h"

#include "support/channel_texts.h"
#include "words/language_pack.h"
#include "words/value_words.h"

namespace hm3300::link::testing {

using model::ChannelField;
using model::Option;

// A function-local static, built once from the built-in language pack on first call; every caller
// gets the same object, which lives until the program ends.
const words::ValueWords& valueTexts() {
    static const words::ValueWords texts = words::ValueWords::of(words::LanguagePack::builtin());
    return texts;
}

model::BandLists radioBands() {
    model::BandLists bands;
    for (auto id : model::kBandListIds) {
        // Only BAND_Rx and BAND_Tx get 400-470MHz. Every other band list id gets 136-174MHz, and
        // each list starts with its entry 0 selected.
        const bool band1 = id == model::BandListId::BAND_Rx || id == model::BandListId::BAND_Tx;
        bands[id] = {{band1 ? "400-470MHz" : "136-174MHz"}, 0};
    }
    return bands;
}

// The frequency is set before fillNewChannelDefaults runs, so the defaults are filled in for a
// channel that already has its receive frequency.
model::Channel newChannel(const std::string& rxFreq) {
    model::Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, rxFreq);
    channel.fillNewChannelDefaults();
    return channel;
}

model::Codeplug richCodeplug() {
    const words::ValueWords& t = valueTexts();
    model::Codeplug codeplug;
    codeplug.bands = radioBands();

    // The assignment returns a reference to the stored row, so `one` edits the channel inside the
    // codeplug and not a temporary.
    model::Channel& one = codeplug.channels.row(1) = newChannel("435.12500");
    setFieldFromText(one, ChannelField::Alias, "CH-1");

    // Channel 2 carries the most non-default fields. Option-like fields are set through the
    // language's value words (`t`), so the texts match what setFieldFromText expects in the
    // built-in language.
    model::Channel& two = codeplug.channels.row(2) = newChannel("438.00625");
    setFieldFromText(two, ChannelField::TxFreq, "433.00625");
    setFieldFromText(two, ChannelField::RxTone, "D023I");
    setFieldFromText(two, ChannelField::TxTone, "67.0");
    setFieldFromText(two, ChannelField::Power, t.low);
    setFieldFromText(two, ChannelField::Bandwidth, t.narrow);
    setFieldFromText(two, ChannelField::ScanAdd, t.off);
    setFieldFromText(two, ChannelField::Dtmf, t.on);
    setFieldFromText(two, ChannelField::PttId, t.on);
    setFieldFromText(two, ChannelField::Alias, "POLICE");
    setFieldFromText(two, ChannelField::TailElim, t.off);
    setFieldFromText(two, ChannelField::Vox, t.on);
    setFieldFromText(two, ChannelField::BusyLock, t.on);
    setFieldFromText(two, ChannelField::VoiceMode, t.scrambler);

    // Channel 5 lies in the 136-174MHz band with a split transmit frequency, and its alias holds a
    // space.
    model::Channel& five = codeplug.channels.row(5) = newChannel("145.72500");
    setFieldFromText(five, ChannelField::TxFreq, "145.12500");
    setFieldFromText(five, ChannelField::TxTone, "D754N");
    setFieldFromText(five, ChannelField::VoiceMode, t.compander);
    setFieldFromText(five, ChannelField::Alias, "A B");

    // Row 128 is the last row; it keeps the new-channel defaults and fills the table's far end.
    codeplug.channels.row(128) = newChannel("462.55000");

    model::RadioSettings& s = codeplug.settings;
    s.setChoice(Option::APO, 12);
    s.setChoice(Option::scankind, 0);
    s.setChoice(Option::step, 1);
    s.setChoice(Option::VFO_MR, 0);
    s.setChoice(Option::MR_freq_MR_CH, 0);
    s.setChoice(Option::Squelch, 9);
    s.setChoice(Option::TOT, 0);
    s.setChoice(Option::Monitor, 1);
    s.setFlag(Option::Exp_Freq, true);
    s.setChoice(Option::Band, 1);
    s.setFlag(Option::Beep, false);
    s.setFlag(Option::Key_Lock, true);
    s.setFlag(Option::Save, false);
    s.setFlag(Option::EMG, false);
    s.setFlag(Option::FM_Enable, false);
    s.setChoice(Option::VoxSQL, 7);
    s.setChoice(Option::VoxDelay, 0);
    s.setFlag(Option::VoxRX, false);
    s.setNumber(Option::Digit_Time, 50);
    s.setNumber(Option::Digit_Space, 200);
    s.setNumber(Option::First_Digit, 500);
    s.setNumber(Option::Pretime, 1000);
    s.setNumber(Option::StarHashDelay, 400);
    s.setFlag(Option::ACK_Decode, false);
    s.setFlag(Option::DTMF_Side, false);
    s.setFlag(Option::Display_PTT_ID, false);
    s.setChoice(Option::PTT_ID, 2);
    s.setText(Option::BOT, "*0#");
    s.setText(Option::EOT, "ABCD");
    // Entry n gets n ones followed by a 9: entry 0 is "9" and entry 3 is "1119", so each call
    // entry differs from the others.
    for (int entry = 0; entry < model::kCallListSize; ++entry) {
        s.setText(model::callOption(entry),
                  std::string(static_cast<std::size_t>(entry), '1') + "9");
    }
    // Set after the loop, so it replaces whatever the loop wrote to Call9 with a 15-digit number.
    s.setText(Option::Call9, "123456789012345");
    s.setChoice(Option::Group, 5);
    s.setText(Option::Private, "4711");
    s.setNumber(Option::Auto_Reset, 37);
    s.setFlag(Option::Auto_ACK, false);
    s.setFlag(Option::DTMF_Beep, false);
    s.setFlag(Option::Strip, false);
    s.setFlag(Option::Stun, false);
    s.setText(Option::Stun_Code, "12A#");
    s.setChoice(Option::Stun_Type, 0);
    s.setChoice(Option::Key_Assignment, 3);
    s.setFlag(Option::ChangePassword, true);
    s.setText(Option::Password, "246810");
    s.setChoice(Option::SpareKeyAssignment, 2);
    return codeplug;
}

}  // namespace hm3300::link::testing

namespace hm3300::link::testing {

namespace {

// Renders an option by its kind. Text is quoted, so an empty text shows as "" in a difference
// line. The trailing return is reached only for a kind outside the four cases.
std::string optionValue(const model::RadioSettings& settings,
                        const model::OptionDefinition& definition) {
    switch (definition.kind) {
        case model::OptionKind::Choice:
            return std::to_string(settings.choice(definition.option));
        case model::OptionKind::Flag:
            return settings.flag(definition.option) ? "on" : "off";
        case model::OptionKind::Number:
            return std::to_string(settings.number(definition.option));
        case model::OptionKind::Text:
            return "\"" + settings.text(definition.option) + "\"";
    }
    return {};
}

// Each entry is followed by a space, then the selection: {{"400-470MHz"}, 0} gives "400-470MHz
// selected 0".
std::string bandListText(const model::BandList& list) {
    std::string text;
    for (const auto& entry : list.entries) {
        text += entry + " ";
    }
    return text + "selected " + std::to_string(list.selected);
}

}  // namespace

// Compares the rendered texts of every defined option and writes a line such as `Squelch: 8,
// expected 9` for each one that differs.
std::string differences(const model::RadioSettings& actual, const model::RadioSettings& expected) {
    std::string lines;
    for (const model::OptionDefinition& definition : model::allOptions()) {
        const std::string a = optionValue(actual, definition);
        const std::string e = optionValue(expected, definition);
        if (a != e) {
            lines += std::string(definition.key) + ": " + a + ", expected " + e + "\n";
        }
    }
    return lines;
}

std::string differences(const model::Codeplug& actual, const model::Codeplug& expected) {
    std::string lines;
    // Rows are numbered 1 to kRows, and every field is compared as text through fieldTextOf,
    // giving lines like `row 2 Alias: "X", expected "POLICE"`.
    for (int row = 1; row <= model::ChannelTable::kRows; ++row) {
        for (ChannelField field : model::allChannelFields()) {
            const std::string& a = fieldTextOf(actual.channels.row(row), field);
            const std::string& e = fieldTextOf(expected.channels.row(row), field);
            if (a != e) {
                lines += "row " + std::to_string(row) + " " + std::string(model::fieldName(field)) +
                         ": \"" + a + "\", expected \"" + e + "\"\n";
            }
        }
    }
    // Setting lines follow all channel lines, and band list lines come last.
    lines += differences(actual.settings, expected.settings);
    for (auto id : model::kBandListIds) {
        // Band lists are compared as whole values and rendered only when they differ.
        if (actual.bands[id] != expected.bands[id]) {
            lines += std::string(model::bandListName(id)) + ": " + bandListText(actual.bands[id]) +
                     ", expected " + bandListText(expected.bands[id]) + "\n";
        }
    }
    return lines;
}

}  // namespace hm3300::link::testing

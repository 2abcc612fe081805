/*
 * Builds the settings part of a channel sheet as titled groups of caption and value pairs, with
 * every word taken from a language pack. Fixed tables pair each option with a pack caption id or
 * with a caption that stays the same in every language. optionGroup turns one table into a group
 * and gets each value from optionValueWord. The call list and the band lists are not option
 * tables, so their groups have builders of their own. settingsGroups puts the eight groups in a
 * fixed order and drops any that came out empty, and activeBandText builds a short heading text
 * from the Band option and the active receive band.
 */
#include "print/sheet_settings.h"

#include <span>
#include <string_view>

#include "model/text_ids.h"
#include "print/sheet_words.h"
#include "words/caption_text.h"

namespace hm3300::print {

namespace {

using model::Option;

// An option and the caption its page shows: a pack text, or a text no pack changes.
struct Captioned {
    Option option;
    // Zero means the page's caption is fixedCaption, not a pack text.
    int captionId;
    std::string_view fixedCaption = {};
};

// The option pages' captions. The channel sheet is the only place that lists the options
// apart from their pages.
constexpr Captioned kFunctionOptions[]{
    {Option::APO, 81},
    {Option::scankind, 43},
    {Option::step, 83},
    {Option::VFO_MR, 0, "VFO/MR"},
    {Option::MR_freq_MR_CH, 0, "MR freq./MR CH"},
    {Option::Squelch, 38},
    {Option::TOT, 40},
    {Option::Monitor, 103},
    {Option::Band, 85},
    {Option::Exp_Freq, 84},
    {Option::Beep, 41},
    {Option::Save, 39},
    {Option::Key_Lock, 82},
    {Option::FM_Enable, 87},
    {Option::EMG, 42},
    {Option::VoxSQL, 45},
    {Option::VoxDelay, 46},
    {Option::VoxRX, 47},
};
constexpr Captioned kDtmfSystem[]{
    {Option::Digit_Time, 108}, {Option::Digit_Space, 109},   {Option::First_Digit, 110},
    {Option::Pretime, 112},    {Option::StarHashDelay, 113}, {Option::ACK_Decode, 114},
    {Option::DTMF_Side, 115},
};
constexpr Captioned kPttId[]{
    {Option::PTT_ID, 117},
    {Option::BOT, 118},
    {Option::EOT, 119},
    {Option::Display_PTT_ID, 116},
};
constexpr Captioned kDecode[]{
    {Option::Group, 125},    {Option::Private, 126},   {Option::Auto_Reset, 127},
    {Option::Auto_ACK, 128}, {Option::DTMF_Beep, 129}, {Option::Strip, 130},
};
constexpr Captioned kStun[]{
    {Option::Stun, 131},
    {Option::Stun_Code, 132},
    {Option::Stun_Type, 133},
};
constexpr Captioned kSideKey[]{{Option::Key_Assignment, 100}};

// A nonzero id is looked up in the pack; zero falls back to fixedCaption, so {Option::VFO_MR, 0,
// "VFO/MR"} shows "VFO/MR" whatever the language. An id of zero with no fixed caption gives an
// empty caption.
std::string caption(const words::LanguagePack& pack, const Captioned& captioned) {
    return captioned.captionId != 0 ? words::packCaption(pack, captioned.captionId)
                                    : std::string(captioned.fixedCaption);
}

// Gives one entry per table row, in table order, even when the value word is empty. None of the
// tables above is empty, so a group built here always has entries.
SheetGroup optionGroup(std::string title, std::span<const Captioned> options,
                       const model::RadioSettings& settings, const words::LanguagePack& pack) {
    SheetGroup group{std::move(title), {}};
    for (const Captioned& captioned : options) {
        group.entries.push_back(
            {caption(pack, captioned), optionValueWord(settings, captioned.option, pack)});
    }
    return group;
}

SheetGroup callListGroup(const model::RadioSettings& settings, const words::LanguagePack& pack) {
    SheetGroup group{words::packCaption(pack, 121), {}};
    // Entries are numbered from 0, and the index in decimal becomes the caption: a number set at
    // entry 3 shows as {"3", number}.
    for (int entry = 0; entry < model::kCallListSize; ++entry) {
        const std::string& number = settings.text(model::callOption(entry));
        // Unset numbers are skipped, so a call list with no numbers gives an empty group, which
        // settingsGroups then removes.
        if (!number.empty()) {
            group.entries.push_back({std::to_string(entry), number});
        }
    }
    return group;
}

// "Band 1 Receive" ... "Band 2 Transmit".
SheetGroup bandListGroup(const model::BandLists& bands, const words::LanguagePack& pack) {
    SheetGroup group{words::packCaption(pack, 70), {}};
    // Each band id appears twice, once for each direction, so this array covers at most four band
    // lists; kBandListIds must not have more entries than that.
    const int bandIds[]{model::TextId::BandOne, model::TextId::BandOne, model::TextId::BandTwo,
                        model::TextId::BandTwo};
    for (std::size_t i = 0; i < model::kBandListIds.size(); ++i) {
        // Even positions use caption 90 and odd positions use 91. So i = 0 and 1 give band 1 with
        // each direction, and i = 2 and 3 give band 2 with each.
        const int directionId = i % 2 == 0 ? 90 : 91;
        group.entries.push_back(
            {words::packCaption(pack, bandIds[i]) + " " + words::packCaption(pack, directionId),
             bands[model::kBandListIds[i]].selectedText()});
    }
    return group;
}

}  // namespace

std::vector<SheetGroup> settingsGroups(const model::Codeplug& codeplug,
                                       const words::LanguagePack& pack) {
    const model::RadioSettings& settings = codeplug.settings;
    // Prefixed to two pack captions so that both DTMF groups carry the word in every language; the
    // "PTT ID" title is fixed text.
    const std::string dtmf = "DTMF ";
    std::vector<SheetGroup> groups{
        optionGroup(words::packCaption(pack, 20), kFunctionOptions, settings, pack),
        optionGroup(dtmf + words::packCaption(pack, 106), kDtmfSystem, settings, pack),
        optionGroup("PTT ID", kPttId, settings, pack),
        callListGroup(settings, pack),
        optionGroup(dtmf + words::packCaption(pack, 124), kDecode, settings, pack),
        optionGroup(words::packCaption(pack, 140), kStun, settings, pack),
        optionGroup(words::packCaption(pack, 100), kSideKey, settings, pack),
        bandListGroup(codeplug.bands, pack),
    };
    // Removes groups with no entries. Among these eight, that is the call list when no number is
    // set, because the option groups always have entries.
    std::erase_if(groups, [](const SheetGroup& group) { return group.entries.empty(); });
    return groups;
}

std::string activeBandText(const model::Codeplug& codeplug, const words::LanguagePack& pack) {
    const std::string band = optionValueWord(codeplug.settings, Option::Band, pack);
    const std::string range = model::activeReceiveBand(codeplug).selectedText();
    // When the active band has no selected range, only the band word is returned, with no empty
    // parentheses.
    return range.empty() ? band : band + " (" + range + ")";
}

}  // namespace hm3300::print

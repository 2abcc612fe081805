/*
 * Renders a Difference as one line of text in the front end's language. lineOf fills a template
 * chosen by Sides, which tells what the two sides were. The template gets the subject and the
 * words for each side. subjectOf pairs the place (a channel label, an option name, a band name or
 * a memory block) with the field or byte when the kind has one. valueWords reads each side from
 * the member of Side that the difference's kind fills. placeKey gives the untranslated key of the
 * place for every kind except Byte.
 */
#include "compare/difference_words.h"

#include <cstdio>

#include "codec/hex_text.h"
#include "compare/block_names.h"
#include "compare/field_values.h"
#include "model/channel_table.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "words/choice_items.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::compare {

namespace {

namespace TextId = model::TextId;
using model::ChannelField;
using Kind = Difference::Kind;

// The spoken names of the grid's columns, and the channel page's fields after them.
int fieldNameId(ChannelField field) {
    // These four fields have names outside the run of TextIds that parallels ChannelField.
    switch (field) {
        case ChannelField::TailElim:
            return TextId::TailElimName;
        case ChannelField::Vox:
            return TextId::VoxCaption;
        case ChannelField::BusyLock:
            return TextId::BusyLockName;
        case ChannelField::VoiceMode:
            return TextId::VoiceModeName;
        default:
            // RxFreq ... Alias in the grid's order; the codes are never compared.
            return TextId::RxFreqName + static_cast<int>(field);
    }
}

model::Message bandName(model::BandListId band) {
    // BAND_Rx and BAND_Tx are band one, and BAND_Rx and BAND_Rx1 are receive; BAND_Tx1 therefore
    // reads as the transmit range of band two.
    const bool bandOne = band == model::BandListId::BAND_Rx || band == model::BandListId::BAND_Tx;
    const bool receive = band == model::BandListId::BAND_Rx || band == model::BandListId::BAND_Rx1;
    return {receive ? TextId::ReceiveRangeName : TextId::TransmitRangeName,
            {model::Message(bandOne ? TextId::BandOne : TextId::BandTwo)}};
}

// Numbers as the option pages show them: 10.5, 100.
std::string numberWords(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string optionWords(model::Option option, const Side& side, const words::LanguagePack& pack) {
    const model::OptionDefinition& definition = model::optionDefinition(option);
    switch (definition.kind) {
        case model::OptionKind::Choice: {
            // Item texts may start with spaces, which are stripped; a blank item falls back to the
            // index in digits.
            const int index = static_cast<int>(side.number);
            const std::string item = words::choiceItemText(option, index, pack);
            const auto first = item.find_first_not_of(' ');
            return first == std::string::npos ? std::to_string(index) : item.substr(first);
        }
        case model::OptionKind::Flag:
            return pack.text(side.number != 0 ? TextId::On : TextId::Off);
        case model::OptionKind::Number:
            return numberWords(side.number);
        case model::OptionKind::Text:
            break;
    }
    // Reached for text options; an empty text shows the empty-cell word, anything else is shown
    // escaped.
    return side.text.empty() ? pack.text(TextId::EmptyCell) : model::escapedText(side.text);
}

int lineTextId(Sides sides) {
    switch (sides) {
        case Sides::WrittenAndRadio:
            return TextId::WrittenAndRadio;
        case Sides::CodeplugAndRadio:
            return TextId::CodeplugAndRadio;
        case Sides::TwoCodeplugs:
            break;
    }
    return TextId::TwoCodeplugs;
}

}  // namespace

model::Message placeOf(const Difference& difference, const OptionNames& optionNames) {
    switch (difference.kind) {
        case Kind::Channel:
        case Kind::ChannelField:
            return {TextId::ChannelLabel, {model::ChannelTable::rowLabel(difference.channel)}};
        // Without an optionNames function, the option is named by its file key.
        case Kind::Option:
            return optionNames ? optionNames(difference.option)
                               : std::string(model::optionDefinition(difference.option).key);
        case Kind::Band:
            return bandName(difference.band);
        case Kind::Byte:
            break;
    }
    // A byte difference is placed at the block that holds its address.
    return blockName(blockStart(difference.address));
}

model::Message fieldOf(const Difference& difference) {
    switch (difference.kind) {
        case Kind::ChannelField:
            return model::Message(fieldNameId(difference.field));
        case Kind::Byte:
            // The byte is counted from its block start: address 0x00C3 lies in block 0x00C0 and is
            // byte 3.
            return {TextId::ByteLabel,
                    {std::to_string(difference.address - blockStart(difference.address))}};
        default:
            return {};
    }
}

model::Message subjectOf(const Difference& difference, const OptionNames& optionNames) {
    model::Message place = placeOf(difference, optionNames);
    model::Message field = fieldOf(difference);
    // Channel, Option and Band differences have no field, so their subject is the place alone.
    if (field.empty()) {
        return place;
    }
    return {difference.kind == Kind::Byte ? TextId::PlaceAndByte : TextId::PlaceAndField,
            {std::move(place), std::move(field)}};
}

std::string placeKey(const Difference& difference) {
    switch (difference.kind) {
        case Kind::Channel:
            // A whole-channel difference is keyed under RxFreq, the field that decides whether a
            // channel exists.
            return std::string(model::fieldName(ChannelField::RxFreq));
        case Kind::ChannelField:
            return std::string(model::fieldName(difference.field));
        case Kind::Option:
            return std::string(model::optionDefinition(difference.option).key);
        case Kind::Band:
            return std::string(model::bandListName(difference.band));
        case Kind::Byte:
            break;
    }
    return {};
}

std::string valueWords(const Difference& difference, const Side& side,
                       const words::LanguagePack& pack) {
    switch (difference.kind) {
        case Kind::ChannelField:
            return fieldWords(side.channel, difference.field, pack);
        case Kind::Channel:
            // An absent channel shows the NoChannel word; a present one is shown by its receive
            // frequency.
            return side.channel.exists() ? fieldWords(side.channel, ChannelField::RxFreq, pack)
                                         : pack.text(TextId::NoChannel);
        case Kind::Option:
            return optionWords(difference.option, side, pack);
        case Kind::Band:
            return side.text.empty() ? pack.text(TextId::EmptyCell) : model::escapedText(side.text);
        case Kind::Byte:
            break;
    }
    // Byte sides keep the byte in number, shown as two hex digits, e.g. 0xFF.
    return "0x" + codec::hexByte(static_cast<unsigned>(side.number));
}

std::string lineOf(const Difference& difference, Sides sides, const words::LanguagePack& pack,
                   const OptionNames& optionNames) {
    return words::textOf(
        model::Message(lineTextId(sides), {subjectOf(difference, optionNames),
                                           valueWords(difference, difference.left, pack),
                                           valueWords(difference, difference.right, pack)}),
        pack);
}

}  // namespace hm3300::compare

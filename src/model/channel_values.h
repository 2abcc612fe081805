#pragma once
// The values a channel's fields hold, each of its own type; the words for them live in
// words/. A field may also be unset, or hold a file's text that is no value the program
// would write.

#include <optional>
#include <string>
#include <variant>

namespace hm3300::model {

enum class Power { Low, High };
enum class Bandwidth { Narrow, Wide };
enum class VoiceMode { Off, Compander, Scrambler };

// An entry of the tone list (tone_list.h): 0 no tone, 1-51 a CTCSS tone, 52-158 a DCS code
// of normal and 159-265 one of inverted polarity.
class Tone {
public:
    constexpr Tone() = default;  // no tone
    // Nothing for an index outside the tone list.
    static std::optional<Tone> fromIndex(int index);

    constexpr int index() const { return index_; }
    constexpr bool isOff() const { return index_ == 0; }

    auto operator<=>(const Tone&) const = default;

private:
    constexpr explicit Tone(int index) : index_(index) {}
    int index_ = 0;
};

// One field of a channel: unset (what a radio or a file leaves unset stays so), a value, or
// a text from a file that is no value the program would write (a frequency "43", a word of
// no known language). Such a text is kept as it was, so that the file saves unchanged and
// the write check can name it.
template <class T>
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(T value) : state_(std::move(value)) {}  // NOLINT: a value is a field's value

    // `text` kept as it is; an empty text leaves the field unset.
    static FieldValue kept(std::string text) {
        FieldValue field;
        if (!text.empty()) {
            field.state_ = std::move(text);
        }
        return field;
    }

    bool isSet() const { return state_.index() != 0; }
    // The value, or nothing when the field is unset or holds a kept text.
    const T* value() const { return std::get_if<T>(&state_); }
    // The kept text, or nothing.
    const std::string* keptText() const { return std::get_if<std::string>(&state_); }
    // Whether the field holds `value`.
    bool is(const T& value) const {
        const T* held = this->value();
        return held != nullptr && *held == value;
    }

    bool operator==(const FieldValue&) const = default;

private:
    std::variant<std::monostate, T, std::string> state_;
};

}  // namespace hm3300::model

#pragma once
// A text for a person that can be shown in any language. The core says what happened as a
// Message; each front end shows it in its language (words/message_text.h): the window in
// the current one, the command line in English.
//
// A message is either the pack text `id`, whose places %1, %2, ... are filled by its
// arguments (messages themselves), or a literal shown as it stands: a file name, a number,
// a text from a file.

#include <initializer_list>
#include <string>
#include <vector>

namespace hm3300::model {

class Message {
public:
    Message() = default;
    // A literal: data, not words of the program.
    Message(std::string literal) : literal_(std::move(literal)) {}  // NOLINT: implicit on purpose
    Message(const char* literal) : literal_(literal) {}             // NOLINT: implicit on purpose
    Message(int id, std::initializer_list<Message> arguments) : id_(id), arguments_(arguments) {}
    explicit Message(int id) : id_(id) {}

    bool empty() const { return id_ == 0 && literal_.empty(); }
    int id() const { return id_; }
    const std::string& literal() const { return literal_; }
    const std::vector<Message>& arguments() const { return arguments_; }

    bool operator==(const Message&) const = default;
    // A message is not its English text: compare words::english(message) with a text.
    bool operator==(const char*) const = delete;
    bool operator==(const std::string&) const = delete;

private:
    int id_ = 0;
    std::string literal_;
    std::vector<Message> arguments_;
};

// `message` followed by each of `lines` on a line of its own: a reason and what to do.
Message withLines(Message message, const std::vector<Message>& lines);

}  // namespace hm3300::model

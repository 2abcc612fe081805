/*
 * Runs a channel-editing command. It opens the first positional file in its own language, applies
 * the given edit, and saves to -o or back over the input. A Usage error from the edit is reported
 * with the command's usage. Any other error is printed with the input's name, and nothing is
 * written.
 */
#include "cli/channel_edit_command.h"

#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "words/message_text.h"

namespace hm3300::cli {

int editChannels(const Command& command, const Arguments& arguments, CommandContext& context,
                 const ChannelEdit& edit) {
    const std::string& input = arguments.positional().front();
    // Without -o the input file is overwritten; an explicitly empty -o is refused before the file
    // is opened.
    const std::string output = arguments.value("-o").value_or(input);
    if (output.empty()) {
        return usageError(command, "-o names no output file");
    }
    if (!context.openInItsLanguage(input)) {
        return ExitStatus::FileError;
    }
    // The file is saved only when the edit returns no error, so a half-edited codeplug is never
    // written.
    if (const auto error = edit(context)) {
        if (error->kind == AssignmentError::Kind::Usage) {
            return usageError(command, error->message);
        }
        std::cerr << "hm3300d-cli: " << input << ": " << error->message
                  << "; nothing was written\n";
        return ExitStatus::FileError;
    }
    return context.save(output) ? ExitStatus::Success : ExitStatus::FileError;
}

}  // namespace hm3300::cli

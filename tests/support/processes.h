#pragma once
// The built programs run as separate processes, their output captured in files.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace hm3300::testing {

// Starts `program` from the build's bin folder with `arguments`, its standard output and
// standard error going to the files `outPath` and `errPath`. The process id, or -1.
pid_t startProgram(const std::string& program, std::vector<std::string> arguments,
                   const std::filesystem::path& outPath, const std::filesystem::path& errPath);

struct CliResult {
    int status = -1;  // the exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs hm3300d-cli with `arguments` to its end, its output kept in files of `folder`.
CliResult runCli(const std::vector<std::string>& arguments, const TemporaryFolder& folder);

// The same with the hm3300d-cli at `executable`: a copy beside language packs of a test's own.
CliResult runCliAt(const std::filesystem::path& executable,
                   const std::vector<std::string>& arguments, const TemporaryFolder& folder);

// The same with the program `name` found on PATH, such as pdftotext; status -1 when there is
// no such program.
CliResult runTool(const std::string& name, const std::vector<std::string>& arguments,
                  const TemporaryFolder& folder);

// hm3300d-cli started with `arguments` and a pipe for its standard input, its output kept in
// files of `folder` until finish() waits for its end.
class InteractiveCli {
public:
    InteractiveCli(const std::vector<std::string>& arguments, const TemporaryFolder& folder);
    ~InteractiveCli();
    InteractiveCli(const InteractiveCli&) = delete;
    InteractiveCli& operator=(const InteractiveCli&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes `text` to the program's standard input.
    void type(const std::string& text);
    // Ends the input and waits for the program's end.
    CliResult finish();

private:
    const TemporaryFolder& folder_;
    pid_t pid_ = -1;
    int input_ = -1;
};

// The same, sending `signal` to it once `afterMs` milliseconds have passed.
CliResult runCliSignalled(const std::vector<std::string>& arguments, const TemporaryFolder& folder,
                          int signal, int afterMs);

}  // namespace hm3300::testing

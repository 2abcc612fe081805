/*
 * Launches the built programs and the tools found on PATH with posix_spawn, sending standard
 * output and standard error to files and optionally feeding standard input from a pipe. Every
 * runner goes through spawn, and waitForCli then reaps the child and reads the two capture files
 * back, so the output is complete only after the wait. Every runner except startProgram writes
 * cli.out and cli.err in the given folder, so two runs that share a folder overwrite each other's
 * output. InteractiveCli holds the write end of the pipe until finish() closes it, which is when
 * the child sees the end of its input.
 */
#include "support/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

extern char** environ;

namespace hm3300::testing {

namespace {

// argv is built from the arguments with the executable path as argv[0]. The strings live in the
// by-value vector, so their data() pointers stay valid through posix_spawn. Returns -1 when the
// spawn fails.
pid_t spawn(const std::filesystem::path& executable, std::vector<std::string> arguments,
            const std::filesystem::path& outPath, const std::filesystem::path& errPath,
            int inputFd = -1) {
    arguments.insert(arguments.begin(), executable.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A descriptor is duplicated onto standard input only when one is given; otherwise the child
    // inherits the test's own.
    if (inputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, inputFd, STDIN_FILENO);
    }
    pid_t pid = -1;
    // posix_spawn, unlike posix_spawnp, does not search PATH, which is why runTool resolves the
    // path itself. The child gets the test's environment.
    if (posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

pid_t startProgram(const std::string& program, std::vector<std::string> arguments,
                   const std::filesystem::path& outPath, const std::filesystem::path& errPath) {
    return spawn(std::filesystem::path(HM3300_BIN_DIR) / program, std::move(arguments), outPath,
                 errPath);
}

namespace {

CliResult waitForCli(pid_t pid, const TemporaryFolder& folder) {
    CliResult result;
    int status = 0;
    // status stays -1 for a failed spawn, a failed wait, or a child ended by a signal, as with
    // runCliSignalled.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    result.out = readBytes(folder.file("cli.out"));
    result.err = readBytes(folder.file("cli.err"));
    return result;
}

CliResult runCliWith(const std::filesystem::path& executable,
                     const std::vector<std::string>& arguments, const TemporaryFolder& folder,
                     int signal, int afterMs) {
    const pid_t pid = spawn(executable, arguments, folder.file("cli.out"), folder.file("cli.err"));
    // With signal 0 nothing is sent and the call only waits.
    if (pid > 0 && signal != 0) {
        ::usleep(static_cast<useconds_t>(afterMs) * 1000);
        ::kill(pid, signal);
    }
    return waitForCli(pid, folder);
}

const std::filesystem::path kCli = std::filesystem::path(HM3300_BIN_DIR) / "hm3300d-cli";

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments, const TemporaryFolder& folder) {
    return runCliWith(kCli, arguments, folder, 0, 0);
}

CliResult runCliAt(const std::filesystem::path& executable,
                   const std::vector<std::string>& arguments, const TemporaryFolder& folder) {
    return runCliWith(executable, arguments, folder, 0, 0);
}

CliResult runTool(const std::string& name, const std::vector<std::string>& arguments,
                  const TemporaryFolder& folder) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    // Walks the colon-separated PATH entries. The `<=` lets a trailing empty entry be tried, so
    // "/usr/bin:" tries "/usr/bin/name" and then the bare "name", which is resolved against the
    // current folder.
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return runCliWith(candidate, arguments, folder, 0, 0);
        }
        start = end + 1;
    }
    // A default CliResult carries status -1 and no output, which is how a missing tool shows.
    return {};
}

InteractiveCli::InteractiveCli(const std::vector<std::string>& arguments,
                               const TemporaryFolder& folder)
    : folder_(folder) {
    // A program that ended early must not end the test through a write to its input.
    ::signal(SIGPIPE, SIG_IGN);
    // Both ends are close-on-exec so the child does not inherit the write end, which would keep
    // its own input open. dup2 onto standard input clears the flag on that copy only.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        // pid_ stays -1, so started() is false and finish() only reads the capture files.
        return;
    }
    pid_ = spawn(kCli, arguments, folder.file("cli.out"), folder.file("cli.err"), pipeEnds[0]);
    ::close(pipeEnds[0]);
    input_ = pipeEnds[1];
}

InteractiveCli::~InteractiveCli() {
    // A CLI that was already finished has pid_ -1, so it is not waited for twice.
    if (pid_ > 0) {
        finish();
    }
}

void InteractiveCli::type(const std::string& text) {
    // Nothing is written when the pipe was never made, and only a failing write is reported.
    if (input_ >= 0 && ::write(input_, text.data(), text.size()) < 0) {
        ADD_FAILURE() << "the program's input cannot be written";
    }
}

CliResult InteractiveCli::finish() {
    // Closing the write end before the wait gives the child the end of its input. Waiting first
    // would hang a child that reads until then.
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
    // std::exchange clears pid_ so the destructor does not wait again.
    return waitForCli(std::exchange(pid_, -1), folder_);
}

CliResult runCliSignalled(const std::vector<std::string>& arguments, const TemporaryFolder& folder,
                          int signal, int afterMs) {
    return runCliWith(kCli, arguments, folder, signal, afterMs);
}

}  // namespace hm3300::testing

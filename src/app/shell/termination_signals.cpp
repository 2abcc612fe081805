/*
 * Routes SIGTERM and SIGHUP into the event loop. The constructor opens a non-blocking pipe and
 * points both handlers at a function that writes the signal number as one byte. A socket notifier
 * on the read end calls readSignal, which drains the waiting bytes and emits received for each.
 * The destructor puts the default handlers back before closing the pipe.
 */
#include "app/shell/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace hm3300::app {

namespace {

constexpr std::array<int, 2> kSignals{SIGTERM, SIGHUP};

// Global because a signal handler can reach no object; -1 while no instance holds the handlers.
int signalPipeWriteEnd = -1;

extern "C" void writeSignalToPipe(int signal) {
    // Saved and restored because write may change errno under the code the signal interrupted.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without the pipe the signals keep their default: the program ends at once.
        return;
    }
    signalPipeWriteEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = writeSignalToPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
    signalPipeWriteEnd = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::readSignal() {
    unsigned char byte = 0;
    // The read end is non-blocking, so once the pipe is empty read returns -1 and the loop stops
    // instead of waiting.
    while (::read(pipe_[0], &byte, 1) == 1) {
        emit received(byte);
    }
}

}  // namespace hm3300::app

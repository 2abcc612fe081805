#pragma once
// SIGTERM and SIGHUP, as a desktop logout or a closed terminal sends them, turned into a Qt
// signal: the handler only writes to a pipe, whose other end a socket notifier watches, so
// the window ends its work from the event loop (the self-pipe way).

#include <QObject>
#include <array>

class QSocketNotifier;

namespace hm3300::app {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // One at a time: it owns the handlers of both signals while it lives.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signal);

private:
    void readSignal();

    std::array<int, 2> pipe_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace hm3300::app

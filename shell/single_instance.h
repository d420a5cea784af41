#pragma once
// Only one instance of the program runs at a time. The first holds a lock
// file and listens on a local socket; a later start finds the lock taken,
// asks the running instance through the socket to bring its window to the
// front, and ends. Both names are per user (two users may each run one) and
// live in the temporary folder (TMPDIR), never beside the executable. On
// Windows the lock is a named mutex for all sessions of the user and the
// socket a named pipe.
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstanceGuard {
public:
    enum class State {
        First,      // the guard is ours; the program runs
        Running,    // another instance runs and was asked to come to the front
        Unguarded,  // the guard could not be created; the program runs without it
    };

    // The name of the program, "ZORM42 Configurator".
    explicit SingleInstanceGuard(const QString& title);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    State Acquire();
    // Runs whenever a later start asks this instance to come to the front.
    void OnActivationRequest(std::function<void()> handler);

    // The per-user names (for tests that talk to a running instance).
    static QString SocketName(const QString& title);
    static QString LockFilePath(const QString& title);
#ifdef _WIN32
    static QString MutexName(const QString& title);
#endif

private:
    void Listen();
    static bool AskRunningInstance(const QString& socketName);

    QString title_;
    std::unique_ptr<QLockFile> lock_;
    void* mutex_ = nullptr;  // Windows: the named mutex's handle
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onActivate_;
};

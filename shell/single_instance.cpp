#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

QString UserTag()
{
#ifdef _WIN32
    // The domain as well: a local account and a domain account may share a name.
    return qEnvironmentVariable("USERDOMAIN") + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#else
    return QString::number(::getuid());
#endif
}

QString FileSafe(QString s)
{
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    return s;
}

// How long a later start tries to reach the running instance, which may
// itself be still starting up (lock taken, socket not yet listening).
constexpr int kReachMs = 2000;

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& title) : title_(title) {}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (server_)
        server_->close();
    if (lock_)
        lock_->unlock();
#ifdef _WIN32
    if (mutex_)
        ::CloseHandle(mutex_);
#endif
}

QString SingleInstanceGuard::SocketName(const QString& title)
{
    return FileSafe(title) + QStringLiteral("-") + UserTag();
}

QString SingleInstanceGuard::LockFilePath(const QString& title)
{
    return QDir(QDir::tempPath()).filePath(FileSafe(title) + QStringLiteral("-") + UserTag() + QStringLiteral(".lock"));
}

#ifdef _WIN32
QString SingleInstanceGuard::MutexName(const QString& title)
{
    return QStringLiteral("Global\\") + title + QLatin1Char('-') + UserTag();
}

// A named mutex, which the system drops with the last handle, so a crashed
// instance never blocks the next start. In the Global namespace, so one
// user's sessions (a console and a remote desktop, each with its own
// temporary folder) share it; the user in the name keeps other users apart.
SingleInstanceGuard::State SingleInstanceGuard::Acquire()
{
    const std::wstring name = MutexName(title_).toStdWString();
    mutex_ = ::CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex_ == nullptr)
        return State::Unguarded;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex_);
        mutex_ = nullptr;
        AskRunningInstance(SocketName(title_));
        return State::Running;
    }
    Listen();
    return State::First;
}
#else
SingleInstanceGuard::State SingleInstanceGuard::Acquire()
{
    lock_ = std::make_unique<QLockFile>(LockFilePath(title_));
    // A lock is never stale by age alone: the program may run for days.
    // A lock whose process is gone (a crashed instance) is still taken
    // over, since QLockFile checks whether its owner is alive.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        Listen();
        return State::First;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        AskRunningInstance(SocketName(title_));
        lock_.reset();
        return State::Running;
    }
    lock_.reset();
    return State::Unguarded;
}
#endif

void SingleInstanceGuard::OnActivationRequest(std::function<void()> handler)
{
    onActivate_ = std::move(handler);
}

void SingleInstanceGuard::Listen()
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = SocketName(title_);
    // The lock is ours, so a socket file left behind belongs to a crashed
    // instance and can go.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        server_.reset();  // the program still runs; later starts just end
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            peer->disconnectFromServer();
            if (onActivate_)
                onActivate_();
        }
    });
}

bool SingleInstanceGuard::AskRunningInstance(const QString& socketName)
{
    const QDeadlineTimer deadline(kReachMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketName);
        if (socket.waitForConnected(200)) {
            socket.write("activate\n");
            socket.waitForBytesWritten(200);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

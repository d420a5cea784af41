#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

QString UserTag()
{
#ifdef _WIN32
    return qEnvironmentVariable("USERNAME");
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
}

QString SingleInstanceGuard::SocketName(const QString& title)
{
    return FileSafe(title) + QStringLiteral("-") + UserTag();
}

QString SingleInstanceGuard::LockFilePath(const QString& title)
{
    return QDir(QDir::tempPath()).filePath(FileSafe(title) + QStringLiteral("-") + UserTag() + QStringLiteral(".lock"));
}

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

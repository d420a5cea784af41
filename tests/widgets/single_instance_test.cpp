// Two real starts of the built program: the second ends with exit code 1
// and the first keeps running; a lock left by a killed instance does not
// block the next start. Each test runs the program with its own temporary
// folder, so a program running on this machine does not interfere.
#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("ZORM42 Configurator");

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", tmp.path());
        env.insert("TEMP", tmp.path());
        env.insert("TMP", tmp.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    void TearDown() override
    {
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    QProcess& Start()
    {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& p = *processes.back();
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(ZORM42_EXE_PATH), {});
        EXPECT_TRUE(p.waitForStarted(3000));
        return p;
    }

    // True once the instance listens for activation requests (at most 5 s).
    bool Listening(QProcess& p)
    {
#ifdef _WIN32
        // A pipe name, the same for every temporary folder.
        const QString socket = SingleInstanceGuard::SocketName(kTitle);
#else
        const QString socket = tmp.filePath(SingleInstanceGuard::SocketName(kTitle));
#endif
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && p.state() == QProcess::Running) {
            QLocalSocket probe;
            probe.connectToServer(socket);
            if (probe.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir tmp;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, SecondStartEndsWithExitCodeOne)
{
    QProcess& first = Start();
    ASSERT_TRUE(Listening(first));

    QProcess& second = Start();
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, LockOfAKilledInstanceDoesNotBlock)
{
    QProcess& crashed = Start();
    ASSERT_TRUE(Listening(crashed));
    crashed.kill();  // SIGKILL: lock file and socket file stay behind
    ASSERT_TRUE(crashed.waitForFinished(3000));
#ifndef _WIN32
    // (On Windows the guard is a named mutex, which leaves nothing behind.)
    ASSERT_TRUE(QFile::exists(tmp.filePath(QFileInfo(SingleInstanceGuard::LockFilePath(kTitle)).fileName())));
#endif

    QProcess& next = Start();
    EXPECT_TRUE(Listening(next)) << "the next start runs and takes the guard over";
    QProcess& another = Start();
    ASSERT_TRUE(another.waitForFinished(5000));
    EXPECT_EQ(another.exitCode(), 1);
}

} // namespace

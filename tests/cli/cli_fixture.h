#pragma once
// Runs zorm42 command lines in the test process against a simulated sensor
// on virtual time, and keeps what they printed.
#include "cli/zorm42_cli.h"
#include "clock/clock.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#ifdef ZORM42_CLI_THROUGH_LIBFTDI
#include "usb/usb_standin.h"
#endif

struct CliRun {
    int code = -1;
    QString out;
    QString err;

    // Every output line as a JSON object (fails the test on any other line).
    QList<QJsonObject> Objects() const
    {
        QList<QJsonObject> objects;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            EXPECT_TRUE(doc.isObject()) << line.toStdString();
            objects << doc.object();
        }
        return objects;
    }
    // The last object that has this key.
    QJsonObject Last(const QString& key) const
    {
        const QList<QJsonObject> all = Objects();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->contains(key))
                return *it;
        }
        return {};
    }
};

// A clock that raises the Ctrl+C flag once virtual time passes a point.
class InterruptingClock final : public IClock {
public:
    InterruptingClock(std::atomic<bool>& flag) : flag_(flag) {}
    std::int64_t NowUs() const override { return inner_.NowUs(); }
    void SleepUs(std::int64_t us) override
    {
        inner_.SleepUs(us);
        if (interruptAtUs_ >= 0 && inner_.NowUs() >= interruptAtUs_)
            flag_.store(true);
    }
    void InterruptAt(std::int64_t us) { interruptAtUs_ = us; }

private:
    VirtualClock inner_{0};
    std::atomic<bool>& flag_;
    std::int64_t interruptAtUs_ = -1;
};

class CliTest : public ::testing::Test {
protected:
    CliTest() : device(std::make_shared<sim::SimZorm42>(clock)) {}
#ifdef ZORM42_CLI_THROUGH_LIBFTDI
    // The chips on the stand-in bus reach this test's sensor and clock.
    ~CliTest() override { usb_standin::Detach(); }
#endif

    CliRun Run(const QStringList& arguments)
    {
        CliRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        CliEnvironment env{out, err, clock, [this](AdapterChoice choice) {
                               choices.push_back(choice);
                               if (selectProvider && choice != AdapterChoice::Hardware)
                                   return SelectAdapterProvider(choice, clock);
                               AdapterProvider p;
#ifdef ZORM42_CLI_THROUGH_LIBFTDI
                               // The same sensor behind an FT232R on the
                               // stand-in USB bus, reached through libftdi1.
                               usb_standin::Attach(sim::MakeSimulatedTable(device), clock);
                               p.table = MakeLibftdiD2xx(clock);
#else
                               p.table = sim::MakeSimulatedTable(device);
#endif
                               p.simulator = device;
                               return p;
                           }};
        env.interrupted = &interrupted;
        env.terminal = terminal;
        // Wall time follows the virtual clock from a fixed morning.
        env.wallTime = [this] {
            return QDateTime(QDate(2026, 12, 12), QTime(8, 0), QTimeZone::utc()).addMSecs(clock.NowUs() / 1000);
        };
        env.windowProgram = QStringLiteral(ZORM42_WINDOW_PATH);
        run.code = RunZorm42(arguments, env);
        return run;
    }
    CliRun Run(const QString& line) { return Run(line.split(QLatin1Char(' '), Qt::SkipEmptyParts)); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    std::atomic<bool> interrupted{false};
    InterruptingClock clock{interrupted};
    std::shared_ptr<sim::SimZorm42> device;
    std::vector<AdapterChoice> choices;
    // --adapter simulator gets the program's own simulated sensor or line.
    bool selectProvider = false;
    bool terminal = false;
    QTemporaryDir dir;
};

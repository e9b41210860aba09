#include "platform/linux/PulseMixer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

// Points libpulse at a socket path of the test's own, so no test ever
// reaches the sound server of the machine it runs on.
class PulseMixerServerPath : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (const char* old = std::getenv("PULSE_SERVER"))
            m_old = old;
        setenv("PULSE_SERVER", ("unix:" + socketPath()).c_str(), 1);
    }
    void TearDown() override
    {
        if (m_old)
            setenv("PULSE_SERVER", m_old->c_str(), 1);
        else
            unsetenv("PULSE_SERVER");
    }
    std::string socketPath() const { return (m_dir.path() + QStringLiteral("/native")).toStdString(); }

private:
    QTemporaryDir m_dir;
    std::optional<std::string> m_old;
};

using PulseMixerWithoutServer = PulseMixerServerPath;

TEST_F(PulseMixerWithoutServer, ReadsNothingDropsWritesAndCountsNoSink)
{
    PulseMixer mixer(5000ms);
    EXPECT_EQ(mixer.volumeWord(), std::nullopt);
    mixer.setVolumeWord(0x80008000);
    EXPECT_EQ(mixer.volumeWord(), std::nullopt);
    EXPECT_EQ(mixer.count(), 0);
}

using PulseMixerWithHungServer = PulseMixerServerPath;

// The socket takes connections into its backlog and never answers, as a
// stopped server does. Each call must still come back: the first after the
// bounded wait for the new connection, the others without waiting for it.
TEST_F(PulseMixerWithHungServer, CallsComeBackWithoutTheServer)
{
    int argc = 1;
    char name[] = "tests_platform";
    char* argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);
    QLocalServer server;
    ASSERT_TRUE(server.listen(QString::fromStdString(socketPath())));
    PulseMixer mixer(200ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(mixer.volumeWord(), std::nullopt);
    for (int i = 0; i < 20; ++i) {
        mixer.setVolumeWord(0xFFFFFFFF);
        EXPECT_EQ(mixer.volumeWord(), std::nullopt);
        EXPECT_EQ(mixer.count(), 0);
    }
    // Far below the 5 s after which a silent server is given up, which a
    // call that waited for the server would take at least.
    EXPECT_LT(clock.elapsed(), 4000);
}

} // namespace

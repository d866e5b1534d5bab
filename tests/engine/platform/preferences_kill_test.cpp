// A save can be cut off at any instant: the player kills the game, the machine loses power. Whatever the instant, the
// next launch must find the save that finished last, or the one being written.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/preferences.h"
#include "support/logged_test.h"

namespace engine {
namespace {

class PreferencesUnderKill : public LoggedTest {
protected:
    /// Forks a saver that writes "0", "1", "2"... and reports each finished save down a pipe. Returns its pid.
    pid_t StartSaver(int& reports) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            close(ends[0]);
            Preferences store(Scratch());
            for (int count = 0;; ++count) {
                store.SetString("count",
                                std::to_string(count) + std::string(static_cast<std::size_t>(count % 7) * 900, ' '));
                if (!store.Save()) _exit(1);
                if (write(ends[1], &count, sizeof count) != sizeof count) _exit(1);
            }
        }
        close(ends[1]);
        reports = ends[0];
        return saver;
    }

    /// The last finished save that the saver reported, reading until it has reported at least `least`.
    static int LastReported(int reports, int least) {
        int last = -1;
        for (int count = 0; last < least && read(reports, &count, sizeof count) == sizeof count;) last = count;
        return last;
    }
};

TEST_F(PreferencesUnderKill, TheNextLaunchHasTheLastSaveOrTheOneInHand) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 40; ++trial) {
        int reports = -1;
        const pid_t saver = StartSaver(reports);
        int last = LastReported(reports, static_cast<int>(random() % 4));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // It may have finished a save that it died before reporting: that one may be found too.
        for (int count = 0; read(reports, &count, sizeof count) == sizeof count;) last = count;
        close(reports);

        const std::string text = Preferences(Scratch()).GetString("count");
        ASSERT_FALSE(text.empty()) << "trial " << trial;
        const int found = std::stoi(text);
        EXPECT_GE(found, last) << "trial " << trial << " lost a finished save";
        EXPECT_LE(found, last + 1) << "trial " << trial;
        std::filesystem::remove_all(Scratch());
        std::filesystem::create_directories(Scratch());
    }
}

}  // namespace
}  // namespace engine

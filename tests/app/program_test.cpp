#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <optional>

#include "engine/assets/json.h"
#include "support/child_process.h"
#include "support/logged_test.h"
#include "support/real_window.h"

namespace {

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real `tumbo`, as a user starts it.
class Program : public LoggedTest {
protected:
    std::vector<std::string> Command(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {ChildProcess::Program("tumbo"), "--data-dir", Scratch() / "data"});
        return arguments;
    }

    /// `tumbo-drive` on the menu, keeping its progress in `folder`.
    static std::vector<std::string> DriveCommand(const std::filesystem::path& folder) {
        return {
            ChildProcess::Program("tumbo-drive"), "--data-dir", folder, "--scene", "Game_Zorbit", "--skip-tutorial"};
    }

    /// Sends one command to a `tumbo-drive` and returns its answer, failing the test unless it was done.
    static Node Do(ChildProcess& driver, const std::string& command) {
        driver.WriteLine(command);
        const Node answer = engine::ParseJson(driver.ReadLine().value_or(R"({"ok": false, "error": "no answer"})"));
        EXPECT_TRUE(answer.At("ok").AsBool()) << command << ": " << engine::WriteJson(answer);
        return answer;
    }

    /// The error lines that a `tumbo-drive` logged since it was last asked.
    static std::vector<std::string> Errors(ChildProcess& driver) {
        const Node log = Do(driver, "log");
        std::vector<std::string> errors;
        for (const Node& line : log.At("lines").items) {
            if (line.At("level").text == "error") errors.push_back(line.At("text").text);
        }
        return errors;
    }

    static std::string Wallet(ChildProcess& driver) {
        return engine::WriteJson(Do(driver, "save").At("record").At("list_propDataNum"));
    }
    std::string StoredWallet() const {
        const Node stored = engine::ParseJson(ReadFile(Scratch() / "data/preferences.json"));
        return engine::WriteJson(engine::ParseJson(stored.At("AppData").text).At("list_propDataNum"));
    }
};

TEST_F(Program, WhatStopsALaunchIsSaidInOneLine) {
    const RealWindow window;
    const std::vector<std::string>& withDisplay = window.Environment();
    const std::vector<std::string> withoutDisplay{"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY",
                                                  "ASAN_OPTIONS=detect_leaks=0"};
    const std::string broken =
        WriteFile("broken/scenes/Splash.yaml", "objects:\n  - {Nonsense: {}}").parent_path().parent_path();

    const std::tuple<std::vector<std::string>, std::vector<std::string>, std::string> cases[] = {
        {{"--frobnicate"}, withDisplay, "--frobnicate"},
        {{"--scene", "Nowhere"}, withoutDisplay, "Arena, "},
        {{"--content", broken}, withDisplay, "scenes/Splash.yaml:2"},
        {{}, withoutDisplay, "display"},
    };
    for (const auto& [arguments, environment, complaint] : cases) {
        ChildProcess game(Command(arguments), environment, true);
        EXPECT_THAT(game.ReadAllLines(), ElementsAre(HasSubstr(complaint)));
        EXPECT_GT(game.Wait(), 0) << complaint;
    }
}

TEST_F(Program, TheWindowTakesRealInputAndSavesOnSigterm) {
    RealWindow window;
    window.Start({"--data-dir", Scratch() / "data", "--scene", "Game_Zorbit", "--skip-tutorial", "--verbose"});
    ASSERT_TRUE(window.ReadUntil("first frame shown"));

    // The driver knows where the start button is; the click itself comes through the X server.
    ChildProcess driver({ChildProcess::Program("tumbo-drive"), "--data-dir", Scratch() / "other", "--scene",
                         "Game_Zorbit", "--skip-tutorial"});
    driver.WriteLine("step 30\nwidgets");
    driver.ReadLine();
    const Node widgets = engine::ParseJson(driver.ReadLine().value()).At("widgets");
    const auto start = std::ranges::find_if(
        widgets.items, [](const Node& w) { return w.At("path").text.ends_with("/btn_StartGame"); });
    ASSERT_NE(start, widgets.items.end());
    const std::vector<Node>& rect = start->At("rect").items;
    EXPECT_TRUE(window.ClickUntil(rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2,
                                  "kx_start_play"));

    EXPECT_EQ(window.Terminate(SIGTERM), 0);
    EXPECT_THAT(ReadFile(Scratch() / "data/preferences.json"), HasSubstr("AppData"));
}

TEST_F(Program, EveryWayOfAskingItToStopSaves) {
    for (const int signal : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(Scratch() / "data");
        RealWindow window;
        window.Start({"--data-dir", Scratch() / "data", "--scene", "Game_Zorbit", "--skip-tutorial", "--verbose"});
        ASSERT_TRUE(window.ReadUntil("first frame shown"));
        EXPECT_EQ(window.Terminate(signal), 0);
        EXPECT_THAT(ReadFile(Scratch() / "data/preferences.json"), HasSubstr("AppData"));
    }
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderRefusesAndTheFirstKeepsItsProgress) {
    // The superuser may write any file, so where the test runs as the superuser both copies run as another account.
    constexpr uid_t kPlayer = 65534;
    const bool asAnotherUser = geteuid() == 0;
    const auto asPlayer = [&](std::vector<std::string> command) {
        if (asAnotherUser) {
            const std::string id = std::to_string(kPlayer);
            command.insert(command.begin(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
        }
        return command;
    };
    const std::filesystem::path folder = Scratch() / "data";
    const std::filesystem::path lockFile = folder / "running.lock";
    using std::filesystem::perms;

    // What the folder holds before the player's first copy starts: nothing; a lock file, as earlier versions of the
    // game left one, that the player may only read, or that is another account's; or what a copy of the superuser's
    // leaves when its files may be read by no one else.
    struct LockFile {
        std::string name;
        std::optional<perms> mode;
        bool anotherAccounts = false;
        bool playedByTheSuperuser = false;
    };
    const LockFile cases[] = {
        {"none", std::nullopt},
        {"read-only", perms::owner_read},
        {"another account's", perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, true},
        {"another account's, unreadable", perms::owner_read | perms::owner_write, true},
        {"played by the superuser under umask 077", std::nullopt, true, true},
    };
    for (const LockFile& lock : cases) {
        SCOPED_TRACE(lock.name);
        if (lock.anotherAccounts && !asAnotherUser) continue;  // Only the superuser can give a file away.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        if (lock.mode) {
            WriteFile("data/running.lock", "");
            std::filesystem::permissions(lockFile, *lock.mode);
        }
        if (asAnotherUser) {
            ASSERT_EQ(chown(folder.c_str(), kPlayer, kPlayer), 0);
            if (lock.mode && !lock.anotherAccounts) {
                ASSERT_EQ(chown(lockFile.c_str(), kPlayer, kPlayer), 0);
            }
        }
        if (lock.playedByTheSuperuser) {
            std::vector<std::string> command = DriveCommand(folder);
            command.insert(command.begin(), {"sh", "-c", "umask 077 && exec \"$@\"", "sh"});
            ChildProcess superuser(command);
            Do(superuser, "step 30");
            Do(superuser, "quit");
            ASSERT_EQ(superuser.Wait(), 0);
        }

        ChildProcess first(asPlayer(DriveCommand(folder)));
        Do(first, "step 30");
        if (lock.playedByTheSuperuser) {
            // The superuser's save is its own, which the player may not read: it is set aside, and play starts anew.
            EXPECT_THAT(Errors(first), ElementsAre(HasSubstr("preferences.json cannot be read")));
        } else {
            EXPECT_THAT(Errors(first), IsEmpty());
        }

        // Without a display, a copy that refuses before opening its window says so, and not that there is no display.
        ChildProcess secondGame(asPlayer(Command({})), {"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY"}, true);
        ChildProcess secondDriver(asPlayer(DriveCommand(folder)), {}, true);
        secondDriver.WriteLine("step 1");  // Only a copy that went on answers it.
        const std::string refusal = "error: the game is already running with the data folder " + folder.string();
        EXPECT_EQ(secondGame.Wait(), 1);
        EXPECT_THAT(secondGame.ReadAllLines(), ElementsAre(refusal));
        EXPECT_EQ(secondDriver.ReadLine(), refusal);

        const std::string before = Wallet(first);
        Do(first, "tap btn_StartGame");
        Do(first, "step 30");
        const std::string after = Wallet(first);
        EXPECT_NE(after, before) << "starting a run costs energy";
        Do(first, "quit");
        EXPECT_EQ(first.Wait(), 0);

        // A second copy that had gone on would save now, over the first's progress, the wallet it found at its launch.
        EXPECT_EQ(secondDriver.Wait(), 1);
        EXPECT_THAT(secondDriver.ReadAllLines(), IsEmpty());
        EXPECT_EQ(StoredWallet(), after);
    }
}

TEST_F(Program, AKilledCopyLeavesTheDataFolderFreeAtOnce) {
    RealWindow window;
    const std::vector<std::string> arguments{"--data-dir",  Scratch() / "data", "--scene",
                                             "Game_Zorbit", "--skip-tutorial",  "--verbose"};
    window.Start(arguments);
    ASSERT_TRUE(window.ReadUntil("first frame shown"));
    EXPECT_EQ(window.Terminate(SIGKILL), -SIGKILL);

    window.Start(arguments);
    ASSERT_TRUE(window.ReadUntil("first frame shown"));
    EXPECT_EQ(window.Terminate(SIGTERM), 0);
    EXPECT_THAT(ReadFile(Scratch() / "data/preferences.json"), HasSubstr("AppData"));
}

TEST_F(Program, AFolderThatCannotBeWrittenIsPlayedWithoutSaving) {
    const std::filesystem::path readOnly = Scratch() / "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool canWriteAnyway = access(readOnly.c_str(), W_OK) == 0;  // As the superuser.

    for (const std::filesystem::path& folder : {WriteFile("a file", ""), readOnly}) {
        SCOPED_TRACE(folder);
        if (folder == readOnly && canWriteAnyway) continue;
        // Two copies at once, since neither can save over the other.
        ChildProcess first(DriveCommand(folder));
        ChildProcess second(DriveCommand(folder));
        Do(first, "step 30");
        Do(second, "step 30");
        for (ChildProcess* copy : {&first, &second}) {
            Do(*copy, "focus lost");
            Do(*copy, "step 1");
            EXPECT_THAT(Errors(*copy), ElementsAre(HasSubstr("preferences.json could not be written")));
            Do(*copy, "quit");
            EXPECT_EQ(copy->Wait(), 0);
        }
    }
}

}  // namespace

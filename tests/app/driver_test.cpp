/*
 * Runs `tumbo-drive` as a child process and talks to it over its input and output. One test sends
 * commands that must be refused, then ones that must work, and reads the state to see that the
 * refusals did no harm. It ends with a screenshot and a clean exit.
 */
#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "support/child_process.h"
#include "support/logged_test.h"

namespace {

using engine::Node;
using testing::HasSubstr;

/// `tumbo-drive` as a script outside the repository sees it: a line in, a line of JSON out.
class Driver : public LoggedTest {
protected:
    // Blocks until the answer comes. Output that ends without one throws, which fails the test
    // rather than parsing nothing.
    Node Send(const std::string& command) {
        driver.WriteLine(command);
        const std::optional<std::string> line = driver.ReadLine();
        if (!line) throw std::runtime_error("no answer to '" + command + "'");
        return engine::ParseJson(*line);
    }

    ChildProcess driver{{ChildProcess::Program("tumbo-drive"), "--data-dir", Scratch() / "data", "--scene", "Title"}};
};

TEST_F(Driver, RefusesWhatItCannotDoAndGoesOn) {
    const std::pair<const char*, const char*> refusals[] = {
        {"frob", "unknown command 'frob'"},
        {"step", "an argument is missing"},
        {"step x", "expected a whole number, found 'x'"},
        {"wait -1", "cannot be negative"},
        {"touch 1 sideways 10 10", "expected down or move or up, found 'sideways'"},
        {"key Zork down", "there is no key named 'Zork'"},
        {"focus away", "expected lost or gained"},
        {"tap Nowhere", "no visible widget is named 'Nowhere'"},
    };
    for (const auto& [command, complaint] : refusals) {
        const Node answer = Send(command);
        EXPECT_FALSE(answer.At("ok").AsBool()) << command;
        EXPECT_THAT(answer.At("error").text, HasSubstr(complaint)) << command;
    }

    for (const char* command : {"step 3", "wait 0.5", "key A down", "key escape up", "touch 2 down 100 200",
                                "touch 2 up 100 200", "type hello", "focus lost", "focus gained", "clock 60"}) {
        EXPECT_TRUE(Send(command).At("ok").AsBool()) << command;
    }
    const Node state = Send("state");
    EXPECT_EQ(state.At("scene").text, "Title");
    // The count fits 3 frames from `step 3` and 30 from half a second at 60 a second, so the
    // refused `step x` and `wait -1` must add none.
    EXPECT_EQ(state.At("frame").AsInt(), 33);
    EXPECT_TRUE(state.At("hero").IsNull());
    // A refused command is answered, but must not count as an error of the game.
    EXPECT_EQ(state.At("errors").AsInt(), 0);

    const std::filesystem::path shot = Scratch() / "title.png";
    EXPECT_TRUE(Send("shot " + shot.string()).At("ok").AsBool());
    // The file is read as soon as the answer arrives, so the driver must have finished writing it
    // by then.
    EXPECT_THAT(ReadFile(shot).substr(0, 8), testing::StartsWith("\x89PNG"));

    EXPECT_TRUE(Send("quit").At("ok").AsBool());
    EXPECT_EQ(driver.Wait(), 0);
}

}  // namespace

/*
 * Saves values through one store and reads them through a fresh one on the same directory, so each
 * check sees what a new launch would find on disk. Between saves the tests damage the file, make a
 * write fail or set a value aside.
 */
#include "engine/platform/preferences.h"

#include "support/logged_test.h"

namespace engine {
namespace {

class PreferenceStore : public LoggedTest {
protected:
    void SaveValue(const std::string& value) {
        Preferences store(Scratch());
        store.SetString("key", value);
        ASSERT_TRUE(store.Save());
    }

    std::string ValueAtNextLaunch() { return Preferences(Scratch()).GetString("key"); }
};

TEST_F(PreferenceStore, ADamagedFileIsKeptAsideAndThePreviousOneIsUsed) {
    SaveValue("older");
    SaveValue("newer");
    EXPECT_EQ(ValueAtNextLaunch(), "newer");

    int number = 0;
    // Each round expects "older" again, so the "newest" saved in the round before must not have
    // pushed it out: the file that save replaced was damaged.
    for (const char* damaged : {R"({"key":"new)", "", "[1]", R"({"key":5})"}) {
        WriteFile("preferences.json", damaged);
        EXPECT_EQ(ValueAtNextLaunch(), "older") << damaged;
        const std::string aside = fmt::format("preferences.damaged-{}.json", ++number);
        ExpectError(aside);
        SaveValue("newest");
        EXPECT_EQ(ReadFile(Scratch() / aside), damaged);
    }
}

TEST_F(PreferenceStore, AFailedWriteIsLoggedAndLosesNothing) {
    SaveValue("kept");
    Preferences store(Scratch());
    store.SetString("key", "later");
    // Writes through this link reach /dev/full, which reports a full disk.
    std::filesystem::create_symlink("/dev/full", Scratch() / "preferences.json.tmp");

    EXPECT_FALSE(store.Save());
    ExpectError("could not be written");
    EXPECT_EQ(ValueAtNextLaunch(), "kept");

    // The test leaves the link alone, so this save passes only if the failed one cleared the way.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ValueAtNextLaunch(), "later");
}

TEST_F(PreferenceStore, AValueSetAsideNeverBecomesThePreviousGoodOne) {
    SaveValue("good");
    SaveValue("garbage");
    Preferences store(Scratch());
    EXPECT_EQ(ReadFile(Scratch() / store.SetAside("key", "garbage").value()), "garbage");
    store.SetString("key", "mended");
    store.Save();
    EXPECT_EQ(store.PreviousString("key"), "good");
}

}  // namespace
}  // namespace engine

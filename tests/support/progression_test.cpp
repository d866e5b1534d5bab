/*
 * Drives the menu pages by taps, then checks the widgets, the progress held in memory and the
 * recorded service calls. WithoutAdverts only sets an option, so it has to come before LaunchWith.
 * ExpectReported reads the listener that LaunchWith creates, so it has to come after.
 */
#include "support/progression_test.h"

using namespace engine;

void ProgressionTest::LaunchWith(const std::string& fields) {
    // The save is JSON held as a string inside the outer JSON; with no fields it is the empty
    // object `{}`.
    WriteFile("data/preferences.json", ToJson(std::map<std::string, std::string>{{"AppData", "{" + fields + "}"}}));
    Launch();
    services.emplace();
    Wait(2);
}

void ProgressionTest::WithoutAdverts() {
    options.settingsFile = WriteFile("settings.yaml", "adverts: {fill: false}");
}

void ProgressionTest::Press(const std::string& name) {
    Tap(name);
    Step();
}

void ProgressionTest::CloseAdvert() {
    EXPECT_EQ(State().At("advert").text, "rewarded");
    TapWhenReady("btn_closeAdvert");
    Step(2);
}

std::vector<std::string> ProgressionTest::Texts(const std::string& name) {
    std::vector<std::string> texts;
    const Node answer = Do("widgets");
    for (const Node& widget : answer.At("widgets").items) {
        // The slash makes the whole last part of the path match, so `btn_get` does not find
        // `my_btn_get`.
        if (widget.At("path").text.ends_with("/" + name)) texts.push_back(widget.At("text").text);
    }
    return texts;
}

bool ProgressionTest::CanTap(const std::string& name) {
    const Node answer = Do("widgets");
    // Where several objects share the name, one that is tappable is enough.
    return std::ranges::any_of(answer.At("widgets").items, [&](const Node& widget) {
        return widget.At("path").text.ends_with("/" + name) && widget.At("tappable").AsBool();
    });
}

void ProgressionTest::ExpectRefusal(const std::string& name, const std::string& notice) {
    const std::string before = Progress().Json();
    Tap(name);
    Wait(0.3);
    EXPECT_TRUE(Shows(notice)) << notice;
    EXPECT_EQ(Progress().Json(), before) << notice;
}

void ProgressionTest::ExpectReported(const std::string& event, const std::string& fields) const {
    const std::vector<std::string> records = services->Args(event);
    ASSERT_FALSE(records.empty()) << event;
    // The closing brace ties `fields` to the end of the record, so they must be its last fields,
    // in the same order.
    EXPECT_THAT(records.back(), testing::EndsWith(fields + "}"));
}

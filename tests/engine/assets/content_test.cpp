/*
 * Turns small YAML and JSON texts into records, components and objects and checks what comes out,
 * or which complaint does. Stats, Mood and Gadget are described and registered first, because the
 * texts name them and their fields. The scene tests supply files through AddContent, load or
 * instantiate them and look at the objects in the world, stepping it where an answer arrives a
 * frame later. The JSON test touches no world and so has no fixture.
 */
#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "engine/scene/handler.h"
#include "engine/scene/keyed_instance.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Cross is 5 and not the 1 it would get by position, so the JSON check can tell that the value is
// written and not the index.
enum class Mood { Calm, Cross = 5 };
DESCRIBE_ENUM(Mood, Calm, Cross);

struct Stats {
    int level = 1;
    float rate = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<Vec2Int> pairs;
    std::string note;
};
DESCRIBE_RECORD(Stats, level, rate, mood, pairs, note);

class Gadget : public Component {
public:
    Stats stats;
    Handle<Gadget> partner;
    Asset<ObjectTemplate> spawns;
    Handler onUse;

    void Raise(int levels) { stats.level += levels; }
};
REGISTER_COMPONENT(Gadget, Component, stats, partner, spawns, onUse, Raise);

using ContentFiles = EngineTest;

TEST_F(ContentFiles, AnInstanceLaysItsFieldsOverTheTemplatesAndWiresItsHandler) {
    AddContent("templates/kit.yaml", R"(
Gadget: {stats: {level: 3, mood: Cross}, partner: Part}
children: [{name: Part, position: [1, 2], Gadget: }]
)");
    SceneObject& root = Make(R"(
children:
  - template: templates/kit
  - template: templates/kit
    name: Second
    layer: Enemy
    Gadget: {stats: {rate: 2}}
    override: {Part: {Gadget: {partner: kit, onUse: Gadget.Raise(4)}}}
)");
    const Gadget& second = root.Child("Second")->Require<Gadget>();
    // Level and mood come from the template, rate from the instance, and pairs and note keep the
    // record's defaults.
    EXPECT_EQ(ToJson(second.stats), R"({"level":3,"rate":2.0,"mood":5,"pairs":[],"note":""})");
    EXPECT_EQ(second.partner->Object().Path(), "Object/Second/Part");
    EXPECT_EQ(second.partner->Object().layer, Layers::Number("Enemy"));
    // The override reaches into Second's Part, whose partner is now the first copy, found as kit
    // although its YAML gives it no name.
    EXPECT_EQ(second.partner->partner->Object().name, "kit");

    second.partner->onUse();
    EXPECT_EQ(second.partner->stats.level, 5);
}

TEST_F(ContentFiles, AMistakeIsReportedWithItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Gadget: {stats: [1}", ""},
        {"Gizmo:", "unknown component class 'Gizmo'"},
        {"Gadget: {speed: 1}", "Gadget has no field 'speed'"},
        {"Gadget: {stats: {lvl: 1}}", "unknown field 'lvl'"},
        {"Gadget: {stats: {level: 1.5}}", "expected a whole number"},
        {"Gadget: {stats: {mood: Sad}}", "expected one of Calm, Cross"},
        {"Gadget: {partner: Nobody}", "no object 'Nobody'"},
        {"Gadget: {partner: Plain}", "has no engine::"},
        {"Gadget: {spawns: ../outside}", "no file"},
        {"Gadget: {onUse: Gadget.Raise}", "takes an argument"},
        {"colour: red", "unknown key 'colour'"},
        {"name: Again", "written twice"},
    };
    int number = 0;
    for (const auto& [line, complaint] : mistakes) {
        const std::string name = fmt::format("templates/bad{}", ++number);
        AddContent(name + ".yaml", fmt::format("name: Bad\nchildren: [{{name: Plain}}]\n{}\n", line));
        EXPECT_THAT([&] { LoadAsset<ObjectTemplate>(name)->Instantiate(); },
                    testing::ThrowsMessage<ContentError>(AllOf(StartsWith(name + ".yaml:3: "), HasSubstr(complaint))))
            << line;
        EXPECT_EQ(TheWorld().ObjectCount(), 0u);
    }
}

TEST_F(ContentFiles, AKeyedInstanceArrivesNextFrameOrReportsItsKey) {
    AddContent("levels/Cave/1.yaml", "Gadget:");
    int answers = 0;
    const auto count = [&](const auto&) { ++answers; };
    const auto good = KeyedInstance::Instantiate("Cave/1.yaml", count);
    const auto missing = KeyedInstance::Instantiate("Cave/2.yaml", count);
    // Released before the frame that would answer it, so this request must neither call count nor
    // leave an object: the 2 answers are those of good and missing.
    KeyedInstance::Instantiate("Cave/1.yaml", count)->Release();
    EXPECT_EQ(answers, 0);

    Step();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(TheWorld().ObjectCount(), 1u);
    EXPECT_FALSE(missing->Succeeded());
    ExpectError("Cave/2.yaml");

    good->Release();
    Step();
    EXPECT_FALSE(good->Object());
}

TEST_F(ContentFiles, WhatNothingHoldsIsUnloadedAndMadeAfreshOnItsNextUse) {
    AddContent("templates/bolt.yaml", "Gadget: {stats: {level: 7}}");
    AddContent("templates/kit.yaml", "Gadget: {spawns: templates/bolt}");
    // Clears earlier leftovers, so that the counts below are of this test's assets.
    Content::Get().UnloadUnused();

    Asset<ObjectTemplate> kit = LoadAsset<ObjectTemplate>("templates/kit");
    SceneObject& made = kit->Instantiate();
    EXPECT_EQ(Content::Get().UnloadUnused(), 0u);
    kit = nullptr;
    EXPECT_EQ(Content::Get().UnloadUnused(), 1u) << "the bolt is held by what the kit made";
    SceneObject& bolt = made.Require<Gadget>().spawns->Instantiate();
    EXPECT_EQ(bolt.Require<Gadget>().stats.level, 7);
    SceneObject& again = LoadAsset<ObjectTemplate>("templates/kit")->Instantiate();
    // The kit is a fresh load but points at the same bolt, which made's Gadget has kept loaded.
    EXPECT_EQ(again.Require<Gadget>().spawns, made.Require<Gadget>().spawns);

    // Gadgets made from the kit hold the bolt through spawns, so they have to go before it can be
    // unloaded.
    for (SceneObject* object : {&made, &bolt, &again}) object->DestroyNow();
    Step();
    EXPECT_EQ(Content::Get().UnloadUnused(), 2u) << "the kit made afresh, and the bolt";
    EXPECT_EQ(LoadAsset<ObjectTemplate>("templates/kit")->Instantiate().Require<Gadget>().stats.level, 1);
}

TEST(Json, RecordsRoundTripAndValuesOfTheWrongTypeAreRefused) {
    Stats stats;
    // The unknown key "newer" is passed over here, whereas an unknown field in YAML is an error.
    FromJson(R"({"pairs":[{"x":1,"y":2}],"note":"成功 \"1\"","newer":true})", stats);
    EXPECT_EQ(ToJson(stats), R"({"level":1,"rate":0.1,"mood":0,"pairs":[{"x":1,"y":2}],"note":"成功 \"1\""})");

    // Among these, 99999999999 does not fit a 32-bit int, and 100000 open brackets must end in an
    // exception and not in a stack overflow.
    for (const std::string& bad : {std::string(R"({"level":"1"})"),
                                   {R"({"note":7})"},
                                   {R"({"pairs":{}})"},
                                   {R"({"level":99999999999})"},
                                   {R"({"level":1)"},
                                   {"[]"},
                                   std::string(100000, '[')}) {
        EXPECT_THROW(FromJson(bad, stats), ContentError) << bad.substr(0, 30);
    }
}

}  // namespace
}  // namespace engine

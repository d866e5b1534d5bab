/*
 * Checks the game's content against what the code expects of it. The first test runs
 * `CheckComponent` over the launched world and over a copy of each template that stands alone,
 * then compares the pools' templates with the ids that code asks for. The second draws the art and
 * looks up the text's characters in the font. Content mistakes are mostly reported without
 * stopping, so one run can show many of them.
 */
#include "engine/animation/animator.h"
#include "engine/assets/decode.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/bullet_pool.h"
#include "screens/framework/ui_pool.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

/// The states that each class plays by name, on an animator on or under its object.
const std::map<std::string, std::vector<std::string>> kStatesPlayed{
    {"PlayerAni",
     {"Idle", "Jump_F", "Jump_B", "Falling_Wall", "FallingSky", "Jump2Top", "Top_F", "Top_B", "Scale", "Shoot",
      "SwordAtk1", "SwordAtk2", "SwordAtk3"}},
    {"PlayerAim", {"AimRot_R", "Hurt"}},
    {"EnemyPoolItem", {"Hurt", "Move"}},
    {"EnemyAniItem_Bat", {"NormalATK_Start", "Normal2AtkState"}},
    {"EnemyAniItem_SelfBomb", {"NormalATK_Start", "Normal2AtkState"}},
    {"SimpleBatBossAi", {"enemy_sprint_xl", "enemy_sprint_zj"}},
    {"SimpleLongAtkAI", {"AtkLoop", "Atk"}},
    {"LevelDoors", {"DoorOpen"}},
    {"Orga_AreaWind", {"Warning", "Open", "Close", "New State"}},
    {"Orga_HitFly", {"hitFly_Warning", "hitFly_Push", "Stop"}},
    {"Orga_Spikes", {"Spiks_Warning", "Spiks_Open"}},
    {"Orga_bulletTower", {"towerBullet_Open", "towerBullet_Warning", "towerBullet_Opened"}},
    {"Orga_Spring", {"orga_SpringPlay"}},
};

const std::set<std::string> kWeaponRings{"GunInBorder", "GunOutBorder", "SwordInBorder", "SwordOutBorder"};

/// The classes that listen for their children's colliders.
const std::set<std::string> kNeedKinematicBody{"Skill_RotateAround", "SimpleBatBossAi",   "Orga_Spikes",
                                               "Orga_Rotate",        "Orga_FadePlatform", "Orga_Spring"};

// Applies the rules that hang on a component's class or its object. It is called for every
// component, so a rule must pass over those it does not concern.
void CheckComponent(const Component& component) {
    const SceneObject& object = component.Object();
    // The same expectations run for many objects, so the trace names the class and path in a
    // failure.
    SCOPED_TRACE(component.ClassName() + " on " + object.Path());
    if (const auto states = kStatesPlayed.find(component.ClassName()); states != kStatesPlayed.end()) {
        const auto animators = object.GetAllInChildren<Animator>(Search::IncludeInactive);
        for (const std::string& state : states->second) {
            // The states are looked for across all the animators found, so "Idle" may be on one
            // and "Shoot" on another. A class with no animator fails for each of its states.
            EXPECT_TRUE(std::ranges::any_of(animators, [&](Animator* animator) { return animator->HasState(state); }))
                << state;
        }
    }
    if (kNeedKinematicBody.contains(component.ClassName())) {
        // The body must be on the component's own object; one on a child or parent does not count.
        EXPECT_TRUE(object.Get<RigidBody>() && object.Get<RigidBody>()->type == BodyType::Kinematic);
    }
    // This works one way: whatever is tagged "Player" must be named "Hero", but a "Hero" may carry
    // another tag.
    EXPECT_TRUE(object.tag != "Player" || object.name == "Hero");

    // The weapons' rings count enemies, and a strike's sector stops at the first thing it meets.
    if (kWeaponRings.contains(component.ClassName())) {
        // The masks must be equal, so a layer that meets enemies and something else fails too.
        EXPECT_EQ(Layers::MetBy(object.layer), LayerMask::Named("Enemy"));
    }
    // A sector with no `colRange` is passed over, not failed.
    if (const auto* sector = dynamic_cast<const EnemyAttackRange_Sector*>(&component); sector && sector->colRange) {
        EXPECT_EQ(Layers::MetBy(sector->colRange->Object().layer), LayerMask::Named("Player"));
    }
    // The head's limits hold only around its rest angle.
    if (const auto* hero = dynamic_cast<const PlayerManager*>(&component); hero && hero->trs_head) {
        // Both angles are local and in degrees; the head's 270 and its parent's 90 add up to a
        // full turn.
        EXPECT_NEAR(hero->trs_head->LocalEuler().z, 270, 0.01f);
        EXPECT_NEAR(hero->trs_head->Parent()->LocalEuler().z, 90, 0.01f);
    }
    // A hit number is moved under the canvas at the canvas's own scale, and must be drawn for it.
    if (component.ClassName() == "UIHitNumShow") {
        EXPECT_EQ(object.LocalScale(), Vec3(1));
    }
}

// Cuts at the last dot, so "a/b.yaml" gives "a/b", the form in which templates are named and
// loaded.
std::string WithoutSuffix(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

// Walks the whole tree, since a "template" key can sit at any depth, and adds to `names` without
// clearing it, so one set gathers many files.
void CollectInstanced(const Node& node, std::set<std::string>& names) {
    if (node.key == "template") names.insert(node.text);
    for (const Node& item : node.items) CollectInstanced(item, names);
}

/// The templates that no other template or screen is built from. The rest may be incomplete alone, and are checked in
/// use.
std::set<std::string> WholeTemplates() {
    std::set<std::string> names, parts;
    for (const std::string& file : Content::Get().List("templates", ".yaml")) names.insert(WithoutSuffix(file));
    for (const char* folder : {"templates", "screens", "scenes"}) {
        for (const std::string& file : Content::Get().List(folder, ".yaml"))
            CollectInstanced(Content::Get().Yaml(file), parts);
    }
    // If template A is built from B, B is dropped here and A stays, unless something else is built
    // from A.
    std::erase_if(names, [&](const std::string& name) { return parts.contains(name); });
    return names;
}

// Expects one template for each member of the id's enum: a count of 0 is a missing template and 2
// a duplicate. A template whose id is not in the enum goes unnoticed. The pools are asked for by
// type, so the game must be launched first.
template <class Pool, class Id>
void ExpectEveryIdIn() {
    const auto& templates = PoolManager::GetPool<Pool>().list_templateObj;
    for (const auto& [name, id] : detail::EnumMembers<Id>()) {
        EXPECT_EQ(std::ranges::count(templates, id, &PoolModelData_BasePool::Id), 1) << name;
    }
}

using ContentRules = GameTest;

TEST_F(ContentRules, EveryTemplateLoadsAndHasWhatItsClassesRelyOn) {
    Launch();
    for (const SceneObject* root : World::Current().Roots()) {
        root->ForEachInChildren<Component>(CheckComponent, Search::IncludeInactive);
    }
    for (const std::string& name : WholeTemplates()) {
        try {
            // The copy is made inactive, which is why the search below has to include inactive
            // objects.
            SceneObject& copy = LoadAsset<ObjectTemplate>(name)->Instantiate({.active = false});
            copy.ForEachInChildren<Component>(CheckComponent, Search::IncludeInactive);
            // Each copy goes before the next is made, so they do not pile up in the world.
            copy.DestroyNow();
        } catch (const ContentError& mistake) {
            // Catching inside the loop turns a template that cannot be loaded into one failure,
            // and the rest are still checked.
            ADD_FAILURE() << mistake.what();
        }
    }
    ExpectEveryIdIn<EffectsPool, Effect_PoolItemType>();
    // The doors ask for their arrows by number, so the arrows must wear the doors' colours.
    for (const auto& [id, colour] : std::map<int, std::string>{{21, "blue"}, {22, "green"}, {24, "gold"}}) {
        const auto& arrows = PoolManager::GetPool<UIPool>().list_templateObj;
        const auto arrow = std::ranges::find(arrows, id, &PoolModelData_BasePool::Id);
        // An assertion, not an expectation, because the next line dereferences `arrow`; a missing
        // arrow ends the test here.
        ASSERT_NE(arrow, arrows.end()) << id;
        SceneObject& copy = arrow->pre_obj->Instantiate({.active = false});
        const auto images = copy.GetAllInChildren<Image>(Search::IncludeInactive);
        const Asset<Sprite> wanted = LoadAsset<Sprite>("ui/pointer_" + colour);
        // One matching image anywhere in the arrow is enough: 21 needs "ui/pointer_blue" on some
        // image, whatever the others show.
        EXPECT_TRUE(std::ranges::any_of(images, [&](const auto& image) { return image->sprite == wanted; })) << id;
        copy.DestroyNow();
    }
    ExpectEveryIdIn<BulletPool, Bullet_PoolItemType>();
    ExpectEveryIdIn<UIPool, UI_PoolItemType>();
}

TEST_F(ContentRules, EveryDrawingShowsSomethingAndEveryCharacterHasAGlyph) {
    Launch("Title");
    const Content& content = Content::Get();
    for (const std::string& file : content.List("art", ".svg")) {
        // Drawn at 48 by 48, a picture passes with a single pixel that is not fully transparent,
        // so this catches blank drawings and not wrong ones.
        const Bitmap picture = Sprite(content.Read(file)).Rasterise(48, 48);
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](const Pixel& pixel) { return pixel.a > 0; })) << file;
    }
    for (const char* suffix : {".yaml", ".csv"}) {
        for (const std::string& file : content.List("", suffix)) {
            // The raw text is scanned, not the decoded values, so a character in a YAML comment
            // needs a glyph as well.
            for (const char32_t code : DecodeUtf8(content.Read(file))) {
                // Codes up to '~', line breaks included, pass without asking the font. Beyond that
                // each needs a glyph: 'é' is U+00E9, above U+007E, so it is looked up.
                EXPECT_TRUE(code <= U'~' || Font::Get().Has(code)) << file << ": " << EncodeUtf8({&code, 1});
            }
        }
    }
}

}  // namespace
}  // namespace Quorvan

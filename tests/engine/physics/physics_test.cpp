/*
 * Drives the physics through scene objects and checks what their components hear, how bodies move
 * and what queries find. The fixture's helpers make blocks, trigger sensors and crates from YAML,
 * and Steps advances the world. A Listener on an object writes down its contacts and overlaps in
 * the order they arrive; a test changes something, steps and compares what Take returns. Because
 * Take also empties the record, each comparison covers what happened since the one before. Hooks
 * on the Listener let tests destroy, move or reparent objects from inside a callback.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include <functional>

#include "engine/physics/area_force.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

/// Writes down what its object hears, such as "begin Floor 0,1", "enter Bat" and "leave Bat".
class Listener : public Component {
public:
    int stays = 0;
    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onLeave;
    std::function<void(const Contact&)> onBegin;

    Lines Take() { return std::exchange(heard, {}); }

private:
    void OnContactBegin(const Contact& contact) override {
        const Vec2 normal = contact.normal + 0.f;  // Turns -0 into 0.
        // Written down before the hook runs, so that whatever the hook sets off, such as an end,
        // is listed after it.
        heard.push_back(fmt::format("begin {} {},{}", contact.other.Object().name, normal.x, normal.y));
        if (onBegin) onBegin(contact);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override { heard.push_back("end " + contact.other.Object().name); }
    void OnOverlapBegin(Collider& other) override {
        heard.push_back("enter " + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnOverlapEnd(Collider& other) override {
        heard.push_back("leave " + other.Object().name);
        if (onLeave) onLeave(other);
    }

    Lines heard;
};

class PhysicsTest : public EngineTest {
protected:
    // `more` holds further YAML keys for the object, such as "rotation: 180".
    SceneObject& Block(std::string_view name, Vec2 at, Vec2 size, std::string_view more = "") {
        return Make(
            fmt::format("{{name: {}, layer: SceneGoBoder, position: [{}, {}], BoxCollider: {{size: [{}, {}]}}, {}}}",
                        name, at.x, at.y, size.x, size.y, more));
    }
    // Has a trigger but no body, so moving it is left to its transform.
    SceneObject& Sensor(std::string_view name, std::string_view layer, Vec2 at, float radius = 0.5f) {
        return Make(
            fmt::format("{{name: {}, layer: {}, position: [{}, {}], CircleCollider: {{radius: {}, isTrigger: true}}}}",
                        name, layer, at.x, at.y, radius));
    }
    // Without friction or rotation, sliding along a surface neither slows the crate nor tips it.
    RigidBody& Crate(Vec2 at) {
        SceneObject& crate = Make(
            "{name: Crate, layer: Player, RigidBody: {freezeRotation: true}, BoxCollider: {material: {friction: 0}}}");
        crate.SetPosition2D(at);
        return crate.Require<RigidBody>();
    }
    void Steps(int count = 1) {
        // One such frame makes one physics step, which the count of 2 * 200 stays below relies on.
        for (int i = 0; i < count; ++i) TheWorld().RunFrame(0.02f);
    }
};

TEST_F(PhysicsTest, BoxSlidesDownStackedBlocksAsOneWallAndLandsOnAPlatformTurnedOver) {
    for (int i = 0; i < 20; ++i) Block("Wall", {1, i + 0.5f}, {1, 1});
    Block("Platform", {-1, -0.5f}, {4, 1}, "rotation: 180");
    RigidBody& crate = Crate({-0.2f, 18});
    Listener& listener = crate.Object().Add<Listener>();

    for (int step = 0; step < 150; ++step) {
        const float fallSpeed = crate.Velocity().y;
        // Presses the crate against the wall again while leaving its fall to gravity.
        crate.SetVelocity({10, fallSpeed});
        Steps();
        // Down to this height the fall must speed up with each step; a corner caught on a seam
        // between blocks would slow it. Resting height is 0.5, so the landing is left out.
        if (crate.Object().Position().y > 1) {
            ASSERT_LT(crate.Velocity().y, fallSpeed) << "snagged at step " << step;
        }
    }
    // Normals point from the other object towards the crate: the wall stands to its right, hence
    // -1,0. Though the crate passes many blocks, the wall begins once.
    EXPECT_EQ(listener.Take(), (Lines{"begin Wall -1,0", "begin Platform 0,1"}));
    EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.03f);

    listener.stays = 0;
    Steps(200);
    EXPECT_EQ(listener.stays, 2 * 200) << "a resting body keeps reporting";
}

TEST_F(PhysicsTest, SlidingAlongACeilingOfBlocksIsOneContactUntilItsEnd) {
    for (int i = 0; i < 10; ++i) Block("Ceiling", {i, 1.1f}, {1, 1});
    RigidBody& crate = Crate({0, 0});
    Listener& listener = crate.Object().Add<Listener>();
    // Negative gravity lifts the crate and holds it against the ceiling.
    crate.gravityScale = -3;
    crate.SetVelocity({8, 0});
    // 1.4 s at speed 8 carry it 11.2 units, past the last block, which ends at 9.5.
    Steps(70);
    EXPECT_EQ(listener.Take(), (Lines{"begin Ceiling 0,-1", "end Ceiling"}));
    EXPECT_NEAR(crate.Velocity().x, 8, 0.01f);
}

TEST_F(PhysicsTest, ContactSurvivesMirroringAndRidesWithAParentButNotAFreeze) {
    SceneObject& platform = Block("Platform", {0, -0.5f}, {4, 1}, "RigidBody: {type: Kinematic}");
    RigidBody& crate = Crate({0, 0.6f});
    SceneObject& object = crate.Object();
    // Off centre, so that mirroring the object really moves its collider, from 0.2 to -0.2, and
    // the contact has to survive that.
    object.Require<Collider>().offset = {0.2f, 0};
    Listener& listener = object.Add<Listener>();
    Steps(20);
    ASSERT_EQ(listener.Take(), Lines{"begin Platform 0,1"});

    object.SetEuler({0, 180, 0});
    Steps();
    object.SetLocalScale({-1, 1, 1});
    object.SetParent(&platform);
    // 50 moves of 0.1 add up to the 5 units that the crate, now a child, must have ridden along.
    for (int step = 0; step < 50; ++step) {
        platform.Move({0.1f, -0.1f, 0});
        Steps();
    }
    EXPECT_EQ(listener.Take(), Lines{});
    EXPECT_NEAR(object.Position().x, 5, 0.01f);
    EXPECT_NEAR(object.Euler().y, 180, 0.01f);

    crate.SetType(BodyType::Static);
    // A static body must not move by this velocity, nor keep it for when it is dynamic again: x is
    // still 5 at the end.
    crate.SetVelocity({9, 9});
    Steps(5);
    crate.SetType(BodyType::Dynamic);
    Steps(5);
    EXPECT_EQ(listener.Take(), (Lines{"end Platform", "begin Platform 0,1"}));
    EXPECT_NEAR(object.Position().x, 5, 0.01f);
}

TEST_F(PhysicsTest, ThingsMovedOnlyByTransformOverlapAsTheLayersAllow) {
    SceneObject& root = Make(R"(
        name: Ring
        layer: PlayerSensor
        RigidBody: {type: Kinematic}
        children: [{name: Blade, position: [3, 0], BoxCollider: {isTrigger: true}}])");
    SceneObject& blade = *root.Child("Blade");
    // Sits on the root that has the body, and still hears what the child's collider touches.
    Listener& ring = root.Add<Listener>();
    Listener& bat = Sensor("Bat", "Enemy", {0, 3}).Add<Listener>();
    Sensor("Shell", "EnemyBullet", {0, 3});

    // The changes build on one another, so their order matters. Shell shares Bat's place in each
    // of them and must not be heard, because its layer does not meet the ring's.
    const std::pair<std::function<void()>, Lines> changes[] = {
        {[] {}, {}},
        {[&] {
             // A quarter turn swings the blade from (3, 0) to (0, 3), where Bat is.
             root.SetEuler({0, 0, 90});
         },
         {"enter Bat"}},
        {[&] {
             // Flips the blade's own shape across the axis it lies on, which leaves it where it
             // was.
             root.SetLocalScale({1, -1, 1});
         },
         {}},
        {[&] {
             blade.SetLocalScale({0, 0, 0});
         },
         {"leave Bat"}},
        {[&] {
             // A z scale of 0 must not matter, since the shape is flat.
             blade.SetLocalScale({1, 1, 0});
         },
         {"enter Bat"}},
        {[&] {
             root.Move({2, 0, 0});
         },
         {"leave Bat"}},
        {[&] {
             // With the root turned, the blade's height lies along the world's x, so 4 units
             // around x = 2 reach back to Bat at 0.
             blade.Require<BoxCollider>().size = {1, 4};
         },
         {"enter Bat"}},
        {[&] { blade.layer = Layers::Number("Trap"); }, {"leave Bat"}},
    };
    for (const auto& [change, expected] : changes) {
        change();
        Steps(2);
        EXPECT_EQ(ring.Take(), expected);
        EXPECT_EQ(bat.Take().size(), expected.size());
    }
}

TEST_F(PhysicsTest, DisablingAndDestroyingEndTouchesAtOnceAndEnablingBeginsThemAgain) {
    Listener& ring = Sensor("Ring", "PlayerSensor", {0, 0}).Add<Listener>();
    SceneObject& bat = Sensor("Bat", "Enemy", {0, 0});
    Steps();
    ring.Take();

    bat.Require<Collider>().SetEnabled(false);
    // No step in between: disabling must report the end at once, while enabling takes a step to
    // begin the touch again.
    EXPECT_EQ(ring.Take(), Lines{"leave Bat"});
    bat.Require<Collider>().SetEnabled(true);
    Steps();
    bat.SetActive(false);
    bat.SetActive(true);
    Steps();
    bat.Destroy();
    Steps();
    // In turn: the enabling, the switch to inactive, the step after it became active again, and
    // the destruction.
    EXPECT_EQ(ring.Take(), (Lines{"enter Bat", "leave Bat", "enter Bat", "leave Bat"}));

    SceneObject& floor = Block("Floor", {0, -1}, {4, 1});
    Listener& crate = Crate({0, 0}).Object().Add<Listener>();
    Steps(5);
    floor.DestroyNow();
    EXPECT_EQ(crate.Take(), (Lines{"begin Floor 0,1", "end Floor"}));
}

// The one that goes is older than some of what it touches and younger than the rest.
TEST_F(PhysicsTest, WhatGoesEndsAllItsTouchesInTheOrderTheyBegan) {
    Sensor("Older", "PlayerSensor", {0, 0});
    Listener& bat = Sensor("Bat", "Enemy", {0, 0}).Add<Listener>();
    Sensor("Younger", "PlayerSensor", {0, 0});
    Sensor("Youngest", "PlayerSensor", {0, 0});
    Sensor("Apart", "PlayerSensor", {5, 0});
    Steps();
    EXPECT_EQ(bat.Take(), (Lines{"enter Older", "enter Younger", "enter Youngest"}));

    bat.Object().SetActive(false);
    EXPECT_EQ(bat.Take(), (Lines{"leave Older", "leave Younger", "leave Youngest"}));
    bat.Object().SetActive(true);
    Steps();
    EXPECT_EQ(bat.Take(), (Lines{"enter Older", "enter Younger", "enter Youngest"}));
}

TEST_F(PhysicsTest, CallbacksMayDestroyAndReparentWhatTheyTouch) {
    SceneObject& gun = Make("{name: Gun}");
    SceneObject& bullet = Sensor("Bullet", "PlayerBullet", {0, 0});
    const Handle<SceneObject> bat = &Sensor("Bat", "Enemy", {0, 0});
    Listener& crow = Sensor("Crow", "Enemy", {5, 0}).Add<Listener>();
    Listener& listener = bullet.Add<Listener>();
    listener.onEnter = [&](Collider& other) {
        // Crow comes here too, later, and must be left alone; by then bat is empty and equals no
        // object.
        if (&other.Object() != bat.Get()) return;
        bat->Destroy();
        bullet.SetParent(&gun);
    };
    listener.onLeave = [&](Collider&) { EXPECT_TRUE(bat) << "a handle empties only after the end callbacks"; };
    Steps();
    EXPECT_EQ(listener.Take(), (Lines{"enter Bat", "leave Bat"}));
    EXPECT_FALSE(bat);

    // The bullet is now the gun's child, so it is carried along to Crow at x = 5.
    gun.Move({5, 0, 0});
    Steps();
    EXPECT_EQ(listener.Take(), Lines{"enter Crow"});
    EXPECT_EQ(crow.Take(), Lines{"enter Bullet"});

    Block("Floor", {0, -11}, {4, 1});
    RigidBody& crate = Crate({0, -10});
    Listener& landing = crate.Object().Add<Listener>();
    // Destroys the floor in the middle of the contact's own callback, so its end has to arrive
    // while the begin is still being handled.
    landing.onBegin = [&](const Contact& contact) {
        contact.other.Object().DestroyNow();
        crate.Object().SetParent(&gun);
    };
    Steps(5);
    EXPECT_EQ(landing.Take(), (Lines{"begin Floor 0,1", "end Floor"}));
    EXPECT_LT(crate.Velocity().y, -0.5f) << "nothing holds it up any more";
    EXPECT_EQ(crate.Object().Parent(), &gun);
    EXPECT_FALSE(TheWorld().FindObject("Floor"));
}

TEST_F(PhysicsTest, WhatGoesInactiveInACallbackBeginsNothingMoreInThatStep) {
    Listener& first = Sensor("First", "Enemy", {0, 0}).Add<Listener>();
    SceneObject& bullet = Sensor("Bullet", "PlayerBullet", {0, 0});
    // First and Second both overlap the bullet in the same step. Once First's callback has taken
    // the bullet away, Second must hear nothing.
    Listener& second = Sensor("Second", "Enemy", {0, 0}).Add<Listener>();
    Listener& listener = bullet.Add<Listener>();
    listener.onEnter = [&](Collider&) {  // As a pool does when the bullet is fired again at once.
        bullet.SetActive(false);
        bullet.SetPosition({50, 0, 0});
        bullet.SetActive(true);
    };
    Steps(2);
    EXPECT_EQ(listener.Take(), (Lines{"enter First", "leave First"}));
    EXPECT_EQ(first.Take(), (Lines{"enter Bullet", "leave Bullet"}));
    EXPECT_EQ(second.Take(), Lines{});
}

TEST_F(PhysicsTest, QueriesSeeTriggersWhereTheyStandNow) {
    const LayerMask terrain = LayerMask::Named("SceneGoBoder");
    const LayerMask enemies = LayerMask::Named("Enemy");
    Block("Floor", {0, -0.5f}, {20, 1}, "rotation: 180");
    Block("Wall", {1.015f, 2}, {1, 4});
    SceneObject& far = Sensor("Far", "Enemy", {90, 90});
    SceneObject& near = Sensor("Near", "Enemy", {-3, 2});
    // Moved without a step afterwards, so the queries below must look at the transform as it is
    // now.
    far.SetPosition({-6, 2, 0});

    // The direction's length does not stretch the ray: along (0, -5) it goes 3 units and meets the
    // floor after 2.
    const CastHit ground = Physics::RayCast({0, 2}, {0, -5}, 3, terrain);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground.normal, Vec2(0, 1));
    EXPECT_NEAR(ground.distance, 2, 1e-3f);
    EXPECT_FALSE(Physics::RayCast({0, 2}, {0, -1}, 1.9f, terrain));
    // Without a direction there is nothing to hit.
    EXPECT_FALSE(Physics::RayCast({0, 2}, {0, 0}, 5, terrain));

    // The box's bottom is at 0.05, so a cast of 0.1 reaches the floor. Its right side at 0.5 stays
    // clear of the wall, which begins at 0.515.
    const CastHit landing = Physics::BoxCast({0, 0.55f}, {1, 1}, {0, -1}, 0.1f, terrain);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing.collider->Object().name, "Floor") << "the wall beside it is not in the way";
    EXPECT_NEAR(landing.point.y, 0, 1e-3f);
    EXPECT_FALSE(Physics::BoxCast({0, 0.7f}, {1, 1}, {0, -1}, 0.1f, terrain));

    const std::vector<CastHit> crossed = Physics::LineCastAll({0, 2}, {-9, 2}, enemies);
    ASSERT_EQ(crossed.size(), 2u);
    EXPECT_EQ(&crossed[0].collider->Object(), &near);
    // Hits come in order along the line, and the point is where it enters: Far's centre at -6 plus
    // its radius of 0.5.
    EXPECT_NEAR(crossed[1].point.x, -5.5f, 1e-3f);
    // Far's edge is 2.5 away from the centre, between the two radii.
    EXPECT_EQ(Physics::OverlapCircle({-3, 2}, 2.4f, enemies).size(), 1u);
    EXPECT_EQ(&Physics::OverlapCircle({-3, 2}, 2.6f, enemies).at(1)->Object(), &far);
}

TEST_F(PhysicsTest, AConcavePolygonKeepsItsHollow) {
    const Collider& cup = Make(R"(
        layer: PlayerSensor
        scale: [-1, 1]
        PolygonCollider: {isTrigger: true, points: [[0, 0], [0, 4], [1, 4], [1, 1], [4, 1], [4, 4], [5, 4], [5, 0], [2, 0]]})")
                              .Require<Collider>();
    // Mirrored, the hollow runs from x = -4 to -1 above y = 1, so a circle from -3 to -2 touches
    // neither arm.
    SceneObject& bat = Sensor("Bat", "Enemy", {-2.5f, 3});
    EXPECT_FALSE(cup.IsTouching(bat.Require<Collider>()));
    EXPECT_NEAR(glm::distance(cup.ClosestPoint({-2, 3}), {-1, 3}), 0, 1e-3f);
    // A point inside the shape is its own closest point.
    EXPECT_EQ(cup.ClosestPoint({-3, 0.5f}), Vec2(-3, 0.5f));
    // At -3.7 the circle reaches to -4.2, into the arm.
    bat.Move({-1.2f, 0, 0});
    EXPECT_TRUE(cup.IsTouching(bat.Require<Collider>()));
}

TEST_F(PhysicsTest, BouncinessAboveOneAndAreaForcesAddSpeed) {
    // No friction and a bounciness of 3, which turns an impact at 4 into a rebound at 12.
    Block("Spring", {0, -1}, {4, 1}).Require<Collider>().material = std::make_shared<PhysicsMaterial>(0.f, 3.f);
    RigidBody& bounced = Crate({0, 0.5f});
    RigidBody& blown = Crate({20, 0});
    bounced.gravityScale = blown.gravityScale = 0;
    bounced.SetVelocity({0, -4});
    // Force 10 on mass 2 accelerates by 5, and 50 steps of 0.02 s make one second, hence the speed
    // of 5. The last 10 steps, with the force disabled, must add nothing.
    blown.mass = 2;
    // The turn by -90 makes the area push along +x.
    SceneObject& wind = Make(
        "{layer: Trap, position: [20, 0], rotation: -90, BoxCollider: {size: 20, isTrigger: true}, AreaForce: "
        "{magnitude: 10}}");
    Steps(50);
    wind.Require<AreaForce>().SetEnabled(false);
    Steps(10);
    EXPECT_NEAR(bounced.Velocity().y, 12, 0.1f);
    EXPECT_NEAR(blown.Velocity().x, 5, 0.11f);
    EXPECT_NEAR(blown.Velocity().y, 0, 1e-3f);
}

TEST_F(PhysicsTest, BodiesAreDrawnMovingEvenlyThoughStepsAndFramesDiffer) {
    RigidBody& crate = Crate({0, 0});
    crate.gravityScale = 0;
    crate.SetVelocity({6, 0});
    // What is drawn is the position plus an offset, and it is this sum that has to advance by 6 *
    // kFrame in each frame.
    const auto drawnX = [&] { return crate.Object().Position().x + crate.Object().TotalDrawOffset().x; };
    Step(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = drawnX();
        Step();
        EXPECT_NEAR(drawnX() - before, 6 * kFrame, 1e-3f);
    }
}

}  // namespace

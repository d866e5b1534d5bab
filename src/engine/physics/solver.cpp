/*
 * Mirrors the scene into a Box2D world, runs it for one step and writes the outcome back. Bodies
 * are copied in before colliders, since a collider looks up the copy of the body that carries it;
 * copies that were not renewed are then dropped, and masses are set once the fixtures are final.
 * While the world steps, Box2D calls ShouldCollide and PreSolve, which find their colliders
 * through the id stored in each fixture. PreSolve gathers `contacts`, which Step hands over and
 * leaves empty.
 */
#include "engine/physics/solver.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <utility>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// How far beyond a face to look for a neighbour. Blocks closer than this form one surface.
constexpr float kSeamProbe = 0.03f;

bool IsDynamic(const RigidBody* body) {
    return body && body->type == BodyType::Dynamic;
}

PhysicsMaterial MaterialOf(const Collider& collider) {
    return collider.material ? *collider.material : PhysicsMaterial();
}

// Box2D works the mass out again from density whenever fixtures are made or destroyed, so this
// must follow those changes. Inertia scales along: a body of mass 2 that should have 6 gets three
// times its inertia. Without fixtures the mass is 0, and the division is skipped.
void SetMass(b2Body& body, float mass) {
    if (body.GetMass() == mass) return;
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

Solver::Solver(const ColliderIndex& index) : index(index), world(ToBox2D(Physics::kGravity)) {
    world.SetAllowSleeping(false);  // A resting body goes on reporting its contacts.
    world.SetContactFilter(this);
    world.SetContactListener(this);
}

std::vector<Touch> Solver::Step(const std::vector<RigidBody*>& bodies) {
    for (RigidBody* body : bodies) {
        if (IsDynamic(body)) CopyIn(*body);
    }
    for (const ColliderState* state : index.All()) {
        if (!state->collider.isTrigger) CopyIn(*state);
    }
    DropUnwanted();
    for (auto& [id, mover] : movers) SetMass(*mover.body, mover.source->mass);

    world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (auto& [id, mover] : movers) CopyOut(mover);
    return std::exchange(contacts, {});
}

// The copy's angle is only ever what the solver has turned it by: turns and mirrorings of the object go into its
// shapes.
void Solver::CopyIn(RigidBody& source) {
    Mover& mover = movers[source.id];
    const Vec2 position = source.Object().Position2D();
    if (!mover.body) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = ToBox2D(position);
        mover = {.source = &source, .body = world.CreateBody(&definition), .position = position};
    }
    b2Body& body = *mover.body;
    if (position != mover.position) body.SetTransform(ToBox2D(position), body.GetAngle());
    mover.position = position;
    mover.angle = body.GetAngle();
    mover.isWanted = true;

    body.SetFixedRotation(source.freezeRotation);
    body.SetGravityScale(source.gravityScale);
    body.SetLinearDamping(source.drag);
    body.SetLinearVelocity(ToBox2D(source.velocity));
    body.SetAngularVelocity(source.freezeRotation ? 0 : source.angularVelocity * kRadiansPerDegree);
    body.ApplyForceToCenter(ToBox2D(source.force), true);
}

void Solver::CopyIn(const ColliderState& source) {
    Solid& solid = solids[source.id];
    solid.source = &source;
    solid.isWanted = true;

    // `at` throws when the collider's dynamic body was not among those given to Step.
    b2Body* carrier = IsDynamic(source.body) ? movers.at(source.body->id).body : nullptr;
    // A new layer counts as a new attachment, because Box2D keeps its answer for a known pair and
    // asks the filter again for new fixtures.
    const bool isAttached =
        solid.body && solid.layer == source.layer && (carrier ? solid.body == carrier : solid.isObstacle);
    if (isAttached && solid.shapeVersion == source.ShapeVersion()) return;
    if (!isAttached) {
        Detach(solid);
        const b2BodyDef obstacle;
        solid.body = carrier ? carrier : world.CreateBody(&obstacle);
        solid.isObstacle = !carrier;
        solid.layer = source.layer;
    }
    solid.shapeVersion = source.ShapeVersion();
    // Comes before RelativeTo reads the transform. A plain move of the object then leaves the
    // relative shape as it was, and the fixtures can stay.
    if (solid.isObstacle) solid.body->SetTransform(ToBox2D(source.collider.Object().Position2D()), 0);

    Shape shape = source.LastShape().RelativeTo(solid.body->GetTransform());
    // A collider that rides on its body changes in the world but not as the body sees it, so its
    // fixtures and their contacts live on. `solid.shape` stays the one they were built from, so
    // small differences cannot add up unnoticed.
    if (isAttached && shape.NearlyEquals(solid.shape)) return;
    ClearFixtures(solid);
    solid.shape = std::move(shape);
    for (int i = 0; i < solid.shape.PieceCount(); ++i) {
        b2FixtureDef definition;
        definition.shape = &solid.shape.Piece(i);
        definition.density = 1;
        definition.userData.pointer = source.id;
        solid.fixtures.push_back(solid.body->CreateFixture(&definition));
    }
}

void Solver::CopyOut(Mover& mover) {
    RigidBody& source = *mover.source;
    SceneObject& object = source.Object();
    const b2Body& body = *mover.body;

    source.velocity = ToVec2(body.GetLinearVelocity());
    source.angularVelocity = body.GetAngularVelocity() * kDegreesPerRadian;
    source.lastMove = ToVec2(body.GetPosition()) - mover.position;
    object.SetPosition2D(ToVec2(body.GetPosition()));
    // Only this step's turn is added: from 0.10 to 0.15 radians the object turns by about 2.9
    // degrees, on top of whatever rotation it has.
    if (const float turn = body.GetAngle() - mover.angle; turn != 0) {
        object.SetRotation(RotationAbout({0, 0, 1}, turn * kDegreesPerRadian) * object.Rotation());
    }
    // Read back from the object, because the next CopyIn compares against exactly what the object
    // returns. `lastMove` needs the old value, so this comes last.
    mover.position = object.Position2D();
}

void Solver::ClearFixtures(Solid& solid) {
    for (b2Fixture* fixture : solid.fixtures) solid.body->DestroyFixture(fixture);
    solid.fixtures.clear();
}

void Solver::Detach(Solid& solid) {
    ClearFixtures(solid);
    if (solid.isObstacle) world.DestroyBody(solid.body);
}

// Each CopyIn marks its entry; this clears the marks for the next step and removes what had none.
// Solids go first, since detaching one destroys fixtures on a mover's body, which must still
// exist.
void Solver::DropUnwanted() {
    for (auto solid = solids.begin(); solid != solids.end();) {
        const bool isWanted = std::exchange(solid->second.isWanted, false);
        if (!isWanted) Detach(solid->second);
        solid = isWanted ? std::next(solid) : solids.erase(solid);
    }
    for (auto mover = movers.begin(); mover != movers.end();) {
        const bool isWanted = std::exchange(mover->second.isWanted, false);
        if (!isWanted) world.DestroyBody(mover->second.body);
        mover = isWanted ? std::next(mover) : movers.erase(mover);
    }
}

const Solver::Solid& Solver::SolidOf(b2Fixture& fixture) const {
    return solids.at(fixture.GetUserData().pointer);
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return index.Meet(SolidOf(*a).layer, SolidOf(*b).layer);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const std::span points(manifold.points, contact->GetManifold()->pointCount);

    const Solid* first = &SolidOf(*contact->GetFixtureB());
    const Solid* second = &SolidOf(*contact->GetFixtureA());
    Vec2 normal = SnappedToAxis(ToVec2(manifold.normal));
    // Box2D's normal points from A to B, hence B starts as the first. An obstacle must come
    // second, and of two movers the lower id comes first: 7 and 4 give the key {4, 7} whichever
    // way round Box2D holds them.
    if (first->isObstacle || (!second->isObstacle && second->source->id < first->source->id)) {
        std::swap(first, second);
        normal = -normal;
    }

    const auto isCovered = [&](b2Vec2 point) { return IsCovered(*second, ToVec2(point), normal, first->layer); };
    // One point on an open part of the face keeps the whole contact. Box2D enables contacts again
    // at each update, so this is decided anew every time.
    if (second->isObstacle && std::ranges::all_of(points, isCovered)) {
        contact->SetEnabled(false);
        return;
    }

    const PhysicsMaterial a = MaterialOf(first->source->collider);
    const PhysicsMaterial b = MaterialOf(second->source->collider);
    contact->SetFriction(b2MixFriction(a.friction, b.friction));
    contact->SetRestitution(b2MixRestitution(a.bounciness, b.bounciness));

    Touch touch = Touch::Between(*first->source, *second->source);
    // Shapes of several pieces can have several contacts between the same two colliders. All are
    // solved, but only the first is reported.
    if (std::ranges::count(contacts, touch.key, &Touch::key) > 0) return;
    touch.isContact = true;
    touch.isOnBlock = !second->source->body;
    touch.point = ToVec2(points.front() + points.back()) / 2.f;
    touch.normal = normal;
    contacts.push_back(touch);
}

// A face that lies against another obstacle is a joint inside the surface, and nothing can really have hit it.
bool Solver::IsCovered(const Solid& obstacle, Vec2 point, Vec2 normal, int moverLayer) const {
    const Shape& shape = obstacle.source->LastShape();
    const Vec2 along(-normal.y, normal.x);
    const auto [start, end] = shape.Extent(along);
    // Keeps the probe off the face's ends, where a contact at a corner would miss the neighbour.
    // On a face shorter than two probes the limits cross and the start wins; `std::clamp` would be
    // undefined there.
    const float onFace = std::max(start + kSeamProbe, std::min(glm::dot(point, along), end - kSeamProbe));
    // Just outside the face. For a block with x from 1 to 2 and y from 0 to 1, hit at (1, 1) with
    // normal (-1, 0), the probe is (0.97, 0.97), inside a neighbour that fills x from 0 to 1.
    const Vec2 probe = along * onFace + normal * (shape.Extent(normal).second + kSeamProbe);

    return std::ranges::any_of(index.Near({probe, probe}, index.MetBy(moverLayer)), [&](const ColliderState* other) {
        return !other->collider.isTrigger && !IsDynamic(other->body) && other->LastShape().Contains(probe);
    });
}

}  // namespace engine

/*
 * Compares the touches of a step with the lasting ones and tells both sides what began, goes on or
 * ended. Update sorts the found touches, which the binary searches rely on, lets JoinFaces thin
 * them out, then ends what is gone before it continues the rest. Callbacks can end touches in the
 * middle of this, so keys are collected before any call and entries are looked up again. `lasting`
 * and `bySecond` change together, through Entry and End.
 */
#include "engine/physics/touches.h"

#include <utility>

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kSameDirection = 0.999f;
constexpr float kFlushTolerance = 0.05f;

/// False once either collider has been off, however briefly, since the touch was found.
bool IsCurrent(const Touch& touch) {
    const auto isAsFound = [](const Collider* collider, std::uint64_t id) {
        return collider && ColliderState::Of(*collider).id == id;
    };
    return isAsFound(touch.colliders[0], touch.key.first) && isAsFound(touch.colliders[1], touch.key.second);
}

// Compares height along the normal, not distance along the face. With normal (0, 1), points (1,
// 2.00) and (4, 2.02) share a face; at 2.10 the second would be on a step of its own.
bool AreOnOneFace(const Touch& a, const Touch& b) {
    if (!a.isOnBlock || !b.isOnBlock || a.key.first != b.key.first) return false;
    const SceneObject& blockA = a.colliders[1]->Object();
    const SceneObject& blockB = b.colliders[1]->Object();
    return glm::dot(a.normal, b.normal) > kSameDirection &&
           std::abs(glm::dot(a.point - b.point, a.normal)) < kFlushTolerance && blockA.layer == blockB.layer &&
           blockA.tag == blockB.tag;
}

bool Holds(const std::vector<Touch>& sorted, Touch::Key key) {
    return std::ranges::binary_search(sorted, key, {}, &Touch::key);
}

}  // namespace

void Touches::Update(std::vector<Touch> found) {
    std::ranges::sort(found, {}, &Touch::key);
    JoinFaces(found);

    std::vector<Touch::Key> ended;
    for (const auto& [key, entry] : lasting) {
        const auto now = std::ranges::lower_bound(found, key, {}, &Touch::key);
        // An overlap that has become a contact, or the reverse, ends here and begins again as the
        // other kind.
        if (now == found.end() || now->key != key || now->isContact != entry.touch.isContact) ended.push_back(key);
    }
    for (const Touch::Key& key : ended) End(key);
    for (const Touch& touch : found) Continue(touch);
}

// One contact stands for each face. When its block is left behind, the slider's side passes to the next block.
void Touches::JoinFaces(std::vector<Touch>& found) {
    // Runs backwards so that erasing leaves the indices still to come valid, and so that the
    // lowest key of several new touches on a face remains.
    for (std::size_t i = found.size(); i-- > 0;) {
        const Touch& touch = found[i];
        if (!touch.isOnBlock || lasting.contains(touch.key)) continue;
        if (std::ranges::any_of(found,
                                [&](const Touch& other) { return &other != &touch && AreOnOneFace(touch, other); })) {
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const auto left = std::ranges::find_if(lasting, [&](const auto& entry) {
            return AreOnOneFace(touch, entry.second.touch) && !Holds(found, entry.first);
        });
        // Say collider 1 slides from block 5 to block 6. While both are found, {1, 6} is dropped;
        // once {1, 5} is missing, {1, 6} takes over its first side. The slider then hears a stay,
        // block 5 an end and block 6 a begin.
        if (left != lasting.end()) Entry(touch.key) = {touch, {std::exchange(left->second.sides[0], {}), {}}};
    }
}

// Any callback may end this touch, so it is looked up afresh for each side.
void Touches::Continue(const Touch& touch) {
    for (std::size_t side = 0; side < 2 && IsCurrent(touch); ++side) {
        Lasting& entry = Entry(touch.key);
        entry.touch = touch;
        Side& listener = entry.sides[side];
        // Marked before the call, so that a callback that ends this touch still brings this side
        // its end.
        if (!std::exchange(listener.hasBegun, true)) {
            const Collider& own = *touch.colliders[side];
            const RigidBody* body = own.Body();
            if (body && &body->Object() != &own.Object()) listener.bodyObject = &body->Object();
            Tell(Phase::Begin, touch, side, listener.bodyObject);
        } else if (touch.isContact) {
            Tell(Phase::Stay, touch, side, listener.bodyObject);
        } else if (entry.sides[1].hasBegun) {
            // Overlaps have no stay, so nothing is left to tell once both sides have begun.
            return;
        }
    }
}

// In the order of the keys, as everywhere else.
void Touches::EndAllOf(std::uint64_t id) {
    std::vector<Touch::Key> ended;
    const auto first = lasting.lower_bound({id, 0});
    for (auto entry = first; entry != lasting.end() && entry->first.first == id; ++entry) ended.push_back(entry->first);
    for (auto key = bySecond.lower_bound({id, 0}); key != bySecond.end() && key->first == id; ++key) {
        // Turned back into the order of `lasting`: for id 5, the entry {5, 2} stands for the key
        // {2, 5}.
        ended.emplace_back(key->second, key->first);
    }
    std::ranges::sort(ended);
    for (const Touch::Key& key : ended) End(key);
}

Touches::Lasting& Touches::Entry(Touch::Key key) {
    const auto [entry, isNew] = lasting.try_emplace(key);
    if (isNew) bySecond.emplace(key.second, key.first);
    return entry->second;
}

void Touches::End(Touch::Key key) {
    // Taken out before anyone is told, so a callback that ends the same touch again finds nothing
    // and no side hears two ends.
    const auto removed = lasting.extract(key);
    if (!removed) return;
    bySecond.erase({key.second, key.first});
    const auto& [touch, sides] = removed.mapped();
    for (std::size_t side = 0; side < 2; ++side) {
        if (sides[side].hasBegun) Tell(Phase::End, touch, side, sides[side].bodyObject);
    }
}

void Touches::Tell(Phase phase, const Touch& touch, std::size_t side, Handle<SceneObject> bodyObject) {
    Collider* own = touch.colliders[side];
    Collider* other = touch.colliders[1 - side];
    if (!own || !other) return;
    const Contact contact{*own, *other, touch.point, side == 0 ? touch.normal : -touch.normal};

    for (SceneObject* object : {&own->Object(), bodyObject.Get()}) {
        // Checked again before the second object, as the first one's callback may have turned a
        // collider off. Ends pass regardless, since a collider that is off can be their very
        // cause.
        if (!object || (phase != Phase::End && !IsCurrent(touch))) return;
        switch (phase) {
            case Phase::Begin:
                touch.isContact ? Hooks::ContactBegin(*object, contact) : Hooks::OverlapBegin(*object, *other);
                break;
            case Phase::Stay: Hooks::ContactStay(*object, contact); break;
            case Phase::End:
                touch.isContact ? Hooks::ContactEnd(*object, contact) : Hooks::OverlapEnd(*object, *other);
                break;
        }
    }
}

}  // namespace engine

#pragma once

// Private to the engine.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/physics/collider_state.h"

namespace engine {

/// A contact or an overlap that a step has found.
struct Touch {
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    Key key;                                    ///< The colliders' ids.
    std::array<Handle<Collider>, 2> colliders;  ///< In a contact the first is on a dynamic body.
    bool isContact = false;
    bool isOnBlock = false;  ///< A contact whose second collider has no body: a piece of the terrain.
    Vec2 point{0, 0};
    Vec2 normal{0, 0};  ///< Towards the first.

    static Touch Between(const ColliderState& first, const ColliderState& second) {
        return {.key = {first.id, second.id}, .colliders = {&first.collider, &second.collider}};
    }
};

/// Remembers what touches what, and turns the changes into callbacks: all ends first, then begins and stays in the
/// order of the colliders' ids. A side hears an end only after a begin.
///
/// Blocks of one tag and layer that form a straight face count as one collider for whatever slides along them.
class Touches {
public:
    void Update(std::vector<Touch> found);

    /// Ends at once everything that the collider with this id touches.
    void EndAllOf(std::uint64_t id);

private:
    struct Side {
        bool hasBegun = false;
        Handle<SceneObject> bodyObject;  ///< Set when the body is on another object than the collider.
    };
    struct Lasting {
        Touch touch;
        std::array<Side, 2> sides;
    };
    enum class Phase { Begin, Stay, End };

    void JoinFaces(std::vector<Touch>& found);
    void Continue(const Touch& touch);
    void End(Touch::Key key);
    static void Tell(Phase phase, const Touch& touch, std::size_t side, Handle<SceneObject> bodyObject);
    /// The entry of that touch, made when there is none.
    Lasting& Entry(Touch::Key key);

    std::map<Touch::Key, Lasting> lasting;
    /// The keys of `lasting` turned round, so that those of one collider are found without a pass over all of them.
    std::set<Touch::Key> bySecond;
};

}  // namespace engine

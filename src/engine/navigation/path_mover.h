#pragma once

#include "engine/navigation/path_search.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its object along a path on the world's grid, by its transform. It never leaves the path, so it never enters a
/// wall, and it neither turns nor falls. Searches are made on request and answer at once: no path is ever pending.
class PathMover : public Component {
public:
    bool canMove = true;
    float maxSpeed = 1;    ///< World units per second.
    float radius = 0.45f;  ///< The distance it keeps from walls; at most half a node counts.
    Vec3 destination{0};

    /// Replaces the path with one from where it stands to `destination`.
    void SearchPath();

    /// Follows `newPath`, whose end becomes the destination.
    void SetPath(Path newPath);
    void ClearPath();

    bool HasPath() const { return !path.empty(); }
    bool HasReachedEnd() const { return HasPath() && next == path.size(); }
    const Path& CurrentPath() const { return path; }

protected:
    /// One frame's travel. A subclass that replaces `OnFrame` calls it when it wants to move.
    void FollowPath();

private:
    void OnFrame() override;

    /// The speed for a frame of `seconds`, with `remaining` units to go.
    virtual float NextSpeed(float current, float remaining, float seconds) const = 0;
    float RemainingLength() const;

    Path path;
    std::size_t next = 0;
    float speed = 0;
    Vec2 position{0, 0};  ///< Where it last left the object.
};

/// A mover that gathers speed and eases into its destination.
class PathFollower : public PathMover {
public:
    float acceleration = 20;        ///< World units per second, per second.
    float slowdownDistance = 0.6f;  ///< It starts to brake this far from the end.

private:
    float NextSpeed(float current, float remaining, float seconds) const override;
};

/// A mover that goes from point to point at exactly `maxSpeed`.
class StraightPathMover : public PathMover {
    float NextSpeed(float, float, float) const override { return maxSpeed; }
};

}  // namespace engine

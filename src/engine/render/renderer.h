#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

class Batcher;

/// A component that shows. Each camera draws the running renderers on its layers by sorting order, and those of equal
/// order as they were made. A class that overrides `OnEnable` or `OnDisable` must call this one's.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    bool unlit = false;  ///< Lights pass it by, provided that it sorts above its camera's scenery.

    Renderer();

    /// The batcher's transform is this object's when it is called.
    virtual void Draw(Batcher& batcher) = 0;
    /// Asks a preparing batcher for every picture that it may show before long, at the sharpness it would be drawn
    /// with now. By default what `Draw` would draw.
    virtual void Prepare(Batcher& batcher) { Draw(batcher); }

    bool DrawsBefore(const Renderer& other) const {
        return sortingOrder != other.sortingOrder ? sortingOrder < other.sortingOrder : birth < other.birth;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t birth;
};

/// A renderer whose picture moves on by itself, once a frame, after everything else has moved.
class AnimatedRenderer : public Renderer {
public:
    bool realTime = false;  ///< Keeps moving while the game is stopped.

    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

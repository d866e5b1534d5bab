#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

class Batcher;

/// What an interface object inherits from those above it.
struct Surroundings {
    Color tint;
    Vec2 drawOffset{0, 0};     ///< In the world.
    std::optional<Rect> clip;  ///< In the world.
    int sortingOrder = 0;
    bool takesTouches = true;
};

/// The base of every component that a canvas draws, touches or asks about. It sits on an object with a `Widget`.
class Element : public Component {
public:
    Widget& GetWidget() const;

    /// Changes what this object and those under it inherit.
    virtual void Influence(Surroundings&) const {}
    /// The batcher's transform is the object's.
    virtual void Draw(Batcher&, Color /*tint*/) {}
    /// Asks a preparing batcher for every picture that it may show before long; a text also for these characters.
    /// By default what `Draw` would draw.
    virtual void Prepare(Batcher& batcher, std::u32string_view /*characters*/) { Draw(batcher, Color::White()); }
    /// Where it stops a finger, in the widget's own space.
    virtual std::optional<Rect> TouchArea() const { return std::nullopt; }

private:
    mutable Handle<Widget> widget;
};

/// The base of what has a colour: images and texts.
class Graphic : public Element {
public:
    Color color;
    bool blocksTouch = false;  ///< Keeps fingers from whatever is drawn under it.

    std::optional<Rect> TouchArea() const override;
};

/// Fades everything under it as one, and can let fingers pass through all of it.
class Group : public Element {
public:
    float alpha = 1;
    bool takesTouches = true;

    void Influence(Surroundings& surroundings) const override;
};

/// Draws everything under it, and offers it fingers, ahead of all that has a lower order. It escapes clipping too.
class Lift : public Element {
public:
    int sortingOrder = 1;  ///< The rest of the canvas has 0.

    void Influence(Surroundings& surroundings) const override;
};

/// Keeps everything under it inside its widget.
class Clip : public Element {
public:
    void Influence(Surroundings& surroundings) const override { ClipTo(GetWidget(), surroundings); }

    static void ClipTo(const Widget& widget, Surroundings& surroundings);
};

}  // namespace engine

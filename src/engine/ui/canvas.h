#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/element.h"

namespace engine {

/// An element of a canvas as it stands in this frame.
struct ShownElement {
    Element* element = nullptr;
    Surroundings surroundings;
};

/// The root of an interface: it draws the elements under it and offers them fingers.
///
/// It sizes its object's widget to at least 1080 by 1920 canvas units in the screen's proportions, and scales the
/// object to stand ten world units tall, filling the view of a camera of that height at its centre.
class Canvas : public Renderer {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;
    static constexpr float kWorldHeight = 10;

    Canvas();

    /// In canvas units.
    static Vec2 SizeForScreen();
    Vec2 ScreenToWorld(Vec2 screenPixel) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    /// False while an `InterfaceInput` on its object is disabled.
    bool TakesTouches() const;
    /// Its running elements, from the back to the front. Good until the tree changes.
    std::vector<ShownElement> ShownElements() const;
    void FitToScreen();

    void Draw(Batcher& batcher) override;

protected:
    void OnLoaded() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPauseChanged(bool paused) override;
};

/// The switch for a canvas's input, on the canvas's object. While it is disabled nothing there can be touched, and
/// fingers already down are let go.
class InterfaceInput : public Component {};

}  // namespace engine

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A flat view of the world that fills the screen, centred on its object and turned with it about z.
///
/// Screen pixels count from the bottom left, as `Input` gives them; the viewport runs from 0 to 1 the same way.
class Camera : public Component {
public:
    float halfHeight = 5;    ///< In world units.
    float minHalfWidth = 0;  ///< On a screen too narrow to show this much, the view grows taller instead.
    LayerMask layerMask = LayerMask::All();
    LayerMask ignores;   ///< Layers left out of the mask.
    int depth = 0;       ///< Higher cameras draw over lower ones.
    bool clears = true;  ///< Starts from `background`, rather than from what is drawn already.
    Color background = Color::Black();
    bool lit = false;  ///< Lights fall on what it sees.
    /// What sorts below this is scenery, lit pixel by pixel. The rest is small, and lit at its corners unless unlit.
    int sceneryBelow = 10;

    /// The running world's lowest camera; null when it has none.
    static Camera* Main();

    bool Sees(int layer) const { return layerMask.Has(layer) && !ignores.Has(layer); }

    /// Half the width and half the height of the view, in world units.
    Vec2 HalfSize() const;

    Vec2 WorldToViewport(Vec3 world) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec2 viewport) const;  ///< At z = 0.
    Vec3 ScreenToWorld(Vec2 pixel) const;       ///< At z = 0.

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The world direction of the screen's x axis.
    Vec2 Across() const;
};

}  // namespace engine

#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/element.h"

namespace engine {

class Sprite;

/// The way an image grows as its fill amount rises.
enum class FillDirection { Right, Left, Up, Down, Clockwise };

/// A sprite stretched over its widget, or a flat colour when it has none. A nine-slice sprite keeps its borders.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    bool keepAspect = false;  ///< Centres the sprite at the largest size that fits, in its own proportions.
    float borderScale = 1;    ///< Thickens or thins a nine-slice sprite's borders.
    bool additive = false;
    FillDirection fill = FillDirection::Right;
    /// How much shows, from 0 to 1. A nine-slice sprite is shortened, so a bar keeps its round end; others are cut.
    float fillAmount = 1;

    /// Gives the widget the sprite's own size.
    void SetNativeSize();

    void Draw(Batcher& batcher, Color tint) override;
};

}  // namespace engine

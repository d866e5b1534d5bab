#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Sprite;

/// Chooses the sprite of its object's renderer by category and label: "Head" and "Hurt", say.
class SpriteSwap : public Component {
public:
    std::map<std::string, std::map<std::string, Asset<Sprite>>> library;  ///< By category, then by label.
    std::string category;
    std::string label;

    /// A pair that the library lacks leaves the picture as it is.
    void Select(std::string newCategory, std::string newLabel);

private:
    void OnCreate() override;
};

}  // namespace engine

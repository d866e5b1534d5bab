/*
 * Looks up a sprite by category and label and puts it on the object's SpriteRenderer, once at
 * creation and again at each Select.
 */
#include "engine/render/sprite_swap.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(SpriteSwap, Component, library, category, label);

void SpriteSwap::OnCreate() {
    Select(category, label);
}

void SpriteSwap::Select(std::string newCategory, std::string newLabel) {
    category = std::move(newCategory);
    label = std::move(newLabel);
    // The new names are kept even when the lookup fails, and the renderer is required only once a
    // sprite is found.
    const auto labels = library.find(category);
    if (labels == library.end()) return;
    const auto sprite = labels->second.find(label);
    if (sprite != labels->second.end()) Object().Require<SpriteRenderer>().sprite = sprite->second;
}

}  // namespace engine

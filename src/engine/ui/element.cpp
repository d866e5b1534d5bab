/*
 * Supplies the influences that elements have on what lies under them, and the areas where graphics
 * stop fingers.
 */
#include "engine/ui/element.h"

#include <glm/common.hpp>

#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Graphic, Component, color, blocksTouch);
REGISTER_COMPONENT(Group, Component, alpha, takesTouches);
REGISTER_COMPONENT(Lift, Component, sortingOrder);
REGISTER_COMPONENT(Clip, Component);

Widget& Element::GetWidget() const {
    if (!widget) widget = &Object().Require<Widget>();
    return *widget;
}

std::optional<Rect> Graphic::TouchArea() const {
    if (!blocksTouch) return std::nullopt;
    return GetWidget().LocalRect();
}

void Group::Influence(Surroundings& surroundings) const {
    // Nested groups multiply, so 0.5 within 0.5 shows at 0.25. An inner group cannot turn touches
    // back on.
    surroundings.tint.a *= alpha;
    surroundings.takesTouches &= takesTouches;
}

void Lift::Influence(Surroundings& surroundings) const {
    // Replaces the inherited order, so the innermost Lift decides.
    surroundings.sortingOrder = sortingOrder;
    surroundings.clip.reset();
}

void Clip::ClipTo(const Widget& widget, Surroundings& surroundings) {
    const Rect own = widget.WorldRect();
    const Rect outer = surroundings.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Without overlap the result is empty, not inside out: 0 to 2 within 3 to 5 gives 3 to 3.
    surroundings.clip = Rect{min, glm::max(min, glm::min(own.max, outer.max))};
}

}  // namespace engine

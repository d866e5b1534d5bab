/*
 * Reports what the interface shows, in window pixels. The two rectangle queries settle the layout
 * first, then pass a widget and the surroundings it inherits to `WindowRect`, which yields nothing
 * for what can't be seen. The listing also asks `TouchTargetAt` whether a touch would reach each
 * control.
 */
#include "engine/ui/inspection.h"

#include <glm/common.hpp>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Takes the surroundings by value, since it narrows their clip twice: to the canvas for the
// visibility test, then to the widget for the result.
std::optional<Rect> WindowRect(const Canvas& canvas, const Widget& widget, Surroundings surroundings) {
    Clip::ClipTo(canvas.Object().Require<Widget>(), surroundings);
    const Rect view = *surroundings.clip;
    const Vec3 scale = widget.Object().WorldScale();
    if (surroundings.tint.a <= 0 || scale.x * scale.y == 0 || !widget.WorldRect().Overlaps(view)) return std::nullopt;

    Clip::ClipTo(widget, surroundings);
    const Vec2 a = Screen::Get().ToWindow(canvas.WorldToScreen(surroundings.clip->min));
    const Vec2 b = Screen::Get().ToWindow(canvas.WorldToScreen(surroundings.clip->max));
    // The window's y runs down while the canvas's runs up, so the corners are sorted again to keep
    // `min` at the top left.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

std::string TextIn(const SceneObject& object) {
    const Text* text = object.GetInChildren<Text>();
    return text ? text->PlainText() : "";
}

}  // namespace

std::vector<VisibleWidget> ListVisibleWidgets(World& world) {
    auto& interface = world.Get<Interface>();
    interface.Settle();
    std::vector<VisibleWidget> widgets;
    for (const Canvas* canvas : interface.Canvases()) {
        for (const auto& [element, surroundings] : canvas->ShownElements()) {
            SceneObject& object = element->Object();
            const auto* control = dynamic_cast<Control*>(element);
            const auto* text = dynamic_cast<Text*>(element);
            // A text on the same object as a control is left out, or the object would be listed
            // twice. A label on a child object still gets its own entry.
            const bool isListed =
                control ? control->TouchArea().has_value() : text && !text->text.empty() && !object.Get<Control>();
            const auto rect = isListed ? WindowRect(*canvas, element->GetWidget(), surroundings) : std::nullopt;
            if (!rect) continue;
            // The centre is that of the visible part: a button 100 wide with only its left 40
            // showing is tried 20 from its left. Anything that takes the touch in front makes this
            // false.
            const bool tappable = control && control->interactable && TouchTargetAt(world, rect->Centre()) == &object;
            widgets.push_back({&object, object.Path(), TextIn(object), *rect, tappable});
        }
    }
    return widgets;
}

std::optional<Rect> VisibleRectOf(SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    const Widget* widget = object.Get<Widget>();
    if (!object.IsActive() || !canvas || !widget) return std::nullopt;
    object.GetWorld().Get<Interface>().Settle();

    // The last element on the way down from the canvas knows what the object inherits.
    const ShownElement* nearest = nullptr;
    // Held in a local because `nearest` points into it until the return.
    const std::vector<ShownElement> shown = canvas->ShownElements();
    for (const ShownElement& item : shown) {
        const SceneObject& holder = item.element->Object();
        // A later match replaces the current one only if it lies deeper, so the closest holder
        // wins whatever the order.
        if (object.IsWithin(holder) && (!nearest || holder.IsWithin(nearest->element->Object()))) nearest = &item;
    }
    return WindowRect(*canvas, *widget, nearest ? nearest->surroundings : Surroundings());
}

SceneObject* TouchTargetAt(World& world, Vec2 windowPixel) {
    const TouchRouter::Hit hit = world.Get<Interface>().Touches().HitAt(Screen::Get().FromWindow(windowPixel));
    if (hit.control) return &hit.control->Object();
    return hit.element ? &hit.element->Object() : nullptr;
}

}  // namespace engine

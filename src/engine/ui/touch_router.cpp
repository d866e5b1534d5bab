/*
 * Turns the touches of a frame into presses, drags, taps and releases of controls. A finger that
 * goes down on a usable control gets a grip, and its later events go to the gripped control
 * wherever the finger is. A drag can hand the grip over to a scroll view around the control. Code
 * run by a control may disable or destroy what is held, so grips are checked again before events
 * are passed on.
 */
#include "engine/ui/touch_router.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// In canvas units.
constexpr float kScrollThreshold = 28;
constexpr float kScrollPerNotch = 140;

bool Stops(const ShownElement& shown, Vec2 worldPoint) {
    const auto& [element, surroundings] = shown;
    if (!surroundings.takesTouches || (surroundings.clip && !surroundings.clip->Contains(worldPoint))) return false;
    const std::optional<Rect> area = element->TouchArea();
    const Vec3 scale = element->Object().WorldScale();
    // The scale is tested before `ToLocal`, since a transform flattened on an axis cannot be
    // inverted. The clip is compared in world space, the touch area in the element's own.
    return area && scale.x * scale.y != 0 && area->Contains(ToVec2(element->Object().ToLocal(ToVec3(worldPoint))));
}

}  // namespace

bool TouchRouter::Grip::Holds() const {
    return canvas && canvas->TakesTouches() && control && control->IsPressed() && control->interactable;
}

Vec2 TouchRouter::Grip::ToControl(Vec2 point) const {
    return ToVec2(control->Object().ToLocal(ToVec3(canvas->ScreenToWorld(point))));
}

TouchRouter::Hit TouchRouter::HitAt(Vec2 point) const {
    owner.Settle();
    for (Canvas* canvas : std::views::reverse(owner.Canvases())) {
        if (!canvas->TakesTouches()) continue;
        const std::vector<ShownElement> shown = canvas->ShownElements();
        for (const ShownElement& item : std::views::reverse(shown)) {
            if (!Stops(item, canvas->ScreenToWorld(point))) continue;
            auto* control = dynamic_cast<Control*>(item.element);
            // An element that lies in no control still ends the search, so it shields whatever is
            // behind it.
            return {canvas, item.element, control ? control : item.element->Object().GetInParents<Control>()};
        }
    }
    return {};
}

void TouchRouter::RouteFrame() {
    // Loops over a copy because `Release` erases from `grips`. This also ends presses whose finger
    // sends no event in this frame.
    for (const auto& [finger, grip] : std::map(grips)) {
        if (!grip.Holds()) Release(finger);
    }
    const Input& input = Input::Get();
    for (const TouchEvent& touch : input.Touches()) {
        const auto grip = grips.find(touch.finger);
        if (touch.phase == TouchEvent::Phase::Down) {
            Press(touch.finger, touch.position);
        } else if (grip == grips.end()) {
            // A finger that lost its grip is ignored until it goes down again.
            continue;
        } else if (touch.phase == TouchEvent::Phase::Cancel || !grip->second.Holds()) {
            Release(touch.finger);
        } else if (touch.phase == TouchEvent::Phase::Move) {
            Move(grip->second, touch.position);
        } else {
            Lift(touch.finger, touch.position);
        }
    }
    if (input.Wheel() != 0) Scroll(input.Wheel(), input.PointerPosition());
}

void TouchRouter::ReleaseAll() {
    while (!grips.empty()) Release(grips.begin()->first);
}

void TouchRouter::Press(int finger, Vec2 point) {
    // Ends a grip left over from a press that was never lifted.
    Release(finger);
    const Hit hit = HitAt(point);
    if (!hit.control || !hit.control->IsRunning() || !hit.control->interactable || hit.control->IsPressed()) return;
    // The local copy stays valid if code run by `Press` removes the entry from the map.
    const Grip grip = grips[finger] = {hit.canvas, hit.control, point};
    hit.control->Press(grip.ToControl(point));
}

void TouchRouter::Move(Grip& grip, Vec2 point) {
    Control& control = *grip.control;
    // The distance is measured in the control's own units: a move by (20, 15) is 25 and stays with
    // the control, one by (24, 18) is 30 and can go to the view.
    if (!control.KeepsMovingFinger() &&
        glm::distance(grip.ToControl(grip.start), grip.ToControl(point)) > kScrollThreshold) {
        Control* view = control.Object().GetInParents<ScrollView>();
        if (view && view->IsRunning() && view->interactable && !view->IsPressed()) {
            control.Release();
            grip.control = view;
            // Pressing the view at the starting point lets the drag below cover the whole way,
            // including what the threshold held back.
            view->Press(grip.ToControl(grip.start));
        }
    }
    grip.control->Guarded([&] { grip.control->OnDrag(grip.ToControl(point)); });
}

void TouchRouter::Lift(int finger, Vec2 point) {
    // The handle is copied and the hit tested before `Release`, which drops the grip and runs code
    // that may change what lies under the finger. The handle is checked again afterwards, as the
    // control may be gone.
    const Handle<Control> control = grips.at(finger).control;
    const bool isOverControl = HitAt(point).control == control;
    Release(finger);
    if (isOverControl && control) control->Guarded([&] { control->OnTap(); });
}

void TouchRouter::Release(int finger) {
    // The entry leaves the map before the control hears of it, so a nested call for this finger
    // finds nothing. An unknown finger does nothing.
    const auto grip = grips.extract(finger);
    if (grip && grip.mapped().control) grip.mapped().control->Release();
}

void TouchRouter::Scroll(float notches, Vec2 point) const {
    const Hit hit = HitAt(point);
    // Starts from the element, so the wheel also works over a picture that belongs to no control.
    ScrollView* view = hit.element ? hit.element->Object().GetInParents<ScrollView>() : nullptr;
    if (view) view->ScrollBy(Vec2(notches, -notches) * kScrollPerNotch);
}

}  // namespace engine

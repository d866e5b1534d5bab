/*
 * Moves a child widget behind a clipping window. Drags only add up in `draggedThisFrame`;
 * `OnFrame` takes the sum, tracks or decays the speed, and hands the offset to `ScrollBy`, which
 * holds the limits.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/register_component.h"
#include "engine/scene/time.h"

namespace engine {

REGISTER_COMPONENT(ScrollView, Control, content, horizontal, vertical);

namespace {
constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kStoppingSpeed = 20;     ///< Canvas units a second.
constexpr float kFlickSmoothing = 0.4f;  ///< The latest frame's share in the speed of a flick.
}  // namespace

void ScrollView::ScrollBy(Vec2 offset) {
    const Rect window = GetWidget().LocalRect();
    const Vec2 size = content->Size();
    const Vec2 corner = ToVec2(content->Object().LocalPosition()) + content->LocalRect().min;

    Vec2 moved = corner;
    // The outer limit wins when the content is smaller. In a window from 0 to 100, content 250
    // wide moves between -150 and 0, and content 60 wide stays at 0.
    if (horizontal) moved.x = std::min(std::max(corner.x + offset.x, window.max.x - size.x), window.min.x);
    if (vertical) moved.y = std::max(std::min(corner.y + offset.y, window.min.y), window.max.y - size.y);
    if (moved != corner) content->PlaceCorner(moved);
}

void ScrollView::ScrollToStart() {
    velocity = {0, 0};
    // A full content size right and down overshoots, and the limits stop it at the top left.
    ScrollBy(content->Size() * Vec2(1, -1));
}

void ScrollView::Influence(Surroundings& surroundings) const {
    Clip::ClipTo(GetWidget(), surroundings);
}

void ScrollView::OnPress(Vec2 point) {
    finger = point;
    velocity = {0, 0};
}

void ScrollView::OnDrag(Vec2 point) {
    draggedThisFrame += point - finger;
    finger = point;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    Vec2 offset = std::exchange(draggedThisFrame, Vec2(0));
    if (IsPressed()) {
        if (seconds > 0) velocity = Lerp(velocity, offset / seconds, kFlickSmoothing);
    } else if (glm::length(velocity) > kStoppingSpeed) {
        // A power of the frame time makes the glide independent of the frame rate: 1000 falls to
        // 50 in a second.
        velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
        offset += velocity * seconds;
    }
    // Runs even with no offset, which brings the content back within its limits after a size
    // change.
    ScrollBy(offset);
}

}  // namespace engine

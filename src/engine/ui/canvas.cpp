/*
 * Flattens the object tree under a canvas into a list of running elements, each with the
 * surroundings it inherits, and draws that list from back to front. The list is built afresh for
 * each call and holds plain pointers. Enabling fits the widget to the screen and adds the canvas
 * to the world's Interface; disabling removes it.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/batcher.h"
#include "engine/scene/register_component.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace engine {

REGISTER_COMPONENT(Canvas, Renderer);
REGISTER_COMPONENT(InterfaceInput, Component);

namespace {

constexpr int kBehindInterfaceEffects = -1000;

// Surroundings come by value, so what one child changes never reaches its siblings.
void Collect(const SceneObject& object, Surroundings surroundings, std::vector<ShownElement>& shown) {
    surroundings.drawOffset += object.drawOffset;
    const std::size_t first = shown.size();
    for (const auto& component : object.Components()) {
        auto* element = component->IsRunning() ? dynamic_cast<Element*>(component.get()) : nullptr;
        if (!element) continue;
        element->Guarded([&] { element->Influence(surroundings); });
        shown.push_back({element});
    }
    // Filled in after every component has had its influence, so a Group also fades an element that
    // stands before it on the same object.
    for (std::size_t i = first; i < shown.size(); ++i) shown[i].surroundings = surroundings;
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Collect(*child, surroundings, shown);
    }
}

}  // namespace

Canvas::Canvas() {
    sortingOrder = kBehindInterfaceEffects;
}

Vec2 Canvas::SizeForScreen() {
    const Vec2 pixels = Screen::Get().Size();
    // The larger ratio keeps both sides at or above the design size: 1536 by 2048 pixels give
    // ratios of about 0.70 and 0.94, and so 1440 by 1920 units.
    return pixels * std::max(kDesignWidth / pixels.x, kDesignHeight / pixels.y);
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPixel) const {
    const Vec2 pixels = Screen::Get().Size();
    return Object().Position2D() + (screenPixel - pixels / 2.f) * (kWorldHeight / pixels.y);
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    const Vec2 pixels = Screen::Get().Size();
    return (worldPoint - Object().Position2D()) * (pixels.y / kWorldHeight) + pixels / 2.f;
}

bool Canvas::TakesTouches() const {
    const auto* input = Object().Get<InterfaceInput>();
    return IsRunning() && (!input || input->Enabled());
}

std::vector<ShownElement> Canvas::ShownElements() const {
    std::vector<ShownElement> shown;
    Collect(Object(), {}, shown);
    // Stable, so elements of equal order keep their tree order: parents behind children, earlier
    // siblings behind later ones.
    std::ranges::stable_sort(shown, {}, [](const ShownElement& item) { return item.surroundings.sortingOrder; });
    return shown;
}

void Canvas::FitToScreen() {
    Widget& widget = Object().Require<Widget>();
    const Vec2 size = SizeForScreen();
    if (size == widget.Size()) return;
    // A height of 2400 units gives a scale of 1/240, which makes the canvas ten world units tall.
    Object().SetLocalScale(Vec3(kWorldHeight / size.y));
    widget.SetSize(size);
}

void Canvas::Draw(Batcher& batcher) {
    GetWorld().Get<Interface>().Settle();
    std::optional<Rect> clip;
    for (const auto& [element, surroundings] : ShownElements()) {
        if (surroundings.tint.a <= 0) continue;
        // Neighbours with the same clip share one push, and at most one of these clips is on the
        // batcher at a time.
        if (surroundings.clip != clip) {
            if (clip) batcher.PopClip();
            clip = surroundings.clip;
            // Clip corners are already in the world, so the last element's transform must not
            // apply to them.
            batcher.SetTransform(Placement());
            if (clip) batcher.PushClip(clip->min, clip->max);
        }
        Placement placement = element->Object().WorldPlacement();
        // Moves the picture while the object itself stays in place.
        placement.origin += ToVec3(surroundings.drawOffset);
        batcher.SetTransform(placement);
        element->Guarded([&batcher, element = element, tint = surroundings.tint] { element->Draw(batcher, tint); });
    }
    if (clip) batcher.PopClip();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    FitToScreen();
    GetWorld().Get<Interface>().Add(*this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    GetWorld().Get<Interface>().Remove(*this);
}

void Canvas::OnPauseChanged(bool paused) {
    // A suspended world never hears its fingers being lifted.
    if (paused) GetWorld().Get<Interface>().Touches().ReleaseAll();
}

}  // namespace engine

/*
 * Paints a frame in two passes. The first lets the worlds' requested pictures be laid into the
 * atlas, and the second draws the main world and then the overlay, each camera by camera in order
 * of depth. Both passes use the same world-to-window mapping and the same batcher, so a picture is
 * prepared at the scale at which it will be drawn. Within a view, renderers are sorted, and the
 * light map is laid between the scenery and everything in front of it.
 */
#include "engine/render/frame_painter.h"

#include <chrono>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_template.h"
#include "engine/ui/element.h"

namespace engine {
namespace {

constexpr Pixel kBarColor{0, 0, 0, 255};

// Finds the affine map by sending three world points through the camera and taking differences. An
// unrotated camera at (3, 2) that sees 10 by 20 units in a 1000 by 2000 viewport without margins
// gives axes (100, 0) and (0, -100) and the origin (200, 1200), which sends (3, 2) back to the
// middle, (500, 1000).
Affine WorldToWindow(const Camera& camera, const PixelRect& viewport) {
    const auto toWindow = [&](Vec2 world) {
        const Vec2 share = camera.WorldToViewport(ToVec3(world));
        // The camera's viewport runs upwards and the window downwards, hence 1 - share.y.
        return Vec2(viewport.x, viewport.y) + Vec2(share.x, 1 - share.y) * Vec2(viewport.width, viewport.height);
    };
    // Measured at the camera, where a float is most exact.
    const Vec2 centre = camera.Object().Position2D();
    const Vec2 xAxis = toWindow(centre + Vec2(1, 0)) - toWindow(centre);
    const Vec2 yAxis = toWindow(centre + Vec2(0, 1)) - toWindow(centre);
    return {xAxis, yAxis, toWindow(centre) - xAxis * centre.x - yAxis * centre.y};
}

}  // namespace

// The batcher is given the atlas, so the atlas has to stay declared before it in the class.
FramePainter::FramePainter(RenderDevice& device)
    : device(device), atlas(device), batcher(device, atlas), lightMap(device) {}

void FramePainter::Paint(bool waitForPictures) {
    const Screen& screen = Screen::Get();
    const PixelRect viewport{screen.Margin().x, screen.Margin().y, screen.Size().x, screen.Size().y};
    device.drawCalls = 0;
    // Clears the whole window rather than the viewport, which leaves the margins as bars.
    device.Clear({0, 0, screen.WindowSize().x, screen.WindowSize().y}, kBarColor);
    // A frame that prepares comes under black, where time may be taken: it is where a full atlas is forgotten.
    World* overlay = Engine::Get().Overlay();
    // Asked before Prepare takes the requests away.
    const bool prepares = Engine::Get().MainWorld().Get<RenderSystem>().HasPreparations() ||
                          (overlay && overlay->Get<RenderSystem>().HasPreparations());
    atlas.BeginFrame(viewport.height, waitForPictures || prepares);

    // Both worlds are prepared before either is painted.
    Prepare(Engine::Get().MainWorld(), viewport);
    if (overlay) Prepare(*overlay, viewport);
    PaintWorld(Engine::Get().MainWorld(), viewport);
    if (overlay) PaintWorld(*overlay, viewport);
}

// Runs the same traversal for existing objects and for prototypes, which are instantiated for the
// purpose and destroyed at the end. Nothing is drawn here; renderers and elements only tell the
// batcher what they will need.
void FramePainter::Prepare(World& world, const PixelRect& viewport) {
    const World::Scope scope(world);
    const std::vector<PictureSource> sources = world.Get<RenderSystem>().TakePreparations();
    if (sources.empty()) return;
    const auto start = std::chrono::steady_clock::now();

    std::vector<SceneObject*> roots;
    std::vector<const PictureSource*> prepared;
    std::vector<SceneObject*> copies;
    for (const PictureSource& source : sources) {
        SceneObject* root = source.object.Get();
        if (source.prototype) {
            try {
                // The copy hangs under the requesting object, so its world placement is the one it
                // would have there. It is inactive, which is why the searches below include
                // inactive objects.
                root = &source.prototype->Instantiate({.parent = root, .active = false});
            } catch (const ContentError& mistake) {
                Log::Error("{}", mistake.what());
                // A prototype that cannot be built is logged and skipped, and the other requests
                // go on.
                continue;
            }
            copies.push_back(root);
        }
        if (!root) continue;
        roots.push_back(root);
        // Kept in step with roots: the same index gives an object and its request. The pointers
        // lead into sources, which must therefore stay unchanged until the loops are done.
        prepared.push_back(&source);
    }

    atlas.BeginPreparing();
    batcher.BeginPreparing();
    // Repeated for each camera, since scale and visible layers can differ between them.
    for (const Camera* camera : SortedCameras(world)) {
        batcher.BeginView(viewport, WorldToWindow(*camera, viewport));
        for (std::size_t index = 0; index < roots.size(); ++index) {
            batcher.preparesFlashes = prepared[index]->mayFlash;
            roots[index]->ForEachInChildren<Renderer>(
                [&](Renderer& renderer) {
                    if (!camera->Sees(renderer.Object().layer)) return;
                    batcher.SetTransform(renderer.Object());
                    renderer.Guarded([&] { renderer.Prepare(batcher); });
                },
                Search::IncludeInactive);
            roots[index]->ForEachInChildren<Element>(
                [&](Element& element) {
                    if (!camera->Sees(element.Object().layer)) return;
                    batcher.SetTransform(element.Object().WorldPlacement());
                    element.Guarded([&] { element.Prepare(batcher, prepared[index]->characters); });
                },
                Search::IncludeInactive);
        }
    }
    // Otherwise the last request's setting would outlast this preparation.
    batcher.preparesFlashes = false;
    batcher.EndPreparing();
    atlas.EndPreparing();
    for (SceneObject* copy : copies) copy->DestroyNow();
    preparingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Lower depths come first and are painted over by higher ones. The sort is stable, so cameras of
// equal depth keep their order from one frame to the next as long as the member list does.
std::vector<Camera*> FramePainter::SortedCameras(World& world) {
    std::vector<Camera*> cameras = world.Get<RenderSystem>().cameras.Members();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void FramePainter::PaintWorld(World& world, const PixelRect& viewport) {
    const World::Scope scope(world);
    for (const Camera* camera : SortedCameras(world)) PaintView(*camera, viewport);
}

void FramePainter::PaintView(const Camera& camera, const PixelRect& viewport) {
    const RenderSystem& system = RenderSystem::Of(camera);
    queue.clear();
    for (Renderer* renderer : system.renderers.Members())
        if (camera.Sees(renderer->Object().layer)) queue.push_back(renderer);
    std::ranges::sort(queue, [](const Renderer* a, const Renderer* b) { return a->DrawsBefore(*b); });

    // A camera that does not clear draws over what the earlier cameras left.
    if (camera.clears) device.Clear(viewport, ToPixel(camera.background.WithAlpha(1)));
    batcher.BeginView(viewport, WorldToWindow(camera, viewport));

    auto next = queue.begin();
    // Stops at the first renderer that is not below sceneryBelow. The second loop carries on from
    // the same iterator, so each renderer is painted once.
    for (; next != queue.end() && (*next)->sortingOrder < camera.sceneryBelow; ++next) PaintRenderer(**next);

    const bool lit = camera.lit && !system.lights.Members().empty();
    if (lit) {
        // The light map draws straight to the device. Scenery still held in the batcher would
        // otherwise land after it and miss the light.
        batcher.Flush();
        lightMap.Gather(system.lights.Members(), camera, viewport);
        lightMap.Apply();
    }
    for (; next != queue.end(); ++next) {
        // What stands in front of the scenery is not covered by the map's multiplication, so the
        // batcher gets the map itself, or null for unlit renderers and views.
        batcher.SetLighting(lit && !(*next)->unlit ? &lightMap : nullptr);
        PaintRenderer(**next);
    }
    // The next camera may clear the device directly, so this view's batch has to be out before
    // then.
    batcher.Flush();
}

// Sets the object's transform as the default; a renderer whose points are already in world space
// replaces it in its Draw.
void FramePainter::PaintRenderer(Renderer& renderer) {
    batcher.SetTransform(renderer.Object());
    renderer.Guarded([&] { renderer.Draw(batcher); });
}

}  // namespace engine

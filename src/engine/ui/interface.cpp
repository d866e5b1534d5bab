#include "engine/ui/interface.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace engine {

namespace {
/// Groups that fit their content wake the groups around them, a level for each pass. This ends a circle of them.
constexpr int kMostLayoutPasses = 8;
}  // namespace

void Interface::Run(Stage stage) {
    if (stage == Stage::InterfaceInput) {
        Settle();
        touches.RouteFrame();
    } else if (stage == Stage::Presentation) {
        Settle();
    }
}

void Interface::Settle() {
    for (Canvas* canvas : canvases) canvas->FitToScreen();
    for (int pass = 0; pass < kMostLayoutPasses && !waitingGroups.empty(); ++pass) {
        for (LayoutGroup* group : std::exchange(waitingGroups, {})) {
            if (!group) continue;
            if (group->IsRunning()) group->Guarded([group] { group->Arrange(); });
            group->isWaiting = false;
        }
    }
}

void Interface::AwaitArrange(LayoutGroup& group) {
    waitingGroups.emplace_back(&group);
}

void Interface::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

}  // namespace engine

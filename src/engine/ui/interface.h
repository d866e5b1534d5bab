#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/touch_router.h"

namespace engine {

class Canvas;
class LayoutGroup;

/// A world's interface service: it keeps the canvases fitted, runs the layouts that are due and routes the fingers.
class Interface : public System {
public:
    void Run(Stage stage) override;

    /// From the back to the front.
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    TouchRouter& Touches() { return touches; }

    /// Brings every size and position up to date.
    void Settle();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void AwaitArrange(LayoutGroup& group);

private:
    std::vector<Canvas*> canvases;
    std::vector<Handle<LayoutGroup>> waitingGroups;
    TouchRouter touches{*this};
};

}  // namespace engine

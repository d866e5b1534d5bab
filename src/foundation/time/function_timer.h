#pragma once

#include <memory>

#include "foundation/game.h"

namespace Quorvan {

/// A named countdown in scaled time, on a scene object of its own.
class FunctionTimer {
public:
    /// Keeps a timer alive and gives it its frames.
    class UpdateHook : public Component {
    public:
        Action onUpdate;

    private:
        void OnFrame() override { onUpdate(); }
    };

    static std::shared_ptr<FunctionTimer> Create(Action action, float timer, std::string timerName = {});
    /// `_updateAction` runs every frame, the last one included.
    static std::shared_ptr<FunctionTimer> Create(Action _updateAction, Action _endAction, float timer,
                                                 std::string timerName = {});
    /// Ends every timer of that name, without its end action.
    static void StopTiemr(const std::string& timerName);
    /// Puts the timer out of reach of `StopTiemr`. It runs on.
    static void RemoveTiemr(const FunctionTimer& functionTimer);

private:
    static void InitIfNeeded();

    void Update();
    void DestroySelf();

    static inline std::vector<std::shared_ptr<FunctionTimer>> activeTiemrList;
    static inline Handle<SceneObject> initSceneObject;

    Action endAction;
    Action updateAction;
    float timer = 0;
    std::string tiemrName;
    Handle<SceneObject> m_sceneObject;
    bool isDestroyed = false;
};

}  // namespace Quorvan

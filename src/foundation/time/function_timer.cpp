/*
 * Runs countdowns as components: Create hangs a timer on a scene object under a shared root, and
 * that object's hook calls Update. Ending, by time or by name, goes through DestroySelf, which
 * marks the timer, destroys its object and takes it off the list that StopTiemr searches.
 */
#include "foundation/time/function_timer.h"

#include "foundation/time/date_time_manager.h"

namespace Quorvan {

void FunctionTimer::InitIfNeeded() {
    if (initSceneObject) return;
    initSceneObject = &SceneObject::Create("FunctionTimers");
    activeTiemrList.clear();
}

std::shared_ptr<FunctionTimer> FunctionTimer::Create(Action action, float timer, std::string timerName) {
    return Create(nullptr, std::move(action), timer, std::move(timerName));
}

std::shared_ptr<FunctionTimer> FunctionTimer::Create(Action _updateAction, Action _endAction, float timer,
                                                     std::string timerName) {
    InitIfNeeded();
    auto created = std::make_shared<FunctionTimer>();
    created->updateAction = std::move(_updateAction);
    created->endAction = std::move(_endAction);
    created->timer = timer;
    created->tiemrName = std::move(timerName);
    created->m_sceneObject = &SceneObject::Create("FunctionTimer", initSceneObject);
    // The hook's copy of the pointer keeps the timer alive once it is off the list.
    created->m_sceneObject->Add<UpdateHook>().onUpdate = [created] { created->Update(); };
    activeTiemrList.push_back(created);
    return created;
}

void FunctionTimer::StopTiemr(const std::string& timerName) {
    InitIfNeeded();
    // Goes through a copy, because DestroySelf erases from the list itself.
    for (const auto& active : std::vector(activeTiemrList)) {
        if (active->tiemrName == timerName) active->DestroySelf();
    }
}

void FunctionTimer::RemoveTiemr(const FunctionTimer& functionTimer) {
    InitIfNeeded();
    std::erase_if(activeTiemrList, [&](const auto& active) { return active.get() == &functionTimer; });
}

void FunctionTimer::Update() {
    if (isDestroyed) return;
    timer -= DateTimeManager::Instance().deltaTime;
    if (updateAction) updateAction();
    // Zero is not yet the end: 0.5 seconds at 0.25 a frame goes 0.25, 0, -0.25. The update action
    // may have stopped this timer, and then the end action must not run.
    if (timer >= 0 || isDestroyed) return;
    DestroySelf();  // First, so that an end action that fails is not run again every frame.
    if (endAction) endAction();
}

void FunctionTimer::DestroySelf() {
    isDestroyed = true;
    m_sceneObject->Destroy();
    RemoveTiemr(*this);
}

}  // namespace Quorvan

/*
 * Sets the frame rate and reads the safe area at the start, and afterwards acts only when focus
 * changes or the game quits. The handlers it calls for asset bundles, clamping and success have
 * empty bodies, so those calls have no effect.
 */
#include "foundation/startup/app.h"

#include "data/app_data.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "foundation/events/event_manager.h"

namespace Quorvan {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

REGISTER_COMPONENT(App, SceneSingletonBase, array_safeAreaClamp);

void App::OnStart() {
    EventManager::AddEvent(EventDicKey::Event_App, Event_App::EventLoadAssetBundle, this, &App::OnLoadAssetBundle);
    Engine::Get().SetTargetFrameRate(kFramesPerSecond);
    safeAreaOffset = {0, Screen::Get().SafeArea().min.y};
    for (const auto& rect : array_safeAreaClamp) ClampUiSafeArea(rect);
}

void App::OnFocusChanged(bool focused) {
    // Saves only when focus is lost; the callback below runs on gaining it too.
    if (!focused) AppData::Instance().SaveData();
    callback = [this](bool isSuccess) { OnSuccess(isSuccess); };
    callback(false);
}

void App::OnQuit() {
    // Keeps the progress made since focus was last lost.
    AppData::Instance().SaveData();
}

}  // namespace Quorvan

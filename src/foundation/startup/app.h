#pragma once

#include <functional>

#include "foundation/startup/scene_singleton.h"

namespace Quorvan {

/// The application's own duties: the frame rate, the safe area, and the only two moments at which progress is saved,
/// losing focus and quitting.
class App : public SceneSingleton<App> {
public:
    std::vector<Handle<Widget>> array_safeAreaClamp;

    // Places for a platform's own work. None is needed on the desktop.
    void OnLoadAssetBundle(const std::string& /*bundleInfo*/) {}
    void OnUpdateLoadProgress(float /*progress*/) {}
    void OnSuccess(bool /*isSuccess*/) {}
    void ClampUiSafeArea(const Handle<Widget>& /*rect*/) {}

private:
    void OnStart() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;

    Vec2 safeAreaOffset{0, 0};
    std::function<void(bool)> callback;
};

}  // namespace Quorvan

/*
 * Plays the splash panels as one tween sequence and then loads the game scene behind a progress
 * bar. OnStart builds the sequence, whose last step calls OnLoadBegin; from then on OnFrame moves
 * the bar and lets the scene in at 100. ChoosePanel calls the same OnLoadBegin early, and the load
 * handle in async makes the later call do nothing.
 */
#include "screens/menus/splash_layer.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Quorvan {
namespace {

constexpr const char* kGameScene = "Game_Zorbit";
constexpr int kNoPanel = -1;
constexpr int kFull = 100;
constexpr float kFadeOutSeconds = 0.4f;

struct PanelTiming {
    int id;
    float fadeInSeconds;
    float holdSeconds;
};
// With the 0.4 second fade to black before each, the panels take 1.8, 3.9 and 0.55 seconds, so
// loading begins after about 6.25 seconds.
constexpr PanelTiming kPanels[] = {{0, 0.4f, 1}, {1, 0.4f, 3.1f}, {2, 0.15f, 0}};

}  // namespace

DESCRIBE_RECORD(SplashDatas, id, pannel)
REGISTER_COMPONENT(SplashLayer, BaseLayer, go_AgeAgreement, img_blackBG, list_splashs, loadSlider, loadSliderText,
                   OnAgeTipAgreementShowBtnClick, OnAgeTipAgreementHideBtnClick);
REGISTER_COMPONENT(ChoosePanel, Component, splashLayer, OnLoadZorbitBtnClick);

void SplashLayer::OnStart() {
    ShowPanel(kNoPanel);
    img_blackBG->Object().SetActive(true);

    const Tween sequence = Tween::Sequence(this);
    // The panels are swapped while the black image is opaque, so the change itself is not seen.
    for (const PanelTiming& panel : kPanels) {
        sequence.Append(Tween::Fade(*img_blackBG, 1, kFadeOutSeconds))
            .AppendCallback([this, id = panel.id] { ShowPanel(id); })
            .Append(Tween::Fade(*img_blackBG, 0, panel.fadeInSeconds))
            .AppendInterval(panel.holdSeconds);
    }
    sequence.AppendCallback([this] {
        Screen::Get().keepAwake = true;
        OnLoadBegin(kGameScene);
    });
}

void SplashLayer::ShowPanel(int id) {
    // Exactly the panels with this id are on. kNoPanel is -1, which matches none of the ids in
    // kPanels.
    for (const SplashDatas& splash : list_splashs) splash.pannel->SetActive(splash.id == id);
}

void SplashLayer::OnLoadBegin(const std::string& _scName) {
    // The developers' chooser may have begun already, and a second load would wait for ever behind the first.
    if (async) return;
    isBeginLoad = true;
    sceneName = _scName;
    loadSlider->SetValue(0);
    if (sceneName.empty()) return;
    async = Scenes::LoadAsync(sceneName);
    // Holds the loaded scene back until OnFrame has filled the bar.
    async->allowActivation = false;
}

void SplashLayer::OnFrame() {
    if (!async || async->allowActivation) return;
    // Progress from kReady upward counts as the full 100, since activation is still being held
    // back.
    const int target = async->progress >= SceneLoad::kReady ? kFull : static_cast<int>(async->progress * kFull);
    // The bar needs at least 100 frames even if the scene is ready at once, about 1.7 seconds at
    // 60 frames a second.
    if (nowProcess < target) ++nowProcess;
    loadSlider->SetValue(static_cast<float>(nowProcess) / kFull);
    if (nowProcess < kFull) return;
    async->allowActivation = true;
    Log::Debug("load end time:{}", Time::RealNow());
}

void ChoosePanel::OnLoadZorbitBtnClick() {
    splashLayer->OnLoadBegin(kGameScene);
    Object().SetActive(false);
}

}  // namespace Quorvan

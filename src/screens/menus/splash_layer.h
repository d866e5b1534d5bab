#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/framework/base_layer.h"

namespace engine {
class Slider;
struct SceneLoad;
}  // namespace engine

namespace Quorvan {

struct SplashDatas {
    int id = 0;
    Handle<SceneObject> pannel;
};

/// The first screen: three panels between black fades, and then a bar that counts to 100 while the game scene loads.
class SplashLayer : public BaseLayer {
public:
    static inline std::string sceneName;

    Handle<SceneObject> go_AgeAgreement;
    Handle<Image> img_blackBG;
    std::vector<SplashDatas> list_splashs;
    Handle<Slider> loadSlider;
    Handle<Text> loadSliderText;
    int nowProcess = 0;  ///< From 0 to 100, by at most 1 a frame.
    bool isBeginLoad = false;

    /// Loads the scene in the background, and lets it in when the bar is full.
    void OnLoadBegin(const std::string& _scName);
    void OnAgeTipAgreementShowBtnClick() { go_AgeAgreement->SetActive(true); }
    void OnAgeTipAgreementHideBtnClick() { go_AgeAgreement->SetActive(false); }

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowPanel(int id);

    std::shared_ptr<SceneLoad> async;
};

/// A developer's short cut past the splash panels.
class ChoosePanel : public Component {
public:
    Handle<SplashLayer> splashLayer;

    void OnLoadZorbitBtnClick();
};

}  // namespace Quorvan

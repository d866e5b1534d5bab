#pragma once

#include <string>
#include <vector>

#include "foundation/game.h"

namespace Quorvan {

/// One of the game's adverts for itself.
struct HouseAdvert {
    Asset<Sprite> picture;
    std::string headline;
    std::string line;
};

/// Shows a list of house adverts, one at a time.
class HouseAdvertView : public Component {
public:
    std::vector<HouseAdvert> adverts;
    Handle<Image> img_picture;
    Handle<Text> text_headline;
    Handle<Text> text_line;

    /// `turn` counts round the list.
    void ShowAdvert(int turn);
};

/// The strip at the bottom of the screen.
class AdvertBanner : public HouseAdvertView {
public:
    Handle<Image> img_background;
};

/// A full-screen advert, whose close button appears after a countdown.
class AdvertCard : public HouseAdvertView {
public:
    Handle<Button> btn_closeAdvert;
    Handle<SceneObject> go_countdown;
    Handle<Text> text_countdown;
    Handle<Image> img_countdown;

    /// "rewarded" or "interstitial".
    const std::string& Kind() const { return kind; }

    void Begin(std::string advertKind, float secondsUntilClosable);

private:
    void OnFrame() override;
    void ShowCountdown();

    std::string kind;
    float totalSeconds = 1;
    float secondsLeft = 1;
};

}  // namespace Quorvan

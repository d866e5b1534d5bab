/*
 * Fills in the game's own adverts and times how long a card stays closed to dismissal. Begin sets
 * the clock, OnFrame runs it down in real time, and both redraw through ShowCountdown.
 */
#include "services/adverts/house_adverts.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quorvan {
namespace {

constexpr float kRoundingSlack = 1e-3f;  ///< So that sixty sixtieths make a second.

}  // namespace

DESCRIBE_RECORD(HouseAdvert, picture, headline, line)
REGISTER_COMPONENT(HouseAdvertView, Component, adverts, img_picture, text_headline, text_line);
REGISTER_COMPONENT(AdvertBanner, HouseAdvertView, img_background);
REGISTER_COMPONENT(AdvertCard, HouseAdvertView, btn_closeAdvert, go_countdown, text_countdown, img_countdown);

void HouseAdvertView::ShowAdvert(int turn) {
    // An empty list would make the remainder below divide by zero.
    if (adverts.empty()) return;
    // With three adverts, turn 4 shows index 1.
    const HouseAdvert& advert = adverts[turn % adverts.size()];
    img_picture->sprite = advert.picture;
    text_headline->SetText(advert.headline);
    text_line->SetText(advert.line);
}

void AdvertCard::Begin(std::string advertKind, float secondsUntilClosable) {
    kind = std::move(advertKind);
    totalSeconds = secondsUntilClosable;
    // For 5 seconds this starts at 4.999, which still reads 5. Without the slack, rounding in the
    // summed frame times could hold the button back one frame more.
    secondsLeft = secondsUntilClosable - kRoundingSlack;
    ShowCountdown();
}

void AdvertCard::OnFrame() {
    secondsLeft -= Time::RealDelta();
    ShowCountdown();
}

void AdvertCard::ShowCountdown() {
    btn_closeAdvert->Object().SetActive(secondsLeft <= 0);
    go_countdown->SetActive(secondsLeft > 0);
    // Rounds up, so 0.4 seconds left still reads 1.
    text_countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // OnFrame keeps subtracting after the close button appears, so the ratio goes negative and
    // needs the clamp.
    img_countdown->fillAmount = Clamp01(secondsLeft / totalSeconds);
}

}  // namespace Quorvan

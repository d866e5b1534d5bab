/*
 * Answers each pointer press with an effect and an animated image at that spot. OnStart hashes the
 * clip's name once and hides the image until the first press.
 */
#include "screens/run/touch_screen_ui.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "gameplay/levels/camera/pos_change_manager.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(TouchScreenUI, Component, image_show, clip, ani);

void TouchScreenUI::OnStart() {
    hashAni = Animator::Hash(clip->name);
    image_show->Object().SetActive(false);
}

void TouchScreenUI::OnFrame() {
    if (!Input::Get().PointerPressed()) return;
    // The image is moved first, because the effect below takes its place from the image's
    // position.
    image_show->GetWidget().SetAnchoredPosition(PosChangeManager::Instance().MousePosToCenterAncorUIPos());
    EffectsPool::Get().GetEffect(Effect_PoolItemType::TouchScreenEF, image_show->Object().Position());
    image_show->Object().SetActive(true);
    // Starting at time 0 replays the animation from its beginning when presses follow quickly.
    ani->Play(hashAni, 0, 0.f);
}

}  // namespace Quorvan

/*
 * Swaps the picture of a pooled icon, so that one template can serve many rewards.
 */
#include "gameplay/levels/effects/ani_reward_item.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"

namespace Quorvan {

REGISTER_COMPONENT(AniRewardItem, UnitPool, img_icon);

void AniRewardItem::SetImgIcon(Asset<Sprite> sprite) {
    img_icon->sprite = std::move(sprite);
}

}  // namespace Quorvan

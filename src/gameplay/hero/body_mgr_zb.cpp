/*
 * Swaps the hero's visible parts: one set of arms goes on as the other goes off, and the head's
 * sprite is chosen by label.
 */
#include "gameplay/hero/body_mgr_zb.h"

#include "engine/render/sprite_swap.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(BodyMgr_ZB, SceneSingletonBase, go_gunArm, go_swordArm);

void BodyMgr_ZB::OnStart() {
    // Inactive children are included so that parts switched off at start can still be swapped
    // later.
    array_spriteResolver = Object().GetAllInChildren<SpriteSwap>(Search::IncludeInactive);
}

void BodyMgr_ZB::ShowArms(bool forGun) {
    for (const auto& arm : go_gunArm) arm->SetActive(forGun);
    for (const auto& arm : go_swordArm) arm->SetActive(!forGun);
}

void BodyMgr_ZB::SetHeadSprite(const std::string& label) {
    for (const auto& part : array_spriteResolver) {
        if (part->category == str_Head_CatName) part->Select(str_Head_CatName, label);
    }
}

}  // namespace Quorvan

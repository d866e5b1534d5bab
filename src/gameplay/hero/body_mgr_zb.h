#pragma once

#include "foundation/game.h"
#include "foundation/startup/scene_singleton.h"

namespace engine {
class SpriteSwap;
}

namespace Quorvan {

/// The parts of the hero that are swapped: the arms for each weapon, and his face.
class BodyMgr_ZB : public SceneSingleton<BodyMgr_ZB> {
public:
    static constexpr const char* str_Head_CatName = "Head";
    static constexpr const char* str_Head_Normal = "Normal";
    static constexpr const char* str_Head_Fight = "Fight";
    static constexpr const char* str_Head_Hurt = "Hurt";

    std::vector<Handle<SceneObject>> go_gunArm;
    std::vector<Handle<SceneObject>> go_swordArm;

    void SetGunArm() { ShowArms(true); }
    void SetSwordArm() { ShowArms(false); }
    void SetHeadSprite(const std::string& label);

private:
    void OnStart() override;
    void ShowArms(bool forGun);

    std::vector<Handle<SpriteSwap>> array_spriteResolver;
};

}  // namespace Quorvan

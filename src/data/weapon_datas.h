#pragma once

#include <memory>
#include <string_view>

#include "data/records/weapon_item_data.h"
#include "data/weapon_pre_data.h"

namespace Quorvan {

/// One weapon's look at one star count.
struct WeaponItemIconConfigInfo_StarBranch {
    int starsNum = 0;
    Asset<Sprite> icon;       ///< In the menus.
    Asset<Sprite> preSprite;  ///< In the hero's hand.
};
DESCRIBE_RECORD(WeaponItemIconConfigInfo_StarBranch, starsNum, icon, preSprite)

struct WeaponItemIconConfigInfo {
    int id = 0;
    std::vector<WeaponItemIconConfigInfo_StarBranch> list_Info;
};
DESCRIBE_RECORD(WeaponItemIconConfigInfo, id, list_Info)

/// Everything about the weapons that is not a number in a table: content/data/WeaponData.yaml.
struct WeaponDatas {
    WeaponItemDatas weaponDatas;  ///< As a new save has them.
    std::vector<WeaponItemIconConfigInfo> list_gunIconsConfig;
    std::vector<WeaponItemIconConfigInfo> list_swordIconsConfig;
    std::vector<GunPreData> list_gunPre;
    std::vector<SwordPreData> list_swordPre;
    std::vector<std::string> list_swordAtkAniClipName;  ///< The hero's clips that each sword replaces.

    static std::shared_ptr<WeaponDatas> Load(std::string_view name);
};
DESCRIBE_RECORD(WeaponDatas, weaponDatas, list_gunIconsConfig, list_swordIconsConfig, list_gunPre, list_swordPre,
                list_swordAtkAniClipName)

}  // namespace Quorvan

/*
 * Loads the weapons' data asset by name, leaving the reading to LoadDataAsset.
 */
#include "data/weapon_datas.h"

#include "data/data_asset.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"

namespace Quorvan {

std::shared_ptr<WeaponDatas> WeaponDatas::Load(std::string_view name) {
    return LoadDataAsset<WeaponDatas>(name);
}

}  // namespace Quorvan

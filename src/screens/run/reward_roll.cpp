/*
 * Draws rewards at random into a list of prop ids and counts. ForResult goes through one table row
 * group by group, rolling a separate chance for the groups that have a rate. Each draw ends in
 * AddProp2list, which merges it into an existing entry or appends a new one.
 */
#include "screens/run/reward_roll.h"

#include "data/tables/game_result_config.h"
#include "foundation/utils/i_list_extensions.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/weapons/fight_utils.h"
#include "screens/progression/prop_data_mgr.h"

namespace Quorvan {

void RewardRoll::AddProp2list(List& list, int propId, int count) {
    const auto entry = std::ranges::find(list, propId, &PropDataConfigInfo4Play::id);
    if (entry == list.end()) {
        list.push_back({propId, count});
    } else {
        entry->num += count;
    }
}

void RewardRoll::AddAmount(List& list, int propId, Vec2Int amountRange) {
    // A draw of 0 still makes an entry for the prop, with a count of 0.
    AddProp2list(list, propId, VectorExtension::GetIntRandomNum(amountRange));
}

void RewardRoll::AddItems(List& list, PropType type, Vec2Int countRange, const std::vector<int>& branches) {
    // GetRandomItem would have nothing to pick from.
    if (branches.empty()) return;
    for (int left = VectorExtension::GetIntRandomNum(countRange); left > 0; --left) {
        // The branch is picked anew for each item, so a count of 3 over two branches may end as 2
        // of one and 1 of the other.
        AddProp2list(list, PropDataMgr::CalDicKey(type, *IListExtensions::GetRandomItem(branches)), 1);
    }
}

RewardRoll::List RewardRoll::ForResult(const GameResultConfigInfo& row) {
    List list;
    const auto maybeAddItems = [&](float rate, PropType type, Vec2Int countRange, const std::vector<int>& branches) {
        // The count is drawn only after the rate has succeeded.
        if (FightUtils::IsRateSuccess(rate)) AddItems(list, type, countRange, branches);
    };
    // This group and the gold at the end have no rate and are drawn for every result.
    AddItems(list, PropType::IntensityMat, row.propNum_lift, row.propBranch_lift);
    maybeAddItems(row.propGetRate_advance, PropType::NormalMakeMat, row.propNum_advance, row.porpBranch_advance);
    maybeAddItems(row.propGetRate_plane_gun, PropType::SpecialMakeMat_Gun, row.propNum_plane_gun,
                  row.propBranch_plane_gun);
    maybeAddItems(row.propGetRate_plane_sword, PropType::SpecialMakeMat_Sword, row.propNum_plane_sword,
                  row.propBranch_plane_sword);
    maybeAddItems(row.propGetRate_role, PropType::RolePiece, row.propNum_role, row.propBranch_role);
    if (FightUtils::IsRateSuccess(row.propGetRate_dia)) AddAmount(list, kDiamondPropId, row.propNum_dia);
    AddAmount(list, kGoldPropId, row.propNum_gold);
    return list;
}

}  // namespace Quorvan

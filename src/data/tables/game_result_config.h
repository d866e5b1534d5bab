#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

/// Rates are chances from 0 to 1, counts are drawn with both ends included, and each unit takes one of the branches.
struct GameResultConfigInfo {
    int chapterNum = 0;
    int difficultyLevel = 0;
    int propGetCondition = 0;  ///< Levels cleared.
    Vec2Int propNum_lift{0, 0};
    std::vector<int> propBranch_lift;
    float propGetRate_advance = 0;
    Vec2Int propNum_advance{0, 0};
    std::vector<int> porpBranch_advance;
    float propGetRate_plane_gun = 0;
    Vec2Int propNum_plane_gun{0, 0};
    std::vector<int> propBranch_plane_gun;
    float propGetRate_plane_sword = 0;
    Vec2Int propNum_plane_sword{0, 0};
    std::vector<int> propBranch_plane_sword;
    float propGetRate_role = 0;
    Vec2Int propNum_role{0, 0};
    std::vector<int> propBranch_role;
    Vec2Int propNum_gold{0, 0};
    float propGetRate_dia = 0;
    Vec2Int propNum_dia{0, 0};
    float btnShowRate_8rate = 0;  ///< The advert multipliers, tried in this order.
    float btnShowRate_5Rate = 0;
    float btnShowRate_3Rate = 0;
    float btnShowRate_2Rate = 0;
};

/// What a run pays, by chapter and by the levels cleared in it.
class GameResultConfig : public Table<GameResultConfig, GameResultConfigInfo> {
public:
    GameResultConfigInfo GetInfo(int chapterNum, int levelNumCondition, int difficultLevel) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan

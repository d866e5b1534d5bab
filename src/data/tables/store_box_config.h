#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

/// One chest. Counts are drawn with both ends included, and each unit takes one of the branches.
struct StoreBoxConfigInfo {
    int id = 0;
    int resotreTime_hour = 0;
    int isAdFree = 0;  ///< 1 when a free claim takes an advert.
    int freeNum = 0;
    int freeRestoreTime_minute = 0;  ///< The wait that counts is that of the chest's timed event.
    int diaPayNum = 0;
    Vec2Int propNum_gold{0, 0};
    float propGetRate_dia = 0;
    Vec2Int propNum_dia{0, 0};
    std::vector<int> propBranch_lift;
    Vec2Int propNum_lift{0, 0};
    std::vector<int> propBranch_plane_gun;
    Vec2Int propNum_plane_gun{0, 0};
    std::vector<int> propBranch_plane_sword;
    Vec2Int propNum_plane_sword{0, 0};
};

/// The store's chests.
class StoreBoxConfig : public Table<StoreBoxConfig, StoreBoxConfigInfo> {
public:
    StoreBoxConfigInfo GetInfo(int id) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan

#pragma once

#include "data/records/prop_count.h"
#include "data/tables/base_config.h"

namespace Quorvan {

/// One chapter at one difficulty.
struct ChapterUnlockConfigInfo {
    int chapterNum = 0;
    int difficultyLevel = 0;
    Vec2Int condition{0, 0};  ///< Opens when chapter x is cleared at difficulty y or above.
    std::string chapterName;
    std::vector<PropDataConfigInfo4Save> list_propsShow;  ///< The rewards shown for it; the counts are not used.
    int bgmId = 0;                                        ///< A `SoundId`.
};

/// How each chapter is presented, and what opens it.
class ChapterUnlockConfig : public Table<ChapterUnlockConfig, ChapterUnlockConfigInfo> {
public:
    /// The rows that clearing chapter x at difficulty y opens.
    std::vector<ChapterUnlockConfigInfo> GetListInfoFromCondition(Vec2Int condition) const;
    ChapterUnlockConfigInfo GetInfo(int chapterNum, int difficultLevel) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan

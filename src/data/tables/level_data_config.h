#pragma once

#include "data/records/level_chapter_data.h"
#include "data/tables/base_config.h"

namespace Quorvan {

/// One level: where it stands, which rooms it may use, and what its doors offer.
struct LevelDataConfigInfo {
    int id = 0;
    Vec2Int markLevel{0, 0};   ///< (chapter, level within it)
    int fileHeadId = 0;        ///< Its rooms are in Level_<this>.
    Vec2Int levelRange{0, 0};  ///< The room is drawn from these, both ends included.
    int enemyGradeNum = 0;
    float doorRate_Rainbow = 0;
    float doorRate_Red = 0;
    std::vector<Vec2Int> propertyIdRange_Red;  ///< Ranges of the skill table's `markNum`.
    float doorRate_Blue = 0;
    std::vector<Vec2Int> propertyIdRange_Blue;
    float doorRate_Green = 0;
    std::vector<Vec2Int> propertyIdRange_Green;
    float doubleGetBtnRate = 0;  ///< The chance that a picked skill is offered a second time.
    int idleSceneId = 0;         ///< What the transit room shows after this level.
};

/// Every level of the campaign and the trainings, and the chapters they make up.
class LevelDataConfig : public Table<LevelDataConfig, LevelDataConfigInfo> {
public:
    std::vector<LevelChapterData> list_chapterLevelInfo;  ///< As a new save has them, in order of first appearance.

    /// Counts the rows of a chapter.
    int GetChapterLevelNum(int chapter) const;
    /// The same count, read from the chapter list.
    int GetChapterLevelNumFromList(int chapter) const;
    /// "2-7" for the seventh level of chapter 2.
    std::string GetMarkLevel(int id) const;

    LevelDataConfigInfo GetInfo(int id) const;
    LevelDataConfigInfo GetInfoFromChapter(int chapter) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

/// The level table that the game plays.
class LevelDataConfig_ZB : public LevelDataConfig {
public:
    static std::shared_ptr<LevelDataConfig_ZB> Load(std::string_view name) {
        return LoadTable<LevelDataConfig_ZB>(name);
    }
};

}  // namespace Quorvan

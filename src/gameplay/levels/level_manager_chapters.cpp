// What LevelManager knows and records about chapters and levels; the run itself is in level_manager.cpp.

#include <fmt/core.h>

#include "data/app_data.h"
#include "engine/core/log.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/str_util.h"
#include "gameplay/levels/level_manager.h"
#include "services/analytics/reports.h"

namespace Quorvan {
namespace {

// Points into the saved list itself, so a change through it changes the record, and it should not
// be kept once the list may have changed. Null when the chapter has no record.
LevelChapterData* SavedChapter(int chapter) {
    auto& records = AppData::Instance().list_chapterLevelInfo;
    const auto found = std::ranges::find(records, chapter, &LevelChapterData::chapter);
    return found == records.end() ? nullptr : &*found;
}

bool IsOpenAt(const LevelChapterData& record, int difLevel) {
    const auto wanted = static_cast<ChapterDifficultyBranch>(difLevel);
    // The first test keeps out a wanted value at or below Lock, which a locked record would
    // otherwise satisfy. A chapter open at a higher difficulty counts as open at the lower ones.
    return wanted > ChapterDifficultyBranch::Lock && record.chapterState >= wanted;
}

}  // namespace

// Compares the level's place with the chapter's length: in a chapter of 20 levels, level 20 is the
// last and 19 is not.
bool LevelManager::IsChapterClear() {
    const Vec2Int mark = Instance().levelDataConfigInfo_cur.markLevel;
    return mark.y == GlobalProparty::levelDataConfig->GetChapterLevelNumFromList(mark.x);
}

int LevelManager::RefreshEnemyLevel(int add) {
    int& levelId = AppData::Instance().enemyLevel;
    // The number of rows serves as the highest id: with 60 rows, 59 + 1 gives 60, and 60 + 1 stays
    // at 60. There is no lower limit.
    levelId = std::min(levelId + add, static_cast<int>(GlobalProparty::levelDataConfig->list_infos.size()));
    Log::Debug("加载关卡：{}", levelId);
    return levelId;
}

int LevelManager::GetHeighestChapter(int difLevel) {
    int highest = 0;
    for (const LevelChapterData& record : AppData::Instance().list_chapterLevelInfo) {
        // Training chapters are numbered from kFirstTrainingChapter up and do not count as
        // campaign progress.
        if (record.chapter < kFirstTrainingChapter && IsOpenAt(record, difLevel)) {
            highest = std::max(highest, record.chapter);
        }
    }
    return highest;
}

int LevelManager::GetHeighestChapterLevelNum(int difLevel) {
    // With no open chapter this looks up chapter 0, and without such a record the answer is 0.
    return GetChapterDataInfo(GetHeighestChapter(difLevel)).levelNum;
}

LevelChapterData LevelManager::GetChapterDataInfo(int chapterNum) {
    const LevelChapterData* record = SavedChapter(chapterNum);
    return record ? *record : LevelChapterData();
}

void LevelManager::TrySetHighestMissionClearLevel(int chapterNum, int levelNum) {
    if (LevelChapterData* record = SavedChapter(chapterNum)) {
        // Replaying an earlier level never lowers the record: with 5 stored, level 3 leaves 5. A
        // chapter without a record gets none here.
        record->highestClearLevelNum = std::max(record->highestClearLevelNum, levelNum);
    }
}

// The total comes from the saved record and not from the level table, so a chapter without a
// record shows a total of 0.
std::string LevelManager::GetChapterLevelNowUIShow() const {
    const Vec2Int mark = levelDataConfigInfo_cur.markLevel;
    return StrUtil::AppendStr(std::to_string(mark.y), MConstantValue::str_symbol_slant,
                              std::to_string(GetChapterDataInfo(mark.x).levelNum));
}

std::string LevelManager::GetChapterLevelRecordUIShow(int chapter) {
    const LevelChapterData record = GetChapterDataInfo(chapter);
    if (record.chapterState == ChapterDifficultyBranch::Lock) return "Not unlocked";
    return StrUtil::AppendStr(std::to_string(record.highestClearLevelNum), MConstantValue::str_symbol_slant,
                              std::to_string(record.levelNum));
}

std::string LevelManager::GetChpter_EvtMarkPoint() const {
    // The widths are minimums filled with zeros: chapter 12, level 34 gives "0012034".
    return fmt::format("{:04}{:03}", levelDataConfigInfo_cur.markLevel.x, levelDataConfigInfo_cur.markLevel.y);
}

void LevelManager::CheckNewMissionClear(Vec2Int markLevel) const {
    if (IsContainsMarkLevel(markLevel)) return;
    // The report describes the current level, so markLevel has to be that level's mark. Adding it
    // to the list below is what keeps a second clear from being reported.
    Analytics::ReportGuide(levelDataConfigInfo_cur.id, GetChpter_EvtMarkPoint());
    AppData::Instance().newGuideItems.list_newMissionClear.push_back(markLevel);
}

bool LevelManager::IsContainsMarkLevel(Vec2Int markLevel) {
    return std::ranges::count(AppData::Instance().newGuideItems.list_newMissionClear, markLevel) > 0;
}

}  // namespace Quorvan

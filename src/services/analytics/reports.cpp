/*
 * Builds analytics records from the game's present state and sends them through `SDKControl`. The
 * fillers build on one another: a run record takes the run position, which in turn takes the
 * highest level reached. All of them read live values, so they must be called while the run they
 * describe is still the current one.
 */
#include "services/analytics/reports.h"

#include "foundation/state/global_proparty.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "services/sdk_control.h"

namespace Quorvan::Analytics {
namespace {

// Both highest-reached values are looked up with this, whatever difficulty is being played.
constexpr int kEasy = 1;

// Leaves the outputs untouched when the weapon has no data, so a fresh record keeps 0 and empty
// names.
void DescribeWeapon(int weaponId, int& id, std::string& name, int& level, int& stars) {
    const WeaponItemData* weapon = PlayerWeaponMgr::GetWeaponItemData(weaponId);
    if (!weapon) return;
    id = weapon->id;
    name = weapon->weaponName;
    level = weapon->levelNum;
    stars = weapon->starsNum.cur;
}

// A template because the two run records have these fields in common by name only, not through a
// base.
template <class Record>
void FillRunOf(Record& record) {
    FillRunPosition(record);
    DescribeWeapon(GlobalProparty::swordCurId, record.weapon_id, record.weapon_name, record.weapon_level,
                   record.weapon_advancedlvl);
    DescribeWeapon(GlobalProparty::gunCurId, record.gun_id, record.gun_name, record.gun_level, record.gun_advancedlvl);
    record.chapter = LevelManager::Instance().GetChpter_EvtMarkPoint();
}

}  // namespace

void FillHighestReached(Evt_Common& record) {
    record.max_play_id = LevelManager::GetHeighestChapter(kEasy);
    record.max_play_lev = LevelManager::GetHeighestChapterLevelNum(kEasy);
}

void FillRunPosition(Evt_Common& record) {
    // `x` is the chapter and `y` the level in it: a mark of (3, 5) gives `play_id` 3 and
    // `play_lev` 5.
    const Vec2Int mark = LevelManager::Instance().levelDataConfigInfo_cur.markLevel;
    record.play_id = mark.x;
    record.play_lev = mark.y;
    FillHighestReached(record);
}

void FillRun(Evt_kx_start_play& record) {
    FillRunOf(record);
}

void FillRun(Evt_kx_end_play& record) {
    FillRunOf(record);
}

void ReportStartPlay(const std::string& playType, const std::string& difficulty, const std::string& roleId) {
    Evt_kx_start_play record;
    FillRun(record);
    record.play_type = playType;
    record.play_difficulty = difficulty;
    record.role_id = roleId;
    SDKControl::Instance().DoStatistics("kx_start_play", record);
}

void ReportGuide(int guideId, const std::string& guideName) {
    Evt_kx_guide record;
    record.guide_id = guideId;
    record.guide_name = guideName;
    SDKControl::Instance().DoStatistics("kx_guide", record);
}

void ReportAdButtonShow(const std::string& adPosition, AdPlace place) {
    Evt_kx_ad_button_show record;
    if (place == AdPlace::InRun) {
        FillRunPosition(record);
    } else {
        FillHighestReached(record);
    }
    // Chinese for "rewarded video".
    record.ad_type = "激励视频";
    record.ad_position = adPosition;
    // "shop_gold" gives "shop". Without an underscore `find` returns `npos`, and the whole
    // position becomes the type.
    record.ad_position_type = adPosition.substr(0, adPosition.find('_'));
    record.rit_id = SDKControl::GetAdPositionRit_id();
    SDKControl::Instance().DoStatistics("kx_ad_button_show", record);
}

}  // namespace Quorvan::Analytics

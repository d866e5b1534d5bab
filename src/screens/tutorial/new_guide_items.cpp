/*
 * Handles the tutorial's event points, each of which can be triggered once and is kept in AppData.
 * TryTriggerEvtPoint marks the point, reports it and runs its after-effects. For the first hop,
 * DoEvtPointBefore hooks a hint to the jump button's handler, and DoEvtPointAfter hides the hint
 * and unhooks it.
 */
#include "data/records/new_guide_items.h"

#include "data/app_data.h"
#include "foundation/state/constants.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/game_layer.h"
#include "screens/tutorial/new_guide_manager.h"
#include "services/analytics/reports.h"
#include "services/sdk_control.h"

namespace Quorvan {
namespace {

// Null means either that the point has been triggered or that the id is unknown. The pointer leads
// into AppData's vector and holds only as long as that is not resized.
NewGuideItemData* UntriggeredPoint(int id) {
    auto& points = AppData::Instance().newGuideItems.list_evtMarkPointDatas;
    const auto found =
        std::ranges::find_if(points, [id](const auto& point) { return point.id == id && !point.isTrigger; });
    return found == points.end() ? nullptr : &*found;
}

/// Null in a developer's scene that has no screens.
GameLayer* FightLayer() {
    const UIManager* ui = UIManager::Existing();
    return ui ? ui->GetLayer<GameLayer>() : nullptr;
}

void ShowHopHint(bool show) {
    // The hint may be unset, in which case nothing happens.
    if (SceneObject* hint = NewGuideManager::Instance().go_firstGuideJumpAni) hint->SetActive(show);
}

/// The first run starts by itself, with no start button to report it.
void ReportFirstRun() {
    Evt_kx_start_play record;
    record.play_lev = 1;
    record.play_type = MConstantValue::play_type_risk;
    record.play_difficulty = "简单";
    record.role_id = "Tumbo";
    record.chapter = "0000001";
    SDKControl::Instance().DoStatistics("kx_start_play", record);
}

}  // namespace

bool NewGuideItems::IsTriggeredEvtPoint(int id) {
    // An unknown id counts as triggered too, so nobody waits for a point that does not exist.
    return !UntriggeredPoint(id);
}

bool NewGuideItems::TryTriggerEvtPoint(int id) {
    NewGuideItemData* point = UntriggeredPoint(id);
    if (!point) return false;
    // Marked before the report and the after-effects, so a second call for the same point finds it
    // already used.
    point->isTrigger = true;
    Analytics::ReportGuide(id, point->guideName);
    DoEvtPointAfter(id);
    return true;
}

void NewGuideItems::DoEvtPointBefore(int id) {
    // The handler gets the same function that DoEvtPointAfter later removes; the two must stay a
    // pair.
    if (id == GuidePoint::kFirstHop && FightLayer()) FightLayer()->handler_activeJumpBtn.Add(&DoActiveGuideJumpAni);
}

void NewGuideItems::DoEvtPointAfter(int id) {
    if (id == GuidePoint::kEnteredGame) ReportFirstRun();
    if (id != GuidePoint::kFirstHop) return;
    ShowHopHint(false);
    if (FightLayer()) FightLayer()->handler_activeJumpBtn.Remove(&DoActiveGuideJumpAni);
}

void NewGuideItems::DoActiveGuideJumpAni() {
    ShowHopHint(true);
}

}  // namespace Quorvan

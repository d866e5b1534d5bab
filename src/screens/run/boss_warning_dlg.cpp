/*
 * Fills in the boss's name and picture, then freezes the fight until a delay hides the dialog.
 */
#include "screens/run/boss_warning_dlg.h"

#include "data/config_manager.h"
#include "data/game_resource_data.h"
#include "data/tables/enemy_model_data_config.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/time_scale_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(BossWarningDlg, BaseDlg, img_icon, text_name);

namespace {
constexpr float kShownRealSeconds = 1.8f;
}

void BossWarningDlg::OnShow(const std::any& obj, Action _callback) {
    // The cast throws unless `obj` holds exactly an `int`.
    const int id = std::any_cast<int>(obj);
    const EnemyModelDataConfigInfo* model = ConfigManager::Instance().enemyModelDataConfig->GetInfo(id);
    const BossWarningData* warning = GlobalProparty::GameResourceData().enemyResourceData.GetBossWarningData(id);
    text_name->SetText(model ? model->name : "");
    // The two lookups fail separately: without a model the name is empty, and without warning data
    // the picture is switched off.
    img_icon->SetEnabled(warning != nullptr);
    if (warning) img_icon->sprite = warning->icon;

    BaseDlg::OnShow(obj, std::move(_callback));
    const auto hide = [this] { OnHide({}); };
    // Uses the real clock because a scaled one would stand still during the freeze. Both last 1.8
    // seconds, so they end together.
    Delay(this, kShownRealSeconds, hide, Clock::Real);
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Heighest, 0, kShownRealSeconds);
}

}  // namespace Quorvan

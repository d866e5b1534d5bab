/*
 * Shows the amount of a prop as text, and for energy also refills it over time. UI_Prop_EnegyMgr
 * starts one repeating timer that adds a point per interval while the amount is below the limit.
 * Both spending and refilling go through PropDataMgr, so no amount is kept here.
 */
#include "screens/menus/ui_prop.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/text.h"
#include "foundation/state/constants.h"
#include "foundation/utils/str_util.h"
#include "screens/progression/prop_data_mgr.h"

namespace Quorvan {
namespace {

constexpr float kSecondsPerMinute = 60;
// So many repeats that the timer does not run out in practice: at 5 minutes each they last about
// 95 years.
constexpr int kRecoveryTicks = 9999999;

}  // namespace

DESCRIBE_ENUM(UIMoneyLocation, MainLayer, GameLayer)
REGISTER_COMPONENT(UI_Prop, Component, m_location, id, trs_imageIcon, text_propNum);
REGISTER_COMPONENT(UI_Prop_EnegyMgr, UI_Prop, restoryPerPower_delayTime, enegyMaxLimit);

void UI_Prop::OnCreate() {
    m_ani = Object().Get<Animator>();
}

void UI_Prop::RefreshProp(int _id) {
    text_propNum->SetText(std::to_string(PropDataMgr::GetPropNum(_id)));
}

void UI_Prop_EnegyMgr::OnCreate() {
    UI_Prop::OnCreate();
    Instance = this;
}

void UI_Prop_EnegyMgr::OnStart() {
    // The delay is given in minutes, so 5 becomes 300 seconds.
    const float interval = static_cast<float>(restoryPerPower_delayTime) * kSecondsPerMinute;
    Every(
        this, interval, [this] { RecoverOne(); }, kRecoveryTicks, Clock::Real);
}

void UI_Prop_EnegyMgr::RecoverOne() {
    // The timer keeps ticking while energy is full, so the first point after spending can come
    // sooner than a whole interval.
    if (!IsEnegyFull())
        PropDataMgr::Instance().ChangePropNum(id, "1", false, MConstantValue::getCoinsMethod_autoRecover);
}

// Uses the component's own id, whatever id is passed in.
void UI_Prop_EnegyMgr::RefreshProp(int /*_id*/) {
    text_propNum->SetText(StrUtil::AppendStr(std::to_string(PropDataMgr::GetPropNum(id)),
                                             MConstantValue::str_symbol_slant, std::to_string(enegyMaxLimit)));
}

bool UI_Prop_EnegyMgr::UseEnegy(int _num) {
    return PropDataMgr::Instance().ChangePropNum(id, std::to_string(_num), true,
                                                 MConstantValue::costCoinsMethod_playLev);
}

bool UI_Prop_EnegyMgr::IsEnegyFull() const {
    // An amount above the limit counts as full too, so 35 of 30 gets no refill.
    return PropDataMgr::GetPropNum(id) >= enegyMaxLimit;
}

}  // namespace Quorvan

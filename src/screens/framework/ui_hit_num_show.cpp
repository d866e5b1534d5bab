/*
 * Places a number on the canvas and sets its text, with a prefix chosen by the pool id of the
 * unit.
 */
#include "screens/framework/ui_hit_num_show.h"

#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "foundation/state/constants.h"
#include "foundation/utils/str_util.h"
#include "screens/framework/ui_pool_item_type.h"

namespace Quorvan {

REGISTER_COMPONENT(UIHitNumShow, UnitPool, text_hitNum);

void UIHitNumShow::InitInfo(Vec2 _pos, const std::string& _str) {
    Object().Require<Widget>().SetAnchoredPosition(_pos);
    // The pool id doubles as the kind of item. UI_HitNumShow shows the amount alone, the next two
    // add a constant, and any other kind keeps the text it already had.
    switch (static_cast<UI_PoolItemType>(unitData.unitPoolId)) {
        case UI_PoolItemType::UI_HitNumShow: return text_hitNum->SetText(_str);
        case UI_PoolItemType::UI_HitCritNumShow:
            return text_hitNum->SetText(StrUtil::AppendStr(MConstantValue::CritHitStr, _str));
        case UI_PoolItemType::UI_PlayerHurtNumShow:
            return text_hitNum->SetText(StrUtil::AppendStr(MConstantValue::str_symbol_minus, _str));
        default: return;
    }
}

}  // namespace Quorvan

/*
 * Fills a pooled cell with an icon and, depending on the method called, a held/needed pair, a
 * gained count or no number. The variants go through InitInfo first, because the held/needed text
 * reads the wallet entry stored there. The cell keeps a pointer to that entry, not a copy of the
 * count.
 */
#include "screens/progression/prop_data_item.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/constants.h"
#include "foundation/utils/big_num_util.h"
#include "foundation/utils/str_util.h"
#include "screens/framework/rich_text_util.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_detail_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(PropDataItem, UnitPool, img_bg, img_icon, text_Num, OnShowDetail);

void PropDataItem::InitInfo(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry) {
    img_icon->sprite = std::move(icon);
    Object().SetParent(parent, false);
    Object().SetLocalScale(MConstantValue::v3_one);
    data = entry;
}

void PropDataItem::InitInfo_Lift(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry,
                                 int needed) {
    InitInfo(std::move(icon), parent, entry);
    // The cell may have been lent out before by InitInfo_Show, which hides the text.
    text_Num->Object().SetActive(true);
    RefreshLiftNumTextType(needed);
}

void PropDataItem::InitInfo_Get(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry,
                                int gained) {
    InitInfo(std::move(icon), parent, entry);
    text_Num->Object().SetActive(true);
    ShowGetNumTextType(gained);
}

void PropDataItem::InitInfo_Show(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry) {
    InitInfo(std::move(icon), parent, entry);
    text_Num->Object().SetActive(false);
}

void PropDataItem::RefreshLiftNumTextType(int needed) {
    // A missing wallet entry counts as none held. With 30 held and 50 needed the 30 is red; at 50
    // of 50 it is green.
    const int held = data ? data->num : 0;
    const Color color = held < needed ? MConstantValue::color_Red : MConstantValue::color_Green;
    text_Num->SetText(
        StrUtil::AppendStr(Utils::RichTextUtil::RichText_Color(color, BigNumUtil::CalToShow(std::to_string(held))),
                           MConstantValue::str_symbol_slant, BigNumUtil::CalToShow(std::to_string(needed))));
}

void PropDataItem::ShowGetNumTextType(int gained) {
    text_Num->SetText(std::to_string(gained));
}

void PropDataItem::OnShowDetail() {
    // The id travels as the int that PropDetailDlg::OnShow unpacks. Without a wallet entry the tap
    // does nothing.
    if (data) UIManager::Instance().ShowDlg<PropDetailDlg>(data->id);
}

}  // namespace Quorvan

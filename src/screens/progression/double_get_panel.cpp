/*
 * Shows a picked skill card twice and, for an advert, runs that card's button function once more.
 * SetData has to come before the double button is used, since it stores the callback that the
 * button runs. Taking the double and passing both end by leaving the choice dialog.
 */
#include "screens/progression/double_get_panel.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/progression/tco_skill_item.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "services/adverts/adverts.h"
#include "services/analytics/reports.h"
#include "services/attribution.h"

namespace Quorvan {

REGISTER_COMPONENT(DoubleGetPanel, ChildPanel, text_name, text_detail, img_icon, OnDoubleGetBtnClick, OnPassBtnClick);

void DoubleGetPanel::RefreshInfo() {
    Analytics::ReportAdButtonShow("道具_双倍领取三选一", Analytics::AdPlace::InRun);
}

DoubleGetPanel& DoubleGetPanel::SetData(TCO_SkillItem& card) {
    for (const Handle<Text>& name : text_name) name->SetText(card.tmp_SkillName->text);
    for (const Handle<Text>& detail : text_detail) detail->SetText(card.tmp_Detail->text);
    for (const Handle<Image>& icon : img_icon) icon->sprite = card.image_icon->sprite;
    // The card is kept by Handle because the callback runs later, after SetData has returned and
    // the player has answered.
    ac_btnFunc = [picked = Handle(&card)] { picked->TcoItemBtnFunc(); };
    return *this;
}

void DoubleGetPanel::OnDoubleGetBtnClick() {
    SendAttributionEvent("OnDoubleGetBtnClick");
    if (!Adverts::TryShowRewarded()) return;
    ac_btnFunc();
    OnPassBtnClick();
}

void DoubleGetPanel::OnPassBtnClick() {
    ThreeChooseOneDlg::Leave();
}

}  // namespace Quorvan

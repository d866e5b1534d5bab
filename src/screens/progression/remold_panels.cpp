/*
 * Carries the choice of a look for gun 103 through three components. PaoPaoRemoldBtn opens
 * RemoldShowPanel, where a tap on a look stores it as pending and reveals the confirm button.
 * Confirming writes the look to the gun's data and hands the old icon, the new sprite and the new
 * name to RemoldingShowPanel. That panel's own button raises the refresh event for the gun and
 * closes it.
 */
#include "screens/progression/remold_panels.h"

#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/menus/ui_bottom_item.h"

namespace Quorvan {
namespace {

constexpr int kRemoldedGun = 103;

void ShowAtNativeSize(Image& image, const Asset<Sprite>& sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

}  // namespace

REGISTER_COMPONENT(RemoldingShowPanel, Component, img_last, img_next, list_flyImg, text_name, OnOkBtnClick);

void RemoldingShowPanel::InitInfo(const Asset<Sprite>& last, const Asset<Sprite>& next, std::string name) {
    ShowAtNativeSize(*img_last, last);
    ShowAtNativeSize(*img_next, next);
    for (const Handle<Image>& copy : list_flyImg) ShowAtNativeSize(*copy, last);
    text_name->SetText(std::move(name));
    Object().SetActive(true);
}

void RemoldingShowPanel::OnOkBtnClick() {
    // The callback is optional, and runs before the refresh event while the panel is still active.
    if (handler_okBtn) handler_okBtn();
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_RefreshWeaponItem, kRemoldedGun);
    Object().SetActive(false);
}

REGISTER_COMPONENT(RemoldShowPanel, Component, img_last, name_up, detail_up, img_next, name_down, detail_down,
                   list_lastStarImg, list_nextStarImg, remoldingShowPanel, text_detail, btn_ok, selectImgScale,
                   OnTopBtnClick, OnDownBtnClick, OnOkBtnClick);

void RemoldShowPanel::InitInfo() {
    // An earlier visit may have left one of the looks enlarged.
    img_last->Object().SetLocalScale(MConstantValue::v3_one);
    img_next->Object().SetLocalScale(MConstantValue::v3_one);
    Object().SetActive(true);
    // Gives the pending fields a matching default. The confirm button is hidden just below until
    // Highlight shows it, so a look has to be tapped first.
    Choose(kLowerLook);
    btn_ok->Object().SetActive(false);
}

void RemoldShowPanel::OnTopBtnClick() {
    Choose(kUpperLook);
    Highlight(*img_last, *img_next, detail_up);
}

void RemoldShowPanel::OnDownBtnClick() {
    Choose(kLowerLook);
    Highlight(*img_next, *img_last, detail_down);
}

void RemoldShowPanel::OnOkBtnClick() {
    Object().SetActive(false);
    // The look is stored before the gun's configuration is applied again, which happens just when
    // gun 103 is the current one.
    PlayerWeaponMgr::GetWeaponItemData(kRemoldedGun)->forceIconStrasId = weaponIconNum;
    if (GlobalProparty::gunCurId == kRemoldedGun) PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(kRemoldedGun);
    remoldingShowPanel->InitInfo(PlayerWeaponMgr::Instance().GetWeaponIconItem(kRemoldedGun, 1), spr, str_nextName);
}

void RemoldShowPanel::Choose(int look) {
    // Number, name and sprite change together, so that confirming uses a matching set. Look 4
    // takes name_up and the sprite of img_last; look 5 takes name_down and that of img_next.
    weaponIconNum = look;
    str_nextName = look == kUpperLook ? name_up : name_down;
    spr = (look == kUpperLook ? img_last : img_next)->sprite;
}

void RemoldShowPanel::Highlight(const Image& chosen, const Image& other, const std::string& detail) {
    chosen.Object().SetLocalScale(selectImgScale);
    other.Object().SetLocalScale(MConstantValue::v3_one);
    text_detail->SetText(detail);
    btn_ok->Object().SetActive(true);
}

REGISTER_COMPONENT(PaoPaoRemoldBtn, Component, uibottomItem, tog_weapon, remoldShowPanel, OnBtnClick);

void PaoPaoRemoldBtn::InitInfo(UIBottomItem* bottomItem, Toggle* weaponToggle, RemoldShowPanel* lookPanel) {
    uibottomItem = bottomItem;
    tog_weapon = weaponToggle;
    remoldShowPanel = lookPanel;
}

void PaoPaoRemoldBtn::OnStart() {
    // Once a look is stored, the value differs from kNoChosenLook and the bubble starts hidden.
    Object().SetActive(PlayerWeaponMgr::GetWeaponItemData(kRemoldedGun)->forceIconStrasId ==
                       WeaponItemData::kNoChosenLook);
}

void PaoPaoRemoldBtn::OnBtnClick() {
    Log::Debug("{}", tog_weapon->isOn);
    // With the weapon toggle already on, the tap just hides the bubble and the choice does not
    // open.
    if (!tog_weapon->isOn) {
        tog_weapon->SetOn(true);
        uibottomItem->OnToggleListenerClick(tog_weapon);
        remoldShowPanel->InitInfo();
    }
    Object().SetActive(false);
}

}  // namespace Quorvan

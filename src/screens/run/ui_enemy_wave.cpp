/*
 * Draws the strip of levels around the current one and announces a wave. InitInfo draws it once
 * and subscribes to the events; after that RefreshEnemyWaveUI changes the level and redraws
 * position, numbers and pictures. The helpers all work from the level in AppData, through
 * CurrentItem. Item scale and the boss flag are not part of a redraw and have their own public
 * methods.
 */
#include "screens/run/ui_enemy_wave.h"

#include "data/app_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/utils/game_utils.h"
#include "foundation/utils/str_util.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(UIEnemyWaveItem, Component, _id, _image, _text);
REGISTER_COMPONENT(UIEnemyWave, Component, bg_trs, go_LoadBoss, list_waves, btn_LoadBoss, list_waveSprte, list_isBoss);

namespace {

constexpr int kMiddleItem = 2;
constexpr float kItemPitch = 70;
constexpr float kCurrentItemScale = 1.2f;
constexpr float kWaveNoticeSeconds = 1;

int Level() {
    return AppData::Instance().enemyLevel;
}

int CurrentItem() {
    // Levels 1 and 2 have too few levels before them to fill the left side, so they sit at items 0
    // and 1. From level 3 on the current item is the middle one.
    return Level() == 1 || Level() == 2 ? Level() - 1 : kMiddleItem;
}

UIWaveSpriteType SpriteTypeOf(int index, bool isBoss) {
    using enum UIWaveSpriteType;
    if (isBoss) return index < kMiddleItem ? Boss关卡通过 : index == kMiddleItem ? Boss关卡当前 : Boss关卡未通过;
    // At level 2, item 0 is passed, item 1 is current and the rest lie ahead.
    return index < CurrentItem() ? 普通关卡通过 : index == CurrentItem() ? 普通关卡当前 : 普通关卡未通过;
}

}  // namespace

void UIEnemyWave::InitInfo() {
    // Adding 0 draws the strip without changing the level.
    RefreshEnemyWaveUI(0, true);
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshEnemyWave_event, this,
                           &UIEnemyWave::RefreshEnemyWaveUI);
    EventManager::AddEvent(EventDicKey::Event_UIDlg, Event_UIDlg::ui_showWaveTipDlg_event, this,
                           &UIEnemyWave::ShowWaveNumNoticeDlg);
}

void UIEnemyWave::RefreshEnemyWaveUI(int amount, bool isAdd) {
    // The level has to be set first, since each step below reads it.
    GameManager::SetAppLevel(amount, isAdd);
    SetBgPos4Level();
    SetItemActive();
    for (int index = 0; index < std::ssize(list_waves); ++index) {
        SetTextWaveNum(index);
        SetWaveImageBg(index);
    }
}

void UIEnemyWave::SetItemLocalScale(int index) {
    list_waves.at(index)->Object().SetLocalScale(Vec3(index == CurrentItem() ? kCurrentItemScale : 1));
}

void UIEnemyWave::RefreshListIsBoss() {
    // ShowWaveNumNoticeDlg chooses its text by this flag, so the flag must match the current level
    // before the notice is shown.
    GameManager::isBossWave = IsBoss(CurrentItem());
}

void UIEnemyWave::ShowWaveNumNoticeDlg() {
    const std::string text =
        GameManager::isBossWave ? "BOSS！" : StrUtil::AppendStr("On", std::to_string(Level()), "Layer");
    UIManager::Instance().ShowDlg<NoticeDlg>(GameUtils::GetNoticeInfo(text, kWaveNoticeSeconds));
}

void UIEnemyWave::OnDestroy() {
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshEnemyWave_event, this,
                           &UIEnemyWave::RefreshEnemyWaveUI);
    EventManager::DelEvent(EventDicKey::Event_UIDlg, Event_UIDlg::ui_showWaveTipDlg_event, this,
                           &UIEnemyWave::ShowWaveNumNoticeDlg);
}

void UIEnemyWave::SetBgPos4Level() {
    // Brings the current item to where the middle one would be: at level 1 the strip moves (2 - 0)
    // * 70 = 140 to the right, and from level 3 on it stays at 0.
    bg_trs->SetAnchoredPosition({(kMiddleItem - CurrentItem()) * kItemPitch, 0});
}

void UIEnemyWave::SetItemActive() {
    for (int index = 0; index < std::ssize(list_waves); ++index) {
        // Two items after the current one are shown: items 0 to 2 at level 1, 0 to 3 at level 2,
        // and all five from level 3 on. The others keep the state they had.
        if (index <= CurrentItem() + kMiddleItem) list_waves[index]->Object().SetActive(true);
    }
}

void UIEnemyWave::SetTextWaveNum(int index) {
    // Level 7 numbers the items 5 to 9. At level 1 the limit turns -1 into 1, so the items count
    // from 1.
    const int firstLevel = std::max(1, Level() - kMiddleItem);
    list_waves[index]->_text->SetText(std::to_string(firstLevel + index));
}

void UIEnemyWave::SetWaveImageBg(int index) {
    const auto picture = std::ranges::find(list_waveSprte, SpriteTypeOf(index, IsBoss(index)), &WaveSprite::SpriteType);
    // Without a picture for this type the item keeps its old one.
    if (picture == list_waveSprte.end()) return;
    list_waves[index]->_image->sprite = picture->sprite;
    list_waves[index]->_image->SetNativeSize();
}

bool UIEnemyWave::IsBoss(int index) const {
    // The index is an item's place on the strip, not a level number.
    return index < std::ssize(list_isBoss) && list_isBoss[index] == 1;
}

}  // namespace Quorvan

/*
 * Connects the fight screen's buttons to the hero and to the dialogs they open. `OnStart` wires
 * both hop buttons through one helper and leaves them hidden until `ActiveMoveBtn(true)` is
 * called.
 */
#include "screens/run/game_layer.h"

#include "data/game_setting.h"
#include "data/tables/chapter_unlock_config.h"
#include "devtools/gm_dlg.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/sound_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/pause_game_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(GameLayer, BaseLayer, btn_left, btn_right, image_leftShow, image_rightShow, btn_GmOpen,
                   OnPauseBtnClick);

namespace {

using HeroAction = void (PlayerManager::*)();

// The member pointers choose the side. The lambdas outlive this call, so they capture their
// arguments by value, and they look the hero up at each touch.
void WireHopButton(Handle<TouchButton> button, Handle<Image> image, HeroAction hop, HeroAction hold) {
    button->pressed.Add([=] {
        // The picture is a separate image from the button, so its sprite is swapped by hand here
        // and put back on release.
        image->sprite = button->pressedSprite;
        (PlayerManager::Instance().*hop)();
    });
    button->held.Add([=] { (PlayerManager::Instance().*hold)(); });
    button->released.Add([=] {
        image->sprite = button->normalSprite;
        PlayerManager::Instance().OnJumpBtnUp();
    });
}

}  // namespace

void GameLayer::OnShow(const std::any& obj) {
    BaseLayer::OnShow(obj);
    // The current chapter's row must be set before the screen shows, since the music comes from
    // it.
    SoundManager::Instance().Play(static_cast<SoundId>(GlobalProparty::chapterUnlockConfigInfoCur.bgmId), false);
}

// Button and picture are switched separately, and the handlers run on every call, even when the
// state stays the same.
void GameLayer::ActiveMoveBtn(bool _state) {
    btn_left->SetVisible(_state);
    btn_right->SetVisible(_state);
    image_leftShow->SetEnabled(_state);
    image_rightShow->SetEnabled(_state);
    (_state ? handler_activeJumpBtn : handler_HideJumpBtn)();
}

void GameLayer::OnPauseBtnClick() {
    UIManager::Instance().ShowDlg<PauseGameDlg>();
}

void GameLayer::OnGmOpenBtnClick() {
    UIManager::Instance().ShowDlg<GMDlg>();
}

void GameLayer::ShowDebug() {
    Log::Debug("UIMgr");
}

void GameLayer::OnStart() {
    WireHopButton(btn_left, image_leftShow, &PlayerManager::JumpLeft, &PlayerManager::OnPressedJumpLeftBtn);
    WireHopButton(btn_right, image_rightShow, &PlayerManager::JumpRight, &PlayerManager::OnPressedJumpRightBtn);
    btn_GmOpen->clicked.Add(this, &GameLayer::OnGmOpenBtnClick);
    if (GameManager::isDev) btn_GmOpen->Object().SetActive(GlobalProparty::GameSetting().isOpenGM);
    // This also runs `handler_HideJumpBtn`, so whatever has subscribed by now is called.
    ActiveMoveBtn(false);
}

}  // namespace Quorvan

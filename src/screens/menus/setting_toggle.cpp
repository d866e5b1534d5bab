/*
 * Ties a toggle to its sliding knob and, in the two subclasses, to the music or effects setting.
 * Each subclass loads its setting into the toggle before the base start runs, and each later
 * change moves the knob and then stores the new state.
 */
#include "screens/menus/setting_toggle.h"

#include "engine/scene/register_component.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "foundation/sound_manager.h"

namespace Quorvan {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(SettingToggle, Component, tog, rec_icon, v2_iconPos, isRightOn);
REGISTER_COMPONENT(SettingToggle_Music, SettingToggle);
REGISTER_COMPONENT(SettingToggle_SoundEffect, SettingToggle);

void SettingToggle::OnStart() {
    // Puts the knob in place before any change arrives. The call is virtual, so a subclass also
    // writes its just loaded state back to SoundManager.
    OnToggleClick(tog->isOn);
    tog->changed.Add(this, &SettingToggle::OnToggleClick);
}

// Goes by the toggle's own state, not the argument. With v2_iconPos {-20, 20} and isRightOn set,
// on slides the knob to 20 and off to -20.
void SettingToggle::OnToggleClick(bool /*isOn*/) {
    if (tog->isOn) {
        DoToggleOn();
    } else {
        DoToggleOff();
    }
}

void SettingToggle::SlideTo(int x) {
    TweenAnchoredPosition(*rec_icon, {x, rec_icon->AnchoredPosition().y}, kSlideSeconds);
}

void SettingToggle_Music::OnStart() {
    tog->SetOn(SoundManager::Instance().isMusicOn());
    SettingToggle::OnStart();
}

void SettingToggle_Music::OnToggleClick(bool isOn) {
    SettingToggle::OnToggleClick(isOn);
    SoundManager::Instance().SetMusicOn(isOn);
}

void SettingToggle_SoundEffect::OnStart() {
    tog->SetOn(SoundManager::Instance().isEffectOn());
    SettingToggle::OnStart();
}

void SettingToggle_SoundEffect::OnToggleClick(bool isOn) {
    SettingToggle::OnToggleClick(isOn);
    SoundManager::Instance().SetEffectOn(isOn);
}

}  // namespace Quorvan

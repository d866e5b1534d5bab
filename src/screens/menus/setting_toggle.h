#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Slides the knob of a switch to follow its toggle.
class SettingToggle : public Component {
public:
    Handle<Toggle> tog;
    Handle<Widget> rec_icon;   ///< The knob.
    Vec2Int v2_iconPos{0, 0};  ///< Its anchored x on the left and on the right.
    bool isRightOn = false;

    virtual void OnToggleClick(bool isOn);
    void DoToggleOn() { SlideTo(isRightOn ? v2_iconPos.y : v2_iconPos.x); }
    void DoToggleOff() { SlideTo(isRightOn ? v2_iconPos.x : v2_iconPos.y); }

protected:
    void OnStart() override;

private:
    void SlideTo(int x);
};

/// The switch for the music.
class SettingToggle_Music : public SettingToggle {
public:
    void OnToggleClick(bool isOn) override;

private:
    void OnStart() override;
};

/// The switch for the sound effects.
class SettingToggle_SoundEffect : public SettingToggle {
public:
    void OnToggleClick(bool isOn) override;

private:
    void OnStart() override;
};

}  // namespace Quorvan

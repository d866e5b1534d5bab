#pragma once

#include "foundation/game.h"

namespace Quorvan {

enum class UIMoneyLocation { MainLayer, GameLayer };

/// The counter of one prop. It reads the wallet when it is shown, and the wallet refreshes it on every change.
class UI_Prop : public Component {
public:
    UIMoneyLocation m_location = UIMoneyLocation::MainLayer;
    int id = 0;
    Handle<Animator> m_ani;             ///< The object's own; it needs a "Scale" state.
    Handle<SceneObject> trs_imageIcon;  ///< Where reward icons fly to.
    Handle<Text> text_propNum;

    virtual void RefreshProp(int _id);

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshProp(id); }
};

/// The energy counter. It also gives energy back over real time, but only while the game is running.
class UI_Prop_EnegyMgr : public UI_Prop {
public:
    static inline Handle<UI_Prop_EnegyMgr> Instance;

    int restoryPerPower_delayTime = 1;  ///< Minutes for one energy.
    int enegyMaxLimit = 0;              ///< Recovery stops here; rewards may go beyond.

    /// Shows its own count and the limit, whatever the id.
    void RefreshProp(int _id) override;
    bool UseEnegy(int _num);
    bool IsEnegyFull() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void RecoverOne();
};

}  // namespace Quorvan

#pragma once

#include "foundation/game.h"
#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"

namespace Quorvan {

/// The tutorial's speech bubble.
class TalkTip : public SceneSingleton<TalkTip> {
public:
    static constexpr int kHookOrder = HookOrder::kScreenListeners;

    struct TalkData {
        int id = 0;
        std::string str_detail;
    };

    Handle<Text> text_Tip;
    std::vector<TalkData> talkData;

    /// Types out the line of that id, or nothing for an unknown one. Ignored while the bubble is up.
    void OnShow(int _id);
    void OnHide() { Object().SetActive(false); }

private:
    void OnCreate() override;
};

}  // namespace Quorvan

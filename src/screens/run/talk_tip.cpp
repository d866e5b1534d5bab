/*
 * Shows a tutorial line by its id, typed out over half a second. The bubble starts hidden, and
 * OnHide must come between two lines.
 */
#include "screens/run/talk_tip.h"

#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Quorvan {

DESCRIBE_RECORD(TalkTip::TalkData, id, str_detail)
REGISTER_COMPONENT(TalkTip, SceneSingletonBase, text_Tip, talkData);

namespace {
constexpr float kTypingSeconds = 0.5f;
}

void TalkTip::OnShow(int _id) {
    if (Object().IsActiveSelf()) return;
    Object().SetActive(true);
    // A typing tween left from an earlier line could go on writing into the text.
    Tween::KillAllOf(*text_Tip);
    text_Tip->SetText("");
    const auto line = std::ranges::find(talkData, _id, &TalkData::id);
    if (line != talkData.end()) TweenTyping(*text_Tip, line->str_detail, kTypingSeconds);
}

void TalkTip::OnCreate() {
    SceneSingleton::OnCreate();
    OnHide();
}

}  // namespace Quorvan

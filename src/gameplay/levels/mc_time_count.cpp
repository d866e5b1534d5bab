/*
 * Puts the caller's text on the countdown display as it is, without formatting it.
 */
#include "gameplay/levels/mc_time_count.h"

#include "engine/scene/register_component.h"
#include "engine/ui/text.h"

namespace Quorvan {

REGISTER_COMPONENT(MCTimeCount, Component, text_TimeCount);

void MCTimeCount::RefreshTimeCount(const std::string& text) {
    text_TimeCount->SetText(text);
}

}  // namespace Quorvan

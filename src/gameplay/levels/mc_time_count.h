#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The place on the fight display where a clear rule counts down.
class MCTimeCount : public Component {
public:
    Handle<Text> text_TimeCount;

    void ShowTimeCount() { Object().SetActive(true); }
    void HideTimeCount() { Object().SetActive(false); }
    void RefreshTimeCount(const std::string& text);
};

}  // namespace Quorvan

#pragma once

#include "engine/ui/text.h"
#include "foundation/game.h"

namespace Quorvan {

/// A text that carries a localisation key and hears of changes of language. The game has one language, so the key
/// never changes what shows.
class LocalizationText : public Text {
public:
    std::string keyStr;

    /// Stores the key only.
    void SetText(std::string str) { keyStr = std::move(str); }
    void RefreshText() {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvan

#pragma once

#include <string>

#include "engine/core/multicast.h"
#include "engine/ui/control.h"

namespace engine {

class Text;

/// One line of typed text. A tap gives it the keyboard; Return, Escape or a touch elsewhere takes it away.
class InputField : public Control {
public:
    std::string text;  ///< Change it with `SetText`.
    int maxLength = 32;
    Handle<Text> label;               ///< Aligned to the left.
    Handle<SceneObject> placeholder;  ///< Active while the text is empty; optional.
    Handle<SceneObject> caret;        ///< A child of the label; optional.
    Multicast<const std::string&> changed;

    void SetText(const std::string& newText);
    bool HasFocus() const { return hasFocus; }

protected:
    void OnEnable() override;
    void OnTap() override { hasFocus = true; }

private:
    void OnFrame() override;
    void ReadKeyboard();
    void ShowText();
    void ShowCaret();

    bool hasFocus = false;
};

}  // namespace engine

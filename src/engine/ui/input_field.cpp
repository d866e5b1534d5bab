/*
 * Edits a line of text from the keyboard while it has focus. Each frame `OnFrame` passes the
 * edited text through `SetText`, which limits it, shows it and reports a change, and then places
 * the caret after the result.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/input.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(InputField, Control, text, maxLength, label, placeholder, caret);

namespace {
constexpr float kBlinkSeconds = 1;
}

void InputField::SetText(const std::string& newText) {
    // The limit counts code points, so the cut never splits a character's bytes.
    std::string kept = EncodeUtf8(DecodeUtf8(newText).substr(0, maxLength));
    if (kept == text) return;
    text = std::move(kept);
    ShowText();
    changed(text);
}

void InputField::OnEnable() {
    hasFocus = false;
    label->rich = false;
    ShowText();
}

void InputField::OnFrame() {
    if (hasFocus) ReadKeyboard();
    if (caret) ShowCaret();
}

void InputField::ReadKeyboard() {
    const Input& input = Input::Get();
    std::u32string codes = DecodeUtf8(text);
    // Backspace comes before the typed text, so a full field can swap its last character within
    // one frame.
    if (input.KeyPressed("backspace") && !codes.empty()) codes.pop_back();
    SetText(EncodeUtf8(codes) + input.TypedText());

    const bool touchedElsewhere = input.PointerPressed() && !IsPressed();
    // Focus goes last, so text typed in the same frame as Return is kept.
    if (touchedElsewhere || input.KeyPressed("return") || input.KeyPressed("escape")) hasFocus = false;
}

void InputField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::ShowCaret() {
    // Shown for the first half of each second: at 12.3 yes, at 12.7 no.
    caret->SetActive(hasFocus && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (!caret->IsActiveSelf()) return;
    const Rect line = label->GetWidget().LocalRect();
    caret->SetLocalPosition({line.min.x + label->TextSize().x, line.Centre().y, 0});
}

}  // namespace engine

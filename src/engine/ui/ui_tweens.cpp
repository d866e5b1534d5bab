/*
 * Builds tweens for interface components, writing plain fields directly and going through a setter
 * where the transform has to move.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

Tween TweenAlpha(Group& group, float alpha, float seconds) {
    return Tween::Field(group, group.alpha, alpha, seconds);
}

Tween TweenFill(Image& image, float amount, float seconds) {
    return Tween::Field(image, image.fillAmount, amount, seconds);
}

Tween TweenAnchoredPosition(Widget& widget, Vec2 position, float seconds) {
    const auto get = [&widget] { return widget.AnchoredPosition(); };
    const auto set = [&widget](Vec2 value) { widget.SetAnchoredPosition(value); };
    return Tween::Property(widget, get, set, position, seconds);
}

Tween TweenTyping(Text& target, std::string text, float seconds) {
    target.SetText(std::move(text));
    // Has to follow `SetText`, which shows all characters again.
    target.shownCharacters = 0;
    const auto show = [&target, total = target.CharacterCount()](float part) {
        // Rounds down, so half of 9 characters shows 4; the end restores the value that means no
        // limit.
        target.shownCharacters = part < 1 ? static_cast<int>(part * total) : Text::kAllCharacters;
    };
    return Tween::Value(target, 0.f, 1.f, seconds, show);
}

}  // namespace engine

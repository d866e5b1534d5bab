#pragma once

// Tweens of interface components. `Tween::Fade` and `Tween::Tint` serve images and texts as they are.

#include <string>

#include "engine/timing/tween.h"

namespace engine {

class Group;
class Image;
class Text;
class Widget;

Tween TweenAlpha(Group& group, float alpha, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);
Tween TweenAnchoredPosition(Widget& widget, Vec2 position, float seconds);
/// Sets the text at once and uncovers it letter by letter. Tags never show, and no word jumps to another line.
Tween TweenTyping(Text& target, std::string text, float seconds);

}  // namespace engine

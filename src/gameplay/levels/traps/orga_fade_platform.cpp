/*
 * Alternates a platform between solid and absent, with `StartCycle` and `Vanish` each calling the
 * other when its fade is done. The collider changes only at the ends of the fades, never during
 * one.
 */
#include "gameplay/levels/traps/orga_fade_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "engine/timing/tween.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {
namespace {

constexpr float kFadingTime = 1;

}  // namespace

REGISTER_COMPONENT(Orga_FadePlatform, Component, showTime, fadeTime, isTouchStart);

void Orga_FadePlatform::OnStart() {
    array_platform = Object().GetAllInChildren<SpriteRenderer>();
    boxCol = Object().GetInChildren<BoxCollider>();
    if (!isTouchStart && !isRun) StartCycle();
}

void Orga_FadePlatform::OnContactBegin(const Contact& contact) {
    // Once the cycle runs, further touches are ignored; otherwise each would start another cycle
    // over the same sprites.
    if (isTouchStart && !isRun && IsHero(contact.other)) StartCycle();
}

void Orga_FadePlatform::StartCycle() {
    isRun = true;
    boxCol->SetEnabled(true);
    // With the default times the platform is solid for 2 s of waiting and 1 s of fading, then
    // absent for 1 + 1 s, a round of 5 s.
    Fade(Color::White(), Color::Clear(), showTime, [this] { Vanish(); });
}

void Orga_FadePlatform::Vanish() {
    boxCol->SetEnabled(false);
    Fade(Color::Clear(), Color::White(), fadeTime, [this] { StartCycle(); });
}

void Orga_FadePlatform::Fade(Color from, Color to, float delay, Action then) {
    const auto paint = [this](Color color) {
        for (const Handle<SpriteRenderer>& sprite : array_platform) sprite->color = color;
    };
    // The delay comes before the fade, and `then` runs after both.
    Tween::Value(this, from, to, kFadingTime, paint).SetDelay(delay).OnComplete(std::move(then));
}

}  // namespace Quorvan

#include "drive/player/player.h"

#include "drive/game_state.h"
#include "drive/player/planner.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "screens/framework/base_layer.h"
#include "screens/framework/ui_manager.h"

namespace drive {
namespace {

using namespace Quorvan;

/// Out of the way of a script's own fingers.
constexpr int kFinger = 900;

/// How long he stands on one spot before he grows impatient.
constexpr float kPatienceSeconds = 8;
/// How long he stands on one spot before he hops towards where he is going whatever his plans say: his forecast of a
/// hop is rough, and can find every hop from a corner worse than staying in it.
constexpr float kStuckSeconds = 3 * kPatienceSeconds;
constexpr float kSameSpot = 0.05f;

}  // namespace

bool Player::IsInterrupted() {
    // These go away by themselves.
    static const std::set<std::string> kPassing{"NoticeDlg",      "TransitionDlg", "NearDeathDlg",  "VictoryDlg",
                                                "BossWarningDlg", "TCO_NoticeDlg", "ContinueHitDlg"};
    if (Engine::Get().Overlay()) return true;
    if (std::ranges::any_of(ActiveDialogs(), [](const std::string& name) { return !kPassing.contains(name); }))
        return true;
    return IsMenuShown();
}

void Player::Act() {
    LetGo();
    const float now = Time::Now();
    if (now < nextChoice || !UIManager::Existing()) return;
    // Counting from the beat, not from this frame, keeps the pace the same at any frame rate.
    nextChoice = std::max(nextChoice + kBeat, now + kBeat / 2);

    std::optional<Situation> situation = senses.Look();
    if (!situation) return;
    situation->hero.leftWait = lastLeft + situation->rules.hopInterval - now;
    situation->hero.rightWait = lastRight + situation->rules.hopInterval - now;
    if (engine::DistanceSquared(situation->hero.position, stoodAt) > kSameSpot * kSameSpot) {
        stoodAt = situation->hero.position;
        stoodSince = now;
    }
    situation->isImpatient = now - stoodSince >= kPatienceSeconds;
    Hop hop = ChooseHop(*situation);
    if (hop == Hop::None && now - stoodSince >= kStuckSeconds && !situation->destinations.empty()) {
        hop = situation->destinations.front().x < situation->hero.position.x ? Hop::Left : Hop::Right;
    }
    if (hop != Hop::None) Press(hop);
}

void Player::Press(Hop hop) {
    SceneObject* button =
        UIManager::Instance().showLayer->Object().Descendant(hop == Hop::Left ? "btn_left" : "btn_right");
    const std::optional<Rect> area = button ? VisibleRectOf(*button) : std::nullopt;
    if (!area) return;

    finger = Screen::Get().FromWindow(area->Centre());
    Input::Get().PushTouch({kFinger, TouchEvent::Phase::Down, *finger});
    (hop == Hop::Left ? lastLeft : lastRight) = Time::Now();
}

void Player::LetGo() {
    if (finger) Input::Get().PushTouch({kFinger, TouchEvent::Phase::Up, *finger});
    finger.reset();
}

}  // namespace drive

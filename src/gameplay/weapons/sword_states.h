#pragma once

// The sword's states. Idle until an enemy comes near; then it turns to it, and swings and tracks by turns:
//
//     None -> Ani -> Attack <-> LookAt        any -> None when the last enemy leaves
//                                             any -> Exit -> None when the gun takes over

#include "engine/timing/tween.h"
#include "foundation/fsm/state.h"
#include "foundation/time/qv_timer.h"

namespace Quorvan {

class PlayerSword;

class NoneState_PlayerSword : public FSM::State<PlayerSword> {
public:
    static constexpr const char* kName = "NoneState_PlayerSword";
    using State::State;

    void OnEnter() override;
};

/// Turns to the target, and silences the gun.
class AniState_PlayerSword : public FSM::State<PlayerSword> {
public:
    static constexpr const char* kName = "AniState_PlayerSword";
    using State::State;

    void OnEnter() override;
    void OnUpdate() override;

private:
    QVTimer timer;
};

/// Tracks the target until the next swing is due.
class LookAtState__PlayerSword : public FSM::State<PlayerSword> {
public:
    static constexpr const char* kName = "LookAtState__PlayerSword";
    using State::State;

    void OnEnter() override;
    void OnUpdate() override;

private:
    QVTimer timer;
};

/// One swing: the wind-up, then the hit.
class AttackState__PlayerSword : public FSM::State<PlayerSword> {
public:
    static constexpr const char* kName = "AttackState__PlayerSword";
    using State::State;

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Tween atkSq;
};

/// Lets go.
class ExitState__PlayerSword : public FSM::State<PlayerSword> {
public:
    static constexpr const char* kName = "ExitState__PlayerSword";
    using State::State;

    void OnEnter() override;
    void OnUpdate() override;

private:
    QVTimer timer;
};

}  // namespace Quorvan

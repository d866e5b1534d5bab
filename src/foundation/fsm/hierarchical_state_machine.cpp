/*
 * Keeps one current state and at most one waiting request. `ChangeState` only stores a name; the
 * next `Update` hands it to `Apply`, which finds the state, swaps it in through `Enter` and passes
 * a second name part on to the state itself. `Init` and `ForceChangeState` call `Apply` directly.
 * The overwrite flag is false only while a request is stored, since the two are set and cleared
 * together.
 */
#include "foundation/fsm/hierarchical_state_machine.h"

#include "engine/core/log.h"

namespace Quorvan::FSM {
namespace {

/// The names between the "::", without the empty ones.
std::vector<std::string> SplitName(const std::string& name) {
    constexpr std::string_view kSeparator = "::";
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < name.size();) {
        // `min` turns "not found" into the end of the name. "A::B" gives A from 0 to 1, then goes
        // on at 3 and gives B.
        const std::size_t end = std::min(name.find(kSeparator, start), name.size());
        if (end > start) parts.push_back(name.substr(start, end - start));
        start = end + kSeparator.size();
    }
    return parts;
}

}  // namespace

void HierarchicalStateMachine::Init(StateList states, const std::string& defaultState) {
    nameDictionary.Add(std::move(states));
    Apply(defaultState);
}

void HierarchicalStateMachine::ChangeState(const std::string& stateName, bool overwriteFlag) {
    if (!currentOverwriteFlag) {
        if (enableDebug) Log::Warning("Reject state changing from {} to {}", *pendingStateChange, stateName);
        return;
    }
    if (enableDebug) {
        if (pendingStateChange)
            Log::Warning("ChangeState will replace state {} with {}", *pendingStateChange, stateName);
        Log::Debug("Prepare Change state from {} to {}", CurrentStateName(), stateName);
    }
    pendingStateChange = stateName;
    currentOverwriteFlag = overwriteFlag;
}

void HierarchicalStateMachine::ForceChangeState(const std::string& stateName) {
    Apply(stateName);
    CleanPendingState();
}

void HierarchicalStateMachine::CleanPendingState() {
    pendingStateChange.reset();
    currentOverwriteFlag = true;
}

void HierarchicalStateMachine::Update() {
    if (pendingStateChange) Apply(*pendingStateChange);
    // Cleared before `OnUpdate` runs, so that a request made there is kept for the next call.
    CleanPendingState();
    if (currentState) currentState->OnUpdate();
}

bool HierarchicalStateMachine::In(const std::vector<std::string>& names) const {
    return std::ranges::any_of(names, [this](const std::string& name) { return In(name); });
}

std::string HierarchicalStateMachine::CurrentStateName() const {
    return currentState ? currentState->HierachicalName() : "";
}

std::string HierarchicalStateMachine::PreviousStateName() const {
    return previousState ? previousState->HierachicalName() : "";
}

void HierarchicalStateMachine::Apply(const std::string& stateName) {
    // The parts are copies: `Update` passes a reference to the pending name, which a state may
    // overwrite from `OnExit` or `OnEnter` below.
    const std::vector<std::string> parts = SplitName(stateName);
    if (parts.empty() || parts.size() > 2) {
        Log::ErrorAbout(owner ? owner->Path() : "", "Invalid state name: {}", stateName);
        return;
    }
    IState* state = nameDictionary.FindOrReport(parts.front());
    if (!state) return;

    const bool namesSubState = parts.size() == 2;
    // For "A::B", an A that is current stays entered and changes only its sub-state, while a plain
    // "A" exits and enters it again.
    if (!namesSubState || state != currentState) Enter(*state);
    if (namesSubState) state->OnStateChange(parts.back());
    if (!StateChanged.Empty()) StateChanged(PreviousStateName(), CurrentStateName());
}

void HierarchicalStateMachine::Enter(IState& state) {
    // Logged before `OnExit`, where a composite forgets its sub-state and with it the second half
    // of its name.
    if (enableDebug) Log::Debug("Change state from {} to {} Already", CurrentStateName(), state.HierachicalName());
    if (currentState) currentState->OnExit();
    previousState = currentState;
    currentState = &state;
    state.OnEnter();
}

}  // namespace Quorvan::FSM

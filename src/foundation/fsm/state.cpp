/*
 * Supplies the lookup of states by name and the calls that a composite passes down to its current
 * sub-state. `BranchState::Init` only stores the states; entering picks the default one and
 * exiting clears it, so updates between an exit and the next entry reach nothing. A leaf's name is
 * worked out when first asked for and then kept, and `StateTable` files the state under it.
 */
#include "foundation/fsm/state.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "foundation/fsm/hierarchical_state_machine.h"

namespace Quorvan::FSM {

void LeafState::OnStateChange(const std::string& newState) {
    throw std::logic_error("not implemented: " + Name() + " has no sub-states, so none named " + newState);
}

const std::string& LeafState::Name() const {
    if (name.empty()) {
        // In "Quorvan::IdleState" the last colon is at 8, so the name starts at 9. Without a colon
        // `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole string.
        const std::string qualified = boost::core::demangle(typeid(*this).name());
        name = qualified.substr(qualified.rfind(':') + 1);
    }
    return name;
}

void StateTable::Add(StateList added) {
    for (auto& state : added) {
        const std::string name = state->Name();
        // On a duplicate, the states added before it remain in the table.
        if (!states.try_emplace(name, std::move(state)).second) throw std::logic_error("two states are named " + name);
    }
}

IState* StateTable::Find(const std::string& name) const {
    const auto found = states.find(name);
    return found == states.end() ? nullptr : found->second.get();
}

IState* StateTable::FindOrReport(const std::string& name) const {
    IState* state = Find(name);
    if (!state) Log::Error("Invalid state name: {}", name);
    return state;
}

void BranchState::Init(StateList states, std::string defaultStateName) {
    nameDictionary.Add(std::move(states));
    defaultState = std::move(defaultStateName);
}

void BranchState::OnEnter() {
    currentState = GetStateByName(defaultState);
    if (!currentState) return;
    if (hsm.enableDebug) Log::Debug("CompositeState::OnEnter {}", currentState->HierachicalName());
    currentState->OnEnter();
}

void BranchState::OnExit() {
    if (!currentState) return;
    if (hsm.enableDebug) Log::Debug("CompositeState::OnExit {}", currentState->HierachicalName());
    currentState->OnExit();
    currentState = nullptr;
}

void BranchState::OnStateChange(const std::string& stateName) {
    if (hsm.enableDebug) {
        Log::Debug("Change sub state from {} to {}", currentState ? currentState->HierachicalName() : "", stateName);
    }
    // Naming the sub-state that is already current exits and enters it again.
    if (currentState) currentState->OnExit();
    currentState = GetStateByName(stateName);
    if (currentState) currentState->OnEnter();
}

void BranchState::OnUpdate() {
    if (currentState) currentState->OnUpdate();
}

void BranchState::OnFixedUpdate() {
    if (currentState) currentState->OnFixedUpdate();
}

std::string BranchState::HierachicalName() const {
    // Composites can nest, so this may return "A::B::C", though `HierarchicalStateMachine::Apply`
    // accepts two parts at most.
    return currentState ? Name() + "::" + currentState->HierachicalName() : Name();
}

}  // namespace Quorvan::FSM

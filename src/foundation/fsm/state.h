#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvan::FSM {

class HierarchicalStateMachine;

/// What a state machine asks of a state.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// Changes to the sub-state of that name.
    virtual void OnStateChange(const std::string& newState) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual const std::string& Name() const = 0;
    /// "Outer::Inner" while a sub-state is current.
    virtual std::string HierachicalName() const = 0;
};

using StateList = std::vector<std::unique_ptr<IState>>;

/// One of each state class, for `Init`: `hsm.Init(MakeStates<IdleState, ChaseState>(*this, hsm), "IdleState")`.
template <class... States, class Owner>
StateList MakeStates(Owner& owner, HierarchicalStateMachine& hsm) {
    StateList states;
    (states.push_back(std::make_unique<States>(owner, hsm)), ...);
    return states;
}

/// A state without sub-states. Unless it is given a name, it is named after its class.
class LeafState : public IState {
public:
    explicit LeafState(HierarchicalStateMachine& hsm, std::string name) : hsm(hsm), name(std::move(name)) {}

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    /// Throws std::logic_error.
    void OnStateChange(const std::string& newState) override;
    const std::string& Name() const override;
    std::string HierachicalName() const override { return Name(); }

protected:
    HierarchicalStateMachine& hsm;

private:
    mutable std::string name;  ///< Filled on first use: a constructor cannot yet tell the final class.
};

/// States by name. Two states of one name throw std::logic_error.
class StateTable {
public:
    void Add(StateList added);
    IState* Find(const std::string& name) const;
    /// As `Find`, with an error line when there is none.
    IState* FindOrReport(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<IState>> states;
};

/// A state that holds sub-states, one of which is current while it is.
class BranchState : public LeafState {
public:
    static constexpr bool IsCompositeState = true;

    using LeafState::LeafState;

    /// Enters nothing yet.
    void Init(StateList states, std::string defaultStateName);
    IState* CurrentState() const { return currentState; }
    IState* GetStateByName(const std::string& stateName) const { return nameDictionary.FindOrReport(stateName); }

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnStateChange(const std::string& stateName) override;
    std::string HierachicalName() const override;

private:
    StateTable nameDictionary;
    std::string defaultState;
    IState* currentState = nullptr;
};

/// The base of a leaf state that works on an owner, which outlives it.
template <class T>
class State : public LeafState {
public:
    State(T& owner, HierarchicalStateMachine& hsm, std::string name = {})
        : LeafState(hsm, std::move(name)), owner(owner) {}

protected:
    T& owner;
};

/// The same for a state with sub-states.
template <class T>
class CompositeState : public BranchState {
public:
    CompositeState(T& owner, HierarchicalStateMachine& hsm, std::string name = {})
        : BranchState(hsm, std::move(name)), owner(owner) {}

protected:
    T& owner;
};

}  // namespace Quorvan::FSM

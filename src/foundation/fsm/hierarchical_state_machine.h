#pragma once

#include <optional>

#include "foundation/fsm/state.h"
#include "foundation/game.h"

namespace Quorvan::FSM {

/// Named states, one of them current. A change is requested by name and applied by the next `Update`, which the owner
/// calls once a frame. An unknown name logs an error and changes nothing; "Outer::Inner" names a sub-state.
class HierarchicalStateMachine {
public:
    bool enableDebug;  ///< Logs every change.
    Handle<SceneObject> owner;
    Multicast<const std::string&, const std::string&> StateChanged;  ///< (previous name, current name)

    explicit HierarchicalStateMachine(bool enableDebug = false, SceneObject* owner = nullptr)
        : enableDebug(enableDebug), owner(owner) {}
    HierarchicalStateMachine(const HierarchicalStateMachine&) = delete;
    HierarchicalStateMachine& operator=(const HierarchicalStateMachine&) = delete;

    /// Takes the states and enters the default one at once.
    void Init(StateList states, const std::string& defaultState);

    /// Without `overwriteFlag`, later requests are rejected until this one has been applied.
    void ChangeState(const std::string& stateName, bool overwriteFlag = true);
    /// Changes at once, and drops any request.
    void ForceChangeState(const std::string& stateName);
    void CleanPendingState();

    /// Applies the request, if any, and updates the current state. A request made while another is being applied is
    /// lost.
    void Update();

    /// Whether the current state has one of these plain names.
    template <class... Names>
    bool In(const Names&... names) const {
        return currentState && ((currentState->Name() == names) || ...);
    }
    bool In(const std::vector<std::string>& names) const;
    bool CheckContainsState(const std::string& stateName) const { return nameDictionary.Find(stateName); }

    IState* CurrentState() const { return currentState; }
    IState* PreviousState() const { return previousState; }
    std::string CurrentStateName() const;
    std::string PreviousStateName() const;

private:
    void Apply(const std::string& stateName);
    void Enter(IState& state);

    StateTable nameDictionary;
    IState* currentState = nullptr;
    IState* previousState = nullptr;
    std::optional<std::string> pendingStateChange;
    bool currentOverwriteFlag = true;
};

}  // namespace Quorvan::FSM

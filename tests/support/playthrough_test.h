#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/game_test.h"

/// Plays the game as a player does, by taps and the built-in player alone, so it works on a launched process too.
class PlaythroughTest : public GameTest {
protected:
    /// One value of `state` as text; empty for null.
    std::string StateOf(const std::string& key) { return State().At(key).text; }
    /// A prop's count in the progress record.
    int Owned(int propId);
    /// Every count of the progress record, by prop id, as the record writes them.
    std::map<int, std::string> Wallet();

    /// Waits out the advert, if one is showing, and closes it.
    void CloseAdvert();
    /// Takes the first card of the skill picker, and passes on a second helping.
    void PickSkill();
    /// Does the next thing that a run asks for, up to its result: a second of play, or the answer to a dialog.
    void Proceed();
    /// Proceeds until the dialog is up.
    void PlayUntil(const std::string& dialog);

    void StartRun();
    /// From the menu, pays a chapter's five energy (checking that they were taken) and plays through its boss to a
    /// victory, waiting for the last coins to land.
    void WinChapterRun();
    /// Waits, a game minute at a time, until there is energy for a run.
    void RestUntilEnergyIsBack();
    /// Takes the plain reward, and waits for the menu.
    void Collect();
    /// Does what a new player does next: taps what the tutorial's hand points at, or else plays, collects and starts
    /// again. `getEnergy` is how this player comes by the energy for a run.
    void FollowTheHand(const std::function<void()>& getEnergy);
};

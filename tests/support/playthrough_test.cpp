/*
 * Plays the game through text commands, choosing each move from the state the game reports.
 * Proceed makes one move, PlayUntil repeats it until a dialog appears, and WinChapterRun joins
 * these into a run from the menu to victory. FollowTheHand also handles the menu and the tutorial,
 * and falls back on Proceed elsewhere. Prop counts are read from the record that the `save`
 * command answers with.
 */
#include "support/playthrough_test.h"

#include "data/prop_type.h"
#include "engine/assets/json.h"

// A prop that is missing from the record counts as 0. The count is stored as text, and std::stoi
// throws if it does not fit an int; Wallet keeps the text and has no such limit.
int PlaythroughTest::Owned(int propId) {
    const Node answer = Do("save");
    for (const Node& prop : answer.At("record").At("list_propDataNum").items) {
        if (prop.At("id").AsInt() == propId) return std::stoi(prop.At("num").text);
    }
    return 0;
}

std::map<int, std::string> PlaythroughTest::Wallet() {
    std::map<int, std::string> counts;
    const Node answer = Do("save");
    for (const Node& prop : answer.At("record").At("list_propDataNum").items) {
        counts[prop.At("id").AsInt()] = prop.At("num").text;
    }
    return counts;
}

void PlaythroughTest::CloseAdvert() {
    if (StateOf("advert").empty()) return;
    TapWhenReady("btn_closeAdvert");
    Step(2);
}

void PlaythroughTest::PickSkill() {
    // The pass button is tried first, and if that tap succeeds the call ends without taking a
    // card.
    if (Try("tap OnPassBtnClick").At("ok").AsBool()) return;
    TapWhenReady("TCO_SkillItem");
    if (HasDialog("ThreeChooseOneDlg")) TapWhenReady("OnPassBtnClick");
}

void PlaythroughTest::Proceed() {
    // The advert is checked before the dialogs, so it is closed before any of them is answered.
    if (!StateOf("advert").empty()) {
        CloseAdvert();
    } else if (HasDialog("TransitionDlg")) {
        Wait(0.25);
    } else if (HasDialog("ThreeChooseOneDlg")) {
        PickSkill();
    } else if (HasDialog("PlayerDeadDlg")) {
        TapWhenReady("btn_Relive_ad");
        Step(2);
    } else {
        Do("play 1");
        Step();
    }
}

void PlaythroughTest::PlayUntil(const std::string& dialog) {
    constexpr int kPatience = 2000;
    for (int turn = 0; !HasDialog(dialog); ++turn) {
        // A result means the run is over and no other dialog can be expected from it. Waiting for
        // GameResultDlg itself still works, because the loop condition is tested first. The turn
        // limit lets 2001 moves pass before giving up.
        if (turn > kPatience || HasDialog("GameResultDlg")) {
            throw std::runtime_error("no " + dialog + " came: " + engine::WriteJson(State()));
        }
        Proceed();
    }
}

void PlaythroughTest::StartRun() {
    TapWhenReady("btn_StartGame");
    WaitUntil([&] { return StateOf("gameState") == "Fight"; });
}

void PlaythroughTest::WinChapterRun() {
    // Read before the tap, since the start takes the energy: 30 here must be 25 afterwards.
    const int energy = Owned(Quorvan::kEnergyPropId);
    TapWhenReady("btn_StartGame");
    EXPECT_EQ(Owned(Quorvan::kEnergyPropId), energy - 5);
    // Waiting for the boss first makes a run that ends before the boss throw, instead of passing
    // as an ordinary result.
    PlayUntil("BossWarningDlg");
    PlayUntil("GameResultDlg");
    if (StateOf("gameState") != "Victory") throw std::runtime_error("the run was lost: " + engine::WriteJson(State()));
    Wait(3);  // The last coins land.
}

void PlaythroughTest::RestUntilEnergyIsBack() {
    while (Owned(Quorvan::kEnergyPropId) < 5) Wait(60);
}

void PlaythroughTest::Collect() {
    TapWhenReady("btn_get");
    WaitUntil([&] { return StateOf("layer") == "MainLayer" && !HasDialog("TransitionDlg"); });
}

void PlaythroughTest::FollowTheHand(const std::function<void()>& getEnergy) {
    // A highlighted object outranks everything else, except while an advert is up.
    if (const std::string lifted = StateOf("highlight"); !lifted.empty() && StateOf("advert").empty()) {
        TapWhenReady(lifted);
        Wait(0.2);
    } else if (HasDialog("GameResultDlg")) {
        Collect();
    } else if (StateOf("gameState") != "MainLayer" || HasDialog("TransitionDlg")) {
        Proceed();
    } else if (StateOf("guide") == "120") {
        TapWhenReady("Toggle_Talent");
    } else {
        getEnergy();
        TapWhenReady("Toggle_Fight");
        // Opening the tab may bring up a new highlight. Then the start is left to the next call,
        // which taps what is highlighted.
        if (StateOf("highlight").empty()) TapWhenReady("btn_StartGame");
    }
}

#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "data/app_data.h"
#include "screens/progression/prop_data_mgr.h"
#include "support/game_test.h"
#include "support/service_calls.h"

/// A test of the menu's pages, on a game that runs inside this process.
class ProgressionTest : public GameTest {
protected:
    /// Launches from a save that holds only the given fields, and waits for the first advert to be ready.
    void LaunchWith(const std::string& fields = "");
    /// Has every advert of the next launch fail to load.
    void WithoutAdverts();

    /// Taps, and lets what the tap showed be laid out.
    void Press(const std::string& name);
    void CloseAdvert();

    /// The visible texts on objects of that name, in tree order.
    std::vector<std::string> Texts(const std::string& name);
    bool CanTap(const std::string& name);

    /// The tap shows the notice, and leaves the saved record as it was.
    void ExpectRefusal(const std::string& name, const std::string& notice);
    /// The last analytics record of that name ends with `fields`.
    void ExpectReported(const std::string& event, const std::string& fields) const;

    static Quorvan::AppData& Progress() { return Quorvan::AppData::Instance(); }
    static int Count(int propId) { return Quorvan::PropDataMgr::GetPropNum(propId); }
    /// Behind the screens' backs: none of them refreshes.
    static void SetCount(int propId, int count) { Quorvan::PropDataMgr::GetPropSavedData(propId)->num = count; }

    std::optional<ServiceCalls> services;
};

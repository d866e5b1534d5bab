/*
 * Launches the real game in this process and checks what the host's signal that the player has
 * come in sends to analytics: one guide record and one start record, even when the signal comes
 * twice.
 */
#include <gmock/gmock.h>

#include "services/sdk_control.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

using HostSignalsTest = GameTest;

TEST_F(HostSignalsTest, TheSignalThatThePlayerIsInReportsTheFirstRunOnce) {
    Launch();
    Step(2);
    // Made only after the launch, so that records sent during start-up stay out of the comparison.
    ServiceCalls calls;
    SDKControl& facade = SDKControl::Instance();
    // The second call must add nothing, which is why each name appears once in the lists below.
    facade.SetPlayerGetInGameTrue();
    facade.SetPlayerGetInGameTrue();

    EXPECT_TRUE(facade.isPlayerGetInGame);
    EXPECT_THAT(calls.Names("analytics"), ElementsAre("kx_guide", "kx_start_play"));
    EXPECT_THAT(
        calls.Args("kx_guide"),
        ElementsAre(
            R"({"lev":0,"max_lev":0,"play_id":0,"play_lev":0,"max_play_id":0,"max_play_lev":0,"guide_id":999,"guide_name":"Entered the game"})"));
    EXPECT_THAT(
        calls.Args("kx_start_play"),
        ElementsAre(
            R"({"lev":0,"max_lev":0,"play_id":0,"play_lev":1,"max_play_id":0,"max_play_lev":0,"play_type":"Adventure levels",)"
            R"("play_difficulty":"简单","is_continue":0,"role_id":"Tumbo","weapon_id":0,"weapon_name":"","weapon_level":0,)"
            R"("weapon_advancedlvl":0,"gun_id":0,"gun_name":"","gun_level":0,"gun_advancedlvl":0,"chapter":"0000001"})"));
}

}  // namespace
}  // namespace Quorvan

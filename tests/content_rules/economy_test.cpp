// Whether the economy closes: what crafting every weapon and taking it to five stars costs, against what won runs of
// the campaign pay on average. docs/balance.md quotes the figures this prints.

#include <gmock/gmock.h>

#include <iostream>

#include "data/config_manager.h"
#include "data/prop_type.h"
#include "data/records/weapon_item_data.h"
#include "data/tables/game_result_config.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/level_data_config.h"
#include "data/tables/prop_data_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/weapon_advance_config.h"
#include "data/weapon_datas.h"
#include "engine/assets/decode.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

constexpr int kFirstChapter = 1;
constexpr int kLastChapter = 5;

// What a player would find fair for one weapon, counting won runs and the result's plain reward alone: a run of the
// last chapter takes six to seven minutes, so five stars within some three hours of play, and the top level within six.
constexpr int kMostRunsToFiveStars = 30;
constexpr int kMostRunsToTopLevel = 60;

/// Counts by prop id; averages where they are what a run pays.
using Amounts = std::map<int, double>;

void Add(Amounts& to, const std::vector<PropDataConfigInfo4Save>& price) {
    for (const auto& [id, count] : price) to[id] += count;
}

/// What one kind of reward in a result row pays on average: its chance, times the mean of its count, shared among its
/// branches as each single item draws one of them.
void AddAverage(Amounts& to, PropType type, float chance, Vec2Int count, const std::vector<int>& branches) {
    if (chance <= 0 || branches.empty()) return;
    const double items = std::min(chance, 1.0f) * (count.x + count.y) / 2.0;
    for (const int branch : branches) {
        to[PropDataConfig::GetPropId(static_cast<int>(type), branch)] += items / static_cast<double>(branches.size());
    }
}

/// The plain reward of a result row: no advert multiplier, and none of the gold that enemies drop in the rooms.
Amounts AverageResult(const GameResultConfigInfo& row) {
    Amounts pay;
    AddAverage(pay, PropType::Economics, 1, row.propNum_gold, {static_cast<int>(PTB_Economics::Gold)});
    AddAverage(pay, PropType::Economics, row.propGetRate_dia, row.propNum_dia,
               {static_cast<int>(PTB_Economics::Diamond)});
    AddAverage(pay, PropType::IntensityMat, 1, row.propNum_lift, row.propBranch_lift);
    AddAverage(pay, PropType::NormalMakeMat, row.propGetRate_advance, row.propNum_advance, row.porpBranch_advance);
    AddAverage(pay, PropType::SpecialMakeMat_Gun, row.propGetRate_plane_gun, row.propNum_plane_gun,
               row.propBranch_plane_gun);
    AddAverage(pay, PropType::SpecialMakeMat_Sword, row.propGetRate_plane_sword, row.propNum_plane_sword,
               row.propBranch_plane_sword);
    AddAverage(pay, PropType::RolePiece, row.propGetRate_role, row.propNum_role, row.propBranch_role);
    return pay;
}

/// How many won runs of each chapter cover a price, from a new save's wallet.
struct RunPlan {
    std::map<int, int> runs;  ///< By chapter.
    std::set<int> unpaid;     ///< Props of the price that no run pays.

    int Total() const {
        int total = 0;
        for (const auto& [chapter, count] : runs) total += count;
        return total;
    }
};

class Economy : public EngineTest {
protected:
    const ConfigManager& tables = Make("template: templates/services/config").Require<ConfigManager>();
    const WeaponDatas& weaponData = *LoadAsset<WeaponDatas>("data/WeaponData");

    std::vector<WeaponItemData> Weapons() const {
        std::vector<WeaponItemData> all = weaponData.weaponDatas.list_weaponDatas_gun;
        std::ranges::copy(weaponData.weaponDatas.list_weaponDatas_sword, std::back_inserter(all));
        return all;
    }

    const WeaponAdvanceConfigInfo& Advance(int id, int stars) const {
        const WeaponAdvanceConfigInfo* row = tables.weaponAdvanceConfig->GetInfo(id, stars);
        if (!row) throw std::runtime_error(fmt::format("no advance row of weapon {} at {} stars", id, stars));
        return *row;
    }

    const BaseWeponPropertyConfigInfo& Stats(int id, int stars, int level) const {
        const BaseWeponPropertyConfigInfo* row = nullptr;
        if (id < kFirstSwordId) {
            row = tables.GetGunDataConfig(id)->GetInfo(stars, level);
        } else {
            row = tables.GetSwordDataConfig(id)->GetInfo(stars, level);
        }
        if (!row)
            throw std::runtime_error(fmt::format("no stats row of weapon {} at {} stars, level {}", id, stars, level));
        return *row;
    }

    /// Crafting, when a new save does not own the weapon, and each star after it.
    Amounts FiveStars(const WeaponItemData& weapon) const {
        Amounts price;
        const bool owned =
            weapon.weaponState == WeaponSelectItemState::Unlock || weapon.weaponState == WeaponSelectItemState::Equ;
        if (!owned) Add(price, Advance(weapon.id, 0).list_remoldProps);
        const int top = Advance(weapon.id, 0).starNumMax;
        for (int stars = 1; stars <= top; ++stars) Add(price, Advance(weapon.id, stars).list_remoldProps);
        return price;
    }

    /// Each level up to the cap of the top star count, each paid at the fewest stars that allow it.
    Amounts Levels(const WeaponItemData& weapon) const {
        Amounts price;
        const int top = Advance(weapon.id, 0).starNumMax;
        int stars = 0;
        for (int level = 1; level < Advance(weapon.id, top).levelNumLimit; ++level) {
            while (Advance(weapon.id, stars).levelNumLimit <= level) ++stars;
            Add(price, Stats(weapon.id, stars, level).list_propLift4Pay);
        }
        return price;
    }

    Amounts WonRun(int chapter) const {
        const int levels = tables.levelDataConfig_ZB->GetChapterLevelNum(chapter);
        return AverageResult(tables.gameResultConfig->GetInfo(chapter, levels, 1));
    }

    /// Adds won runs one at a time, each of the chapter whose pay covers the largest share of what is still short,
    /// until nothing is. A plan that a player could follow; the fewest runs may be fewer.
    RunPlan Plan(const Amounts& price) const {
        Amounts held;
        for (const auto& [id, count] : tables.propDataConfig->list_oriNum) held[id] = count;
        RunPlan plan;
        std::map<int, Amounts> pays;
        for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) pays[chapter] = WonRun(chapter);
        for (const auto& [id, count] : price) {
            if (std::ranges::none_of(pays, [&](const auto& pay) { return pay.second.contains(id); }))
                plan.unpaid.insert(id);
        }
        if (!plan.unpaid.empty()) return plan;

        const auto shortOf = [&](int id) { return std::max(0.0, price.at(id) - held[id]); };
        for (;;) {
            int best = 0;
            double bestShare = 0;
            for (const auto& [chapter, pay] : pays) {
                double share = 0;
                for (const auto& [id, count] : price) {
                    if (pay.contains(id)) share += std::min(shortOf(id), pay.at(id)) / count;
                }
                if (share > bestShare) {
                    best = chapter;
                    bestShare = share;
                }
            }
            if (best == 0) return plan;
            ++plan.runs[best];
            for (const auto& [id, count] : pays.at(best)) held[id] += count;
        }
    }

    static std::string Describe(const Amounts& amounts) {
        std::string text;
        for (const auto& [id, count] : amounts) text += fmt::format("{}{}:{:.0f}", text.empty() ? "" : " ", id, count);
        return text;
    }

    static std::string Describe(const RunPlan& plan) {
        std::string text;
        for (const auto& [chapter, count] : plan.runs)
            text += fmt::format("{}{}x ch{}", text.empty() ? "" : " + ", count, chapter);
        return fmt::format("{} runs ({})", plan.Total(), text);
    }
};

TEST_F(Economy, WhatAWonRunPaysGrowsWithTheChapter) {
    std::cout << "What a won run pays on average (the result's plain reward), by prop id:\n";
    double gold = 0;
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const Amounts pay = WonRun(chapter);
        std::cout << fmt::format("  chapter {}: {}\n", chapter, Describe(pay));
        EXPECT_GT(pay.at(kGoldPropId), gold) << chapter;
        gold = pay.at(kGoldPropId);
        // Each chapter has the star material that only it pays.
        const int material = PropDataConfig::GetPropId(static_cast<int>(PropType::NormalMakeMat), chapter - 1);
        EXPECT_GE(pay.contains(material) ? pay.at(material) : 0, 1.0) << chapter;
    }
}

TEST_F(Economy, EveryWeaponCanBeCraftedAndTakenToFiveStarsByWinningRuns) {
    Amounts allFiveStars, allTop;
    for (const WeaponItemData& weapon : Weapons()) {
        SCOPED_TRACE(weapon.id);
        const Amounts fiveStars = FiveStars(weapon);
        Amounts top = fiveStars;
        for (const auto& [id, count] : Levels(weapon)) top[id] += count;
        for (const auto& [id, count] : fiveStars) allFiveStars[id] += count;
        for (const auto& [id, count] : top) allTop[id] += count;

        const RunPlan toFiveStars = Plan(fiveStars), toTop = Plan(top);
        std::cout << fmt::format("{} {}\n  five stars: {}\n    {}\n  and its top level: {}\n    {}\n", weapon.id,
                                 weapon.weaponName, Describe(fiveStars), Describe(toFiveStars), Describe(top),
                                 Describe(toTop));
        EXPECT_THAT(toTop.unpaid, testing::IsEmpty()) << "no run pays these";
        EXPECT_LE(toFiveStars.Total(), kMostRunsToFiveStars);
        EXPECT_LE(toTop.Total(), kMostRunsToTopLevel);
    }
    std::cout << fmt::format("All six\n  five stars: {}\n    {}\n  and their top levels: {}\n    {}\n",
                             Describe(allFiveStars), Describe(Plan(allFiveStars)), Describe(allTop),
                             Describe(Plan(allTop)));
}

}  // namespace
}  // namespace Quorvan

/*
 * Repairs a loaded record against a first-run record, which supplies the content's limits. Match
 * pairs each saved entry with its original by key and passes it to a repair function for its type,
 * or to a stray handler if it has no original or is a second copy. Limits are copied from the
 * original first, and the player's progress is then clamped to them. The whole record is compared
 * as JSON before and after to tell whether anything changed.
 */
#include "data/save_repair.h"

#include "data/config_manager.h"
#include "data/tables/weapon_advance_config.h"

namespace Quorvan {
namespace {

/// Far beyond any real count of rolls or levels, and far below where adding to one would overflow.
constexpr int kLargestTally = 1'000'000;

// The bounds take no part in deducing T, so plain integer bounds convert to the type of `value`.
// `lowest` must not exceed `highest`, as std::clamp requires.
template <class T>
void Clamp(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    value = std::clamp(value, lowest, highest);
}

// The cap is replaced before the count is clamped: a saved 5 of 5 becomes 3 of 3 when the
// content's cap is 3.
void ClampCounter(GameIntData& counter, int max) {
    counter.max = max;
    Clamp(counter.cur, 0, max);
}

/// Calls `known(entry, original)` for the entry that stands for each of `originals`, and `stray(entry)` for the others:
/// those the content lacks, and second copies.
template <class Entry, class Key, class Known, class Stray>
void Match(std::vector<Entry>& entries, const std::vector<Entry>& originals, Key Entry::*key, Known known,
           Stray stray) {
    for (Entry& entry : entries) {
        const auto original = std::ranges::find(originals, entry.*key, key);
        // Compares addresses: the first entry with this key must be this very entry, so a later
        // duplicate counts as stray.
        const bool isFirstCopy = &*std::ranges::find(entries, entry.*key, key) == &entry;
        if (original != originals.end() && isFirstCopy) {
            known(entry, *original);
        } else {
            stray(entry);
        }
    }
}

template <class Entry, class Key, class Known>
void Match(std::vector<Entry>& entries, const std::vector<Entry>& originals, Key Entry::*key, Known known) {
    Match(entries, originals, key, known, [](Entry&) {});
}

// The original state is the lower bound, so a chapter that is Easy in a new save cannot stay at
// Lock, while one raised to Difficulty keeps it.
void RepairChapter(LevelChapterData& chapter, const LevelChapterData& original) {
    chapter.levelNum = original.levelNum;
    Clamp(chapter.highestClearLevelNum, 0, chapter.levelNum);
    Clamp(chapter.chapterState, original.chapterState, ChapterDifficultyBranch::Difficulty);
}

void RepairWeapon(WeaponItemData& weapon, const WeaponItemData& original) {
    using State = WeaponSelectItemState;
    // A stored number can lie outside the enum, and clamping it would pick an arbitrary end state,
    // so the first-run state is used.
    if (weapon.weaponState < State::Lock || weapon.weaponState > State::LockEmpty) {
        weapon.weaponState = original.weaponState;
    }
    weapon.weaponType = original.weaponType;
    ClampCounter(weapon.starsNum, original.starsNum.max);
    Clamp(weapon.forceIconStrasId, WeaponItemData::kNoChosenLook, weapon.starsNum.max);
    // The level limit depends on the star count, so the stars must be repaired before this lookup.
    // Without a matching row the level falls to 1.
    const auto* advance = ConfigManager::Instance().weaponAdvanceConfig->GetInfo(weapon.id, weapon.starsNum.cur);
    Clamp(weapon.levelNum, 1, advance ? advance->levelNumLimit : 1);
}

/// Leaves exactly one weapon of the list equipped: the first that is, or else the one a new save holds.
void EquipOne(std::vector<WeaponItemData>& weapons, const std::vector<WeaponItemData>& originals) {
    using State = WeaponSelectItemState;
    auto chosen = std::ranges::find(weapons, State::Equ, &WeaponItemData::weaponState);
    const auto starter = std::ranges::find(originals, State::Equ, &WeaponItemData::weaponState);
    if (chosen == weapons.end() && starter != originals.end()) {
        // Falls back to the starter even if its saved state was locked. If the originals equip
        // nothing either, `chosen` stays at the end and no weapon is equipped.
        chosen = std::ranges::find(weapons, starter->id, &WeaponItemData::id);
    }
    for (WeaponItemData& weapon : weapons) {
        // Clears every equipped mark, the chosen one's included, before one is set again; that is
        // how extra equipped weapons drop to Unlock.
        if (weapon.weaponState == State::Equ) weapon.weaponState = State::Unlock;
    }
    if (chosen != weapons.end()) chosen->weaponState = State::Equ;
}

// Strays become LockEmpty before EquipOne runs, so an equipped weapon that the content lacks
// cannot be chosen.
void RepairWeapons(std::vector<WeaponItemData>& weapons, const std::vector<WeaponItemData>& originals) {
    Match(weapons, originals, &WeaponItemData::id, RepairWeapon,
          [](WeaponItemData& stray) { stray.weaponState = WeaponSelectItemState::LockEmpty; });
    EquipOne(weapons, originals);
}

/// The roulette finds a talent by its place in the list, so the content's talents come first, in the content's order.
void RepairTalents(std::vector<TalentDataInfo>& talents, const std::vector<TalentDataInfo>& originals) {
    const auto known = [](TalentDataInfo& talent, const TalentDataInfo& original) {
        talent.id = original.id;
        Clamp(talent.level, 0, kLargestTally);
        Clamp(talent.weight, 0, kLargestTally);
        ClampCounter(talent.mustShowNum, original.mustShowNum.max);
    };
    // With three original talents numbered 0 to 2, strays get 3 and sort behind them. The stable
    // sort keeps strays in their saved order.
    const auto stray = [&originals](TalentDataInfo& talent) { talent.id = static_cast<int>(originals.size()); };
    Match(talents, originals, &TalentDataInfo::str_id, known, stray);
    std::ranges::stable_sort(talents, {}, &TalentDataInfo::id);
}

// The highest unlocked grade is the player's progress, so it is clamped rather than copied from
// the original. A saved 11 of 12 becomes 10 of 10.
void RepairTraining(TrainDataInfo& training, const TrainDataInfo& original) {
    Clamp(training.starsNum.max, 1, TrainDataInfo::kTopGrade);
    Clamp(training.starsNum.cur, 1, training.starsNum.max);
    ClampCounter(training.trainNum, original.trainNum.max);
    ClampCounter(training.adNum, original.adNum.max);
}

void RepairChest(StoreBoxData& chest, const StoreBoxData& original) {
    ClampCounter(chest.freeGetNum, original.freeGetNum.max);
}

// Only the schedule comes from the content; the saved `targetTime` is kept, so the event's due
// time is not reset.
void RepairTimedEvent(DateTimeEvtData& event, const DateTimeEvtData& original) {
    event.timeType = original.timeType;
    event.timeCount = original.timeCount;
}

void RepairTab(MainLayerToggleModuleData& tab, const MainLayerToggleModuleData& original) {
    tab.id = original.id;
    tab.unlockChapter = original.unlockChapter;
    // A tab that either record has open stays open, so a repair never closes one.
    tab.isUnlock = tab.isUnlock || original.isUnlock;
}

}  // namespace

bool RepairRecord(AppData& record, const AppData& firstRun) {
    // Taken before the first change, as the comparison at the end depends on it.
    const std::string before = record.Json();

    if (record.fightMode < FightMode::仅远程 || record.fightMode > FightMode::仅近战) {
        record.fightMode = firstRun.fightMode;
    }
    Clamp(record.volume, 0, 1);
    Clamp(record.talentTouchNum, 0, kLargestTally);
    // Negative counts become 0. There is no upper limit, and props are not matched against the
    // content.
    for (PropDataConfigInfo4Save& prop : record.list_propDataNum) prop.num = std::max(prop.num, 0);

    Match(record.list_chapterLevelInfo, firstRun.list_chapterLevelInfo, &LevelChapterData::chapter, RepairChapter,
          [](LevelChapterData& stray) { stray.chapterState = ChapterDifficultyBranch::Lock; });
    RepairWeapons(record.weaponDatas.list_weaponDatas_gun, firstRun.weaponDatas.list_weaponDatas_gun);
    RepairWeapons(record.weaponDatas.list_weaponDatas_sword, firstRun.weaponDatas.list_weaponDatas_sword);
    RepairTalents(record.talentData.list_talentDataInfos, firstRun.talentData.list_talentDataInfos);
    // From here on no stray handler is passed, so unmatched entries and second copies keep their
    // values.
    Match(record.trainData.list_DataInfo, firstRun.trainData.list_DataInfo, &TrainDataInfo::id, RepairTraining);
    Match(record.storeData.storeBoxData, firstRun.storeData.storeBoxData, &StoreBoxData::id, RepairChest);
    Match(record.dateTimeEvt.list_datas, firstRun.dateTimeEvt.list_datas, &DateTimeEvtData::id, RepairTimedEvent);
    Match(record.mainLayerModules.list_info, firstRun.mainLayerModules.list_info, &MainLayerToggleModuleData::name,
          RepairTab);

    return record.Json() != before;
}

}  // namespace Quorvan

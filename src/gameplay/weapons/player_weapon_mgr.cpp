/*
 * Turns the saved weapon records and the config tables into the hero's live combat stats, and
 * dresses the gun and sword objects to match. OnCreate finds the two weapons and the equipped ids;
 * OnStart then loads base values, role bonuses, a full health bar and talents, in that order.
 * Equipping or improving a weapon goes through ChangeWeaponCurBaseConfigInfoWithId, which replaces
 * base values and looks while modifiers stay on the shared PlayerDatas. The static Change
 * operations add modifiers to those same stats, and RemoveModifierWithId takes them off by source
 * id.
 */
#include "gameplay/weapons/player_weapon_mgr.h"

#include <fmt/core.h>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/role_data_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/talent_config.h"
#include "data/weapon_datas.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/sword_atk.h"
#include "gameplay/weapons/sword_borders.h"
#include "screens/progression/player_panel.h"

namespace Quorvan {
namespace {

// Half-width of the random damage spread: 0.1 gives factors from 0.9 to 1.1.
constexpr float kDamageSpread = 0.1f;

// Guns and swords share one id space split at this bound, so an id alone decides which saved list,
// config table and scene object it belongs to.
bool IsSword(int id) {
    return id >= kFirstSwordId;
}

/// The first of `records` with that id, or null.
template <class Records>
auto* FindById(Records& records, int id) {
    // The result points into the container itself, so a caller with a mutable list can edit the
    // record in place. It must not be kept while the list can grow or shrink.
    const auto found = std::ranges::find_if(records, [id](const auto& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

/// For what the content must hold of every weapon that can be equipped.
template <class T>
T& Required(T* found, const char* what, int id) {
    if (!found) throw std::out_of_range(fmt::format("weapon {} has no {}", id, what));
    return *found;
}

// Null in two cases: the weapon has no icon entry at all, or its entry has no branch for exactly
// that star count. There is no fallback to a lower star count.
const WeaponItemIconConfigInfo_StarBranch* FindLook(int id, int starsNum) {
    const WeaponDatas& data = GlobalProparty::WeaponData();
    const auto* looks = FindById(IsSword(id) ? data.list_swordIconsConfig : data.list_gunIconsConfig, id);
    if (!looks) return nullptr;
    const auto found = std::ranges::find(looks->list_Info, starsNum, &WeaponItemIconConfigInfo_StarBranch::starsNum);
    return found == looks->list_Info.end() ? nullptr : &*found;
}

/// The gun's and the sword's stat of one kind.
struct StatPair {
    // Pointers to members, not to stats, so one constant pair serves whichever PlayerDatas is
    // passed to Of. Of returns a borrowed pointer that the PlayerDatas still owns.
    std::shared_ptr<QVFloat> PlayerDatas::*gun;
    std::shared_ptr<QVFloat> PlayerDatas::*sword;

    /// Null for a type that is neither.
    QVFloat* Of(const PlayerDatas& stats, WeaponSelectItemType type) const {
        if (type == WeaponSelectItemType::Gun) return (stats.*gun).get();
        if (type == WeaponSelectItemType::Sword) return (stats.*sword).get();
        return nullptr;
    }
};

constexpr StatPair kInterval{&PlayerDatas::gunAtkInterval, &PlayerDatas::swordAtkInterval};
constexpr StatPair kAtkNum{&PlayerDatas::gunAtkNum, &PlayerDatas::swordAtkNum};
constexpr StatPair kCritRate{&PlayerDatas::gunCritRate, &PlayerDatas::swordAtkCritRate};
constexpr StatPair kCritNum{&PlayerDatas::gunCritNum, &PlayerDatas::swordCritNum};
constexpr StatPair kHitRate{&PlayerDatas::gunHitRate, &PlayerDatas::swordHitRate};

// `change` picks which kind of modifier is added and `pair` picks the stat, so the ChangeATK_
// operations below differ only in these two arguments.
void Modify(StatPair pair, float (QVFloat::*change)(QVFloatModifier), WeaponModifier modifier) {
    QVFloat* stat = pair.Of(PlayerWeaponMgr::GetPlayerDdatas(), modifier.weaponType);
    if (stat) (stat->*change)(modifier.floatModifier);
}

// The type must be Gun or Sword: Of gives null for anything else, and the results are used here
// unchecked.
void SetBases(const PlayerDatas& stats, WeaponSelectItemType type, const BaseWeponPropertyConfigInfo& row) {
    kInterval.Of(stats, type)->SetBase(row.atkInterval);
    kAtkNum.Of(stats, type)->SetBase(static_cast<float>(row.atkNum));
    kCritRate.Of(stats, type)->SetBase(row.critRate);
    kCritNum.Of(stats, type)->SetBase(row.critAtkNum);
    kHitRate.Of(stats, type)->SetBase(row.hitRate);
}

// The fraction is dropped, so a stat of 104.9 gives 104 hit points.
int MaxHp() {
    return static_cast<int>(PlayerWeaponMgr::GetPlayerDdatas().hp->valueCur);
}

// The maximum is written before the fill, so that the fill cannot run against the old one.
void RefillToMaxHp() {
    PlayerManager& hero = PlayerManager::Instance();
    hero.HpMax = MaxHp();
    hero.SetPlayerHpFull();
}

}  // namespace

REGISTER_COMPONENT(PlayerWeaponMgr, Component);

// Both weapons must sit below this object in the scene. The role row is only stored here; OnStart
// checks it before its first use.
void PlayerWeaponMgr::OnCreate() {
    gunCur = Object().GetInChildren<Gun>();
    swordCur = Object().GetInChildren<PlayerSword>();
    GlobalProparty::roleCurId = kRoleId;
    mRoleDataConfigInfo = ConfigManager::Instance().GetRoleDataConfig(kRoleId)->GetInfo(1, 1);
    const WeaponItemDatas& saved = AppData::Instance().weaponDatas;
    // With nothing equipped the id is 0, and OnStart then throws unless a saved record has that
    // id. A usable save therefore has one equipped weapon of each kind.
    GlobalProparty::gunCurId = GetEquWeaponIdCur(saved.list_weaponDatas_gun);
    GlobalProparty::swordCurId = GetEquWeaponIdCur(saved.list_weaponDatas_sword);
}

void PlayerWeaponMgr::OnStart() {
    // This check also covers AddRoleBonuses, which dereferences the same pointer without one. The
    // hit point base has to be set before RefillToMaxHp reads the stat.
    mPlayerDatas.hp->SetBase(static_cast<float>(Required(mRoleDataConfigInfo, "stats row", kRoleId).baseHpNum));
    ChangeWeaponCurBaseConfigInfoWithId(GlobalProparty::gunCurId);
    ChangeWeaponCurBaseConfigInfoWithId(GlobalProparty::swordCurId);
    AddRoleBonuses();
    RefillToMaxHp();
    AddTalentProperty();
}

void PlayerWeaponMgr::AddRoleBonuses() {
    // The bonuses share the Role key and go in as replacing changes, so they are kept apart from
    // talents and skill picks on the same stat.
    const auto add = [](const std::shared_ptr<QVFloat>& stat, float bonus) {
        stat->AddModifier_Base_Change({static_cast<int>(ModifierId::Role), bonus});
    };
    const RoleDataConfigInfo& role = *mRoleDataConfigInfo;
    add(mPlayerDatas.gunAtkInterval, role.gunAtkIntervalLiftRate);
    add(mPlayerDatas.gunAtkNum, role.gunAtkNumLiftRate);
    add(mPlayerDatas.gunCritRate, role.gunCritLiftRate);
    add(mPlayerDatas.gunCritNum, role.gunCritNumLiftRate);
    add(mPlayerDatas.gunHitRate, role.gunHitRateLiftRate);
    add(mPlayerDatas.swordAtkInterval, role.swordAtkIntervalLiftRate);
    // The swing animation follows the sword's interval. Subscribing after the base and the role
    // bonus are in means this handler sees only later changes, such as those from talents or skill
    // picks.
    mPlayerDatas.swordAtkInterval->handler_valueChange.Add(&*PlayerManager::Instance().ani,
                                                           &PlayerAni::RefreshSwordAni);
    add(mPlayerDatas.swordAtkNum, role.swordAtkNumLiftRate);
    add(mPlayerDatas.swordAtkCritRate, role.swordCritLiftRate);
    add(mPlayerDatas.swordCritNum, role.swordCritNumLiftRate);
    add(mPlayerDatas.swordHitRate, role.swordHitRateLiftRate);
}

// The save holds a level for each talent and the table turns it into an amount, so editing the
// table changes the bonus of existing saves too.
void PlayerWeaponMgr::AddTalentProperty() {
    const TalentConfig& table = *ConfigManager::Instance().talentConfig;
    for (const TalentDataInfo& talent : AppData::Instance().talentData.list_talentDataInfos) {
        PlayerPanel::RefreshPlayerTalentData(talent.str_id, table.GetInfo(talent.str_id, talent.level).liftNum);
    }
}

// Writing through the result changes the save data directly, which is how TakeDownEquWeapon
// unequips a weapon.
WeaponItemData* PlayerWeaponMgr::GetWeaponItemData(int id) {
    WeaponItemDatas& saved = AppData::Instance().weaponDatas;
    return FindById(IsSword(id) ? saved.list_weaponDatas_sword : saved.list_weaponDatas_gun, id);
}

WeaponSelectItemType PlayerWeaponMgr::GetWeaponType(int id) {
    return IsSword(id) ? WeaponSelectItemType::Sword : WeaponSelectItemType::Gun;
}

// Only the level is offset and the star count stays the record's own: level 4 with an offset of 1
// reads the level 5 row of the same star. The weapon must have a config table, since that lookup
// is not checked for null.
const GunDataConfigInfo* PlayerWeaponMgr::GetGunDataConfigInfo(const WeaponItemData& record, int offsetLevel) {
    return ConfigManager::Instance().GetGunDataConfig(record.id)->GetInfo(record.starsNum.cur,
                                                                          record.levelNum + offsetLevel);
}

const SwordDataConfigInfo* PlayerWeaponMgr::GetSwordDataConfigInfo(const WeaponItemData& record, int offsetLevel) {
    return ConfigManager::Instance().GetSwordDataConfig(record.id)->GetInfo(record.starsNum.cur,
                                                                            record.levelNum + offsetLevel);
}

// If several records are marked as equipped, the first in the list wins.
int PlayerWeaponMgr::GetEquWeaponIdCur(const std::vector<WeaponItemData>& records) {
    const auto found = std::ranges::find_if(records, IsEqu, &WeaponItemData::weaponState);
    return found == records.end() ? 0 : found->id;
}

// Guns come before swords, each in saved order. An equipped weapon counts as unlocked, so it is in
// the list as well.
std::vector<int> PlayerWeaponMgr::GetUnlockWeaponList() {
    const WeaponItemDatas& saved = AppData::Instance().weaponDatas;
    std::vector<int> ids;
    for (const auto* records : {&saved.list_weaponDatas_gun, &saved.list_weaponDatas_sword}) {
        for (const WeaponItemData& record : *records) {
            if (IsUnlock(record.weaponState)) ids.push_back(record.id);
        }
    }
    return ids;
}

int PlayerWeaponMgr::GetWeaponIconId(int id) {
    const WeaponItemData& record = Required(GetWeaponItemData(id), "saved record", id);
    // A chosen look overrides the earned one: a three-star weapon with no choice gives 3, and with
    // look 1 chosen it gives 1.
    return record.forceIconStrasId == WeaponItemData::kNoChosenLook ? record.starsNum.cur : record.forceIconStrasId;
}

Asset<Sprite> PlayerWeaponMgr::GetWeaponIconItem(int id, int iconId) {
    if (const auto* look = FindLook(id, iconId)) spr = look->icon;
    return spr;
}

Asset<Sprite> PlayerWeaponMgr::GetWeaponPreSpriteItem(int id, int starNum) {
    if (const auto* look = FindLook(id, starNum)) spr = look->preSprite;
    return spr;
}

// Draws a new factor on each call, so a caller that needs one number for a hit must keep the
// result. A stat of 50 gives about 45 to 55, with the fraction dropped; a type that is neither gun
// nor sword gives 0.
int PlayerWeaponMgr::GetAtkNum(WeaponSelectItemType type) const {
    const QVFloat* stat = kAtkNum.Of(mPlayerDatas, type);
    return stat ? static_cast<int>(stat->valueCur * Random::Float(1 - kDamageSpread, 1 + kDamageSpread)) : 0;
}

void PlayerWeaponMgr::SetWeaponNow(WeaponBase* weapon) {
    Instance().weaponNow = weapon;
}

template <class T>
void PlayerWeaponMgr::IsShowWeaponSprites(bool show) {
    // The cast gives null both for an empty hand and for a weapon of the other kind, so a call
    // meant for the gun cannot hide the sword.
    if (T* weapon = dynamic_cast<T*>(Instance().weaponNow.Get())) weapon->SetIsShowWeaponRender(show);
}
// The template's body is visible only in this source file, so each type that callers use must be
// instantiated here, or they fail to link.
template void PlayerWeaponMgr::IsShowWeaponSprites<Gun>(bool);
template void PlayerWeaponMgr::IsShowWeaponSprites<PlayerSword>(bool);

// Reads the stars and level from the saved record, so the record must be updated first. The
// equipped state and the current id in GlobalProparty are left alone; those are for the caller to
// change.
void PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(int id) {
    const WeaponItemData& record = Required(GetWeaponItemData(id), "saved record", id);
    PlayerWeaponMgr& loadout = Instance();
    if (IsSword(id)) {
        loadout.ChangeSwordConfigInfo(record);
    } else {
        loadout.ChangeGunCurConfigInfo(record);
    }
    loadout.ChangeWeaponPreData(id);
}

void PlayerWeaponMgr::ChangeGunCurConfigInfo(const WeaponItemData& record) {
    // A missing row throws before the assignment, so the previous row and the gun's stats stay in
    // place. The gun is given the same row pointer, which keeps it in step with what
    // GetGunDataConfigInfo() returns.
    mGunDataConfigInfo = &Required(GetGunDataConfigInfo(record, 0), "stats row", record.id);
    gunCur->mGunDataConfigInfo = mGunDataConfigInfo;
    SetBases(mPlayerDatas, WeaponSelectItemType::Gun, *mGunDataConfigInfo);
}

void PlayerWeaponMgr::ChangeSwordConfigInfo(const WeaponItemData& record) {
    // The same order as for the gun: look up, share the row with the sword, then replace the base
    // values. Swapping the first and last steps would mix two weapons' numbers when a row is
    // missing.
    mSwordDataConfigInfo = &Required(GetSwordDataConfigInfo(record, 0), "stats row", record.id);
    swordCur->mSwordDataConfigInfo = mSwordDataConfigInfo;
    SetBases(mPlayerDatas, WeaponSelectItemType::Sword, *mSwordDataConfigInfo);
}

// Fits the scene object to the weapon: picture, knockback curve and, for a sword, its reach and
// swing clips. The picture follows GetWeaponIconId, so a chosen look survives a star upgrade.
void PlayerWeaponMgr::ChangeWeaponPreData(int id) {
    const WeaponDatas& data = GlobalProparty::WeaponData();
    const Asset<Sprite> look = GetWeaponPreSpriteItem(id, GetWeaponIconId(id));
    if (IsSword(id)) {
        const SwordPreData& sword = Required(FindById(data.list_swordPre, id), "entry in list_swordPre", id);
        swordCur->sprite->sprite = look;
        swordCur->swordPreData = sword;
        swordCur->repelledCurve = sword.repelledCurve;
        // The polygon is the area that a swing hurts, while the two radii below decide when an
        // enemy is taken on and when it is given up.
        swordCur->swordAtk->atkCollider->points = sword.atkRange;
        swordCur->swordInBorder->col->radius = sword.atkBorder_In;
        swordCur->swordOutBorder->col->radius = sword.atkBorder_Out;
        PlayerManager::Instance().ani->OverrideAniClips(sword.swordAtkAnis);
    } else {
        const GunPreData& gun = Required(FindById(data.list_gunPre, id), "entry in list_gunPre", id);
        gunCur->sprite->sprite = look;
        gunCur->SetGunPreData(gun);
        gunCur->repelledCurve = gun.repelledCurve;
    }
}

// The id only selects the kind; the record that changes is the one GlobalProparty names as
// current. Call this before storing the new id there, or the new weapon is the one marked as
// unequipped.
void PlayerWeaponMgr::TakeDownEquWeapon(int id) {
    WeaponItemData* equipped = GetWeaponItemData(IsSword(id) ? GlobalProparty::swordCurId : GlobalProparty::gunCurId);
    if (equipped) equipped->weaponState = WeaponSelectItemState::Unlock;
}

void PlayerWeaponMgr::ChangeATK_Num_Base_Sum(WeaponModifier modifier) {
    Modify(kAtkNum, &QVFloat::AddModifier_Base_Sum, modifier);
}

void PlayerWeaponMgr::ChangeATK_Num_Base_Change(WeaponModifier modifier) {
    Modify(kAtkNum, &QVFloat::AddModifier_Base_Change, modifier);
}

void PlayerWeaponMgr::ChangeATK_Num_Final_Change(WeaponModifier modifier) {
    Modify(kAtkNum, &QVFloat::AddModifier_Final_Change, modifier);
}

void PlayerWeaponMgr::ChangeATK_HitRate_Sum(WeaponModifier modifier) {
    Modify(kHitRate, &QVFloat::AddModifier_Base_Sum, modifier);
}

void PlayerWeaponMgr::ChangeATK_HitRate_Change(WeaponModifier modifier) {
    Modify(kHitRate, &QVFloat::AddModifier_Base_Change, modifier);
}

void PlayerWeaponMgr::ChangeATK_CritRate_Sum(WeaponModifier modifier) {
    Modify(kCritRate, &QVFloat::AddModifier_Base_Sum, modifier);
}

void PlayerWeaponMgr::ChangeATK_CritRate_Change(WeaponModifier modifier) {
    Modify(kCritRate, &QVFloat::AddModifier_Base_Change, modifier);
}

void PlayerWeaponMgr::ChangeATK_CritNum_Sum(WeaponModifier modifier) {
    Modify(kCritNum, &QVFloat::AddModifier_Base_Sum, modifier);
}

void PlayerWeaponMgr::ChangeATK_Interval_Sum(WeaponModifier modifier) {
    Modify(kInterval, &QVFloat::AddModifier_Base_Sum, modifier);
}

void PlayerWeaponMgr::ChangeATK_Interval_Change(WeaponModifier modifier) {
    Modify(kInterval, &QVFloat::AddModifier_Base_Change, modifier);
}

void PlayerWeaponMgr::ChangeDEF_MaxHpNum_Sum(WeaponModifier modifier) {
    // The modifier must go in before MaxHp() reads the stat, and the new maximum must be set
    // before hit points are restored against it. The weapon type in the modifier plays no part for
    // hit points.
    GetPlayerDdatas().hp->AddModifier_Base_Sum(modifier.floatModifier);
    PlayerManager::Instance().SetPlayerHpMaxNum(MaxHp(), false);
    ChangeDEF_RestoreHpNum_Immediately(modifier);
}

void PlayerWeaponMgr::ChangeDEF_MaxHpNum_Change(WeaponModifier modifier) {
    GetPlayerDdatas().hp->AddModifier_Base_Change(modifier.floatModifier);
    PlayerManager::Instance().SetPlayerHpMaxNum(MaxHp(), false);
    ChangeDEF_RestoreHpNum_Immediately(modifier);
}

// Changes only the stored stat; the hero's current hit points are not touched here.
void PlayerWeaponMgr::ChangeDEF_RestoreHpNum_StartMission_Sum(WeaponModifier modifier) {
    GetPlayerDdatas().restoreHpNum_StartMission->AddModifier_Base_Sum(modifier.floatModifier);
}

void PlayerWeaponMgr::ChangeDEF_RestoreHpNum_Immediately(WeaponModifier modifier) {
    // Only whole points count: a value of 12.7 passes 12, and 0.5 passes 0.
    PlayerManager::Instance().SetPlayerHpNowNum(static_cast<int>(modifier.floatModifier.value), true);
}

// Health is handled first by RemoveHpModifire, so the refill happens even when the source had no
// hit point modifier.
void PlayerWeaponMgr::RemoveModifierWithId(int id) {
    RemoveHpModifire(id);
    const PlayerDatas& stats = GetPlayerDdatas();
    // Two weapon kinds times five pairs covers ten stats. Both types are valid for Of, so its
    // result needs no null check; a new stat pair has to be added to this list, or its modifiers
    // outlive their source.
    for (const auto type : {WeaponSelectItemType::Sword, WeaponSelectItemType::Gun}) {
        for (const StatPair pair : {kInterval, kAtkNum, kCritRate, kCritNum, kHitRate}) {
            pair.Of(stats, type)->RemoveModifierWithId_Base(id);
        }
    }
    stats.restoreHpNum_StartMission->RemoveModifierWithId_Base(id);
}

// Taking a modifier off can lower the maximum, so both the maximum and the current hit points are
// written again.
void PlayerWeaponMgr::RemoveHpModifire(int id) {
    GetPlayerDdatas().hp->RemoveModifierWithId_Base(id);
    RefillToMaxHp();
}

}  // namespace Quorvan

/*
 * Releases enemies at random spots in a box, from a limited stock and with a cap on how many are
 * out at once. `InitInfo` sets the stock and the bounds, and has to precede `OnStartCreate`, which
 * makes the first release and starts a repeating sequence. A release is counted at once, but the
 * enemy is created only when its rift effect calls back. A death lowers the count and wakes the
 * sequence, which rests when stock or room runs out.
 */
#include "gameplay/enemies/enemy_creator_item.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/game_utils.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/boss_warning_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyCreatorItem, Component, isBoss, isCounting, inventoryNum_Max,
                   IsEnemyCreatorOrganizationControll, maxLimitNum, firstCreateDelay, intervalDelay,
                   list_enemyCreatorData);

namespace {

void ShowBossBar(bool show) {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_showBossHpProgress, show);
}

}  // namespace

void EnemyCreatorItem::InitInfo() {
    inventoryNum_Cur = inventoryNum_Max;
    const auto& box = Object().Require<BoxCollider>();
    // A position of 10, an offset of 1 and a size of 4 give 9 to 13 on that axis.
    const Rect area = Rect::Around(Object().Position2D() + box.offset, box.size);
    creatorSize_x = {area.min.x, area.max.x};
    creatorSize_y = {area.min.y, area.max.y};
}

void EnemyCreatorItem::OnStartCreate() {
    // The delay runs from the moment the hero is ready, not from this call.
    Chain()
        .Until([] { return GlobalProparty::isPlayerReady; })
        .Wait(firstCreateDelay)
        .Do([this] { CreateFunc(); })
        .Do([this] { AutoCreate(); })
        .Start(this);
}

void EnemyCreatorItem::InitInfoAndStartCreate() {
    InitInfo();
    OnStartCreate();
}

bool EnemyCreatorItem::IsCanCreate() const {
    // `EnemyNum_Cur` includes enemies whose rift is still open, so releases on their way already
    // take up room.
    const bool hasRoom = EnemyNum_Cur < maxLimitNum && LiveEnemyNum() < maxLimitNum;
    const bool isFighting = GameManager::IsGameFight() || GameManager::IsGameDefeated();
    return !forceStopCreate && hasRoom && isFighting && inventoryNum_Cur > 0;
}

void EnemyCreatorItem::AutoCreate() {
    if (!IsCanCreate()) return;
    if (!sq) {
        // Built once and kept, so the random interval is drawn a single time: if (2, 4) yields
        // 2.73, this spawner uses 2.73 for every later run.
        sq = Tween::Sequence(this)
                 .AppendInterval(VectorExtension::GetFloatRandomNum(intervalDelay))
                 .AppendCallback([this] { OnCreateCB(); })
                 .OnComplete([this] { AutoCreate(); })
                 .Keep();
    }
    // A death in the middle of a pause also leads here, and the wait then begins anew.
    sq.Restart();
}

void EnemyCreatorItem::OnCreateCB() {
    // Checked again because stock, room or the game's state may have changed during the pause.
    // Once paused, the sequence waits for a later `AutoCreate`, which a death brings.
    if (IsCanCreate()) {
        CreateFunc();
    } else {
        sq.Pause();
    }
}

const EnemyCreatorData* EnemyCreatorItem::ChooseKind() const {
    // Each kind gets its own draw, so the order matters and the ratios are not shares. With two
    // kinds at 0.5, the first comes up half the time, the second a quarter, and none a quarter.
    for (const EnemyCreatorData& kind : list_enemyCreatorData) {
        if (Random::Value() < kind.beCreatedRatio) return &kind;
    }
    return nullptr;
}

void EnemyCreatorItem::CreateFunc() {
    const EnemyCreatorData* kind = ChooseKind();
    // When no kind comes up, no stock is spent.
    if (!kind) return;
    --inventoryNum_Cur;
    ++EnemyNum_Cur;
    const Vec3 position = GetRandomCreatePos();
    // The rift belongs to the effect pool, and may outlast this room.
    const auto spawn = [self = Handle(this), enemy = kind->obj_pre, position] {
        // The handle is tested when the effect calls back, so a spawner gone by then is left
        // alone.
        if (self) self->SpawnEnemy(*enemy, position);
    };
    EffectsPool::Get().GetEenemyShowEF(Effect_PoolItemType::EnemyShow, position, spawn);
}

Vec3 EnemyCreatorItem::GetRandomCreatePos() const {
    return {Random::Float(creatorSize_x.x, creatorSize_x.y), Random::Float(creatorSize_y.x, creatorSize_y.y), 0};
}

void EnemyCreatorItem::SpawnEnemy(const ObjectTemplate& kind, Vec3 position) {
    if (GameManager::IsGameMainLayer() || GameManager::IsGameVictory()) return;
    auto& unit = kind.Instantiate({.position = position, .rotation = Quat(1, 0, 0, 0)}).Require<EnemyPoolItem>();
    unit.InitInfo();
    unit.handler_PartItemDead.Add(this, &EnemyCreatorItem::HandlerDead_RemoveItemFromList);
    // A spawner at its limit has let its sequence rest; this starts it again.
    unit.handler_dead.Add(this, &EnemyCreatorItem::AutoCreate);
    if (isBoss) {
        AnnounceBoss(unit);
    } else {
        unit.handler_hurt.Add(&EnemyManager::EnemyHurt_NormalSetHpProgress);
    }

    list_enemyItem.emplace_back(&unit);
    handler_OnCreateEnemy(unit);
    EnemyManager::Instance().AddEnemyItem2MonitorList(unit);
    if (!isCounting) EnemyManager::Instance().AddEenmyItemToNotCountList(unit);
}

void EnemyCreatorItem::AnnounceBoss(EnemyPoolItem& boss) {
    boss.handler_hurt.Add(&EnemyManager::EnemyHurt_BossSetHpProgress);
    // Captures nothing, so hiding the bar does not depend on the spawner still existing.
    boss.handler_dead.Add([] { ShowBossBar(false); });
    ShowBossBar(true);
    UIManager::Instance().ShowDlg<BossWarningDlg>(boss.id);
}

void EnemyCreatorItem::HandlerDead_RemoveItemFromList(EnemyPoolItem& unit) {
    GameUtils::RemoveItemFromList(&unit, list_enemyItem);
    --EnemyNum_Cur;
    // Raised after the list and the count have changed, so listeners see numbers without this
    // unit.
    handler_OnSurplusNumTrigger();
    EnemyManager::Instance().RemoveEnemyItem4MonitorList(unit);
}

}  // namespace Quorvan

/*
 * Reads the running game's managers and scene objects and turns what it finds into a tree of nodes
 * that a script can check. DescribeGame fills the answer key by key from the helpers above it.
 * Each looks up its own source and gives an empty node or an empty list when that source is
 * absent, so the question can be asked at any moment, even before the interface or a level exists.
 * Managers are tested through Existing() before anything is read from them.
 */
#include "drive/game_state.h"

#include "engine/assets/json.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/base_dlg.h"
#include "screens/framework/base_layer.h"
#include "screens/framework/ui_manager.h"
#include "screens/tutorial/new_guid_hight_lifht_dlg.h"
#include "screens/tutorial/new_guide_manager.h"
#include "services/adverts/house_adverts.h"

namespace drive {
namespace {

using namespace Quorvan;

template <class T>
T* FindInGame() {
    return Engine::Get().MainWorld().Find<T>();
}

// The search of the main world serves only while there is no UIManager. Once there is one its
// showLayer decides, even when that is null.
const BaseLayer* ShownLayer() {
    return UIManager::Existing() ? UIManager::Existing()->showLayer.Get() : FindInGame<BaseLayer>();
}

// A room found here also proves that LevelManager exists, which is why DescribeLevel may call
// Instance() after this check.
const SceneGoModel* LoadedRoom() {
    return LevelManager::Existing() ? LevelManager::Existing()->sceneGoModel_cur.Get() : nullptr;
}

void SetPosition(Node& entry, const SceneObject& object) {
    entry.Set("x", Encode(object.Position().x));
    entry.Set("y", Encode(object.Position().y));
}

// The card is sought in the overlay world, which FindInGame does not search and which may itself
// be absent.
Node DescribeAdvert() {
    const World* overlay = Engine::Get().Overlay();
    const AdvertCard* card = overlay ? overlay->Find<AdvertCard>() : nullptr;
    return card ? Encode(card->Kind()) : Node();
}

Node DescribeGuide() {
    const NewGuideManager* guide = NewGuideManager::Existing();
    return guide && guide->waitGuideItemDataCur ? Encode(guide->waitGuideItemDataCur->id) : Node();
}

Node DescribeHighlight() {
    const auto* dialog = UIManager::Existing() ? UIManager::GetDlg<NewGuid_HightLifhtDlg>() : nullptr;
    // The dialog can exist while inactive, and its list can be empty or start with a null target,
    // so all of this is ruled out before front() is followed. Later targets are not reported.
    if (!dialog || !dialog->Object().IsActive() || dialog->list_targets.empty() || !dialog->list_targets.front())
        return {};
    return Encode(dialog->list_targets.front()->Path());
}

Node DescribeLevel() {
    const SceneGoModel* room = LoadedRoom();
    if (!room) return {};
    const LevelDataConfigInfo& row = LevelManager::Instance().levelDataConfigInfo_cur;
    Node level;
    level.Set("id", Encode(row.id));
    level.Set("chapter", Encode(row.markLevel.x));
    level.Set("number", Encode(row.markLevel.y));
    level.Set("key", Encode(room->assetKey()));
    level.Set("enemiesLeft", Encode(room->CurrentEnemyNum()));
    return level;
}

Node DescribeHero() {
    const PlayerManager* player = PlayerManager::Existing();
    // Velocity is read from mRig, so without it the whole hero is left empty rather than half
    // described.
    if (!player || !player->mRig) return {};
    Node hero;
    SetPosition(hero, player->Object());
    hero.Set("vx", Encode(player->mRig->Velocity().x));
    hero.Set("vy", Encode(player->mRig->Velocity().y));
    hero.Set("hp", Encode(player->mHpNow));
    hero.Set("hpMax", Encode(player->HpMax));
    hero.Set("onWall", Encode(player->isOnWall));
    hero.Set("onGround", Encode(player->isOnPlane));
    hero.Set("weapon", Encode(EnumName(player->playerAtkMode)));
    return hero;
}

Node DescribeEnemies() {
    // Made a list from the start, so that no enemies reads as an empty list and not as an empty
    // node.
    Node list = Node::Make(Node::Kind::List);
    if (!EnemyManager::Existing()) return list;
    for (const EnemyPoolItem* enemy : EnemyManager::Existing()->list_EnemyItems) {
        // Null slots are skipped, so a position in the answer need not match one in
        // list_EnemyItems; tell enemies apart by id.
        if (!enemy) continue;
        Node& entry = list.items.emplace_back();
        entry.Set("id", Encode(enemy->id));
        SetPosition(entry, enemy->Object());
        entry.Set("hp", Encode(enemy->enemyInfo_Dynamic.hpNum));
    }
    return list;
}

Node DescribeDoors() {
    Node list = Node::Make(Node::Kind::List);
    if (!LoadedRoom()) return list;
    for (const LevelDoors* door : LoadedRoom()->list_doors) {
        Node& entry = list.items.emplace_back();
        entry.Set("color", Encode(EnumName(door->doorColor)));
        // Every state other than Open reads as false.
        entry.Set("open", Encode(door->DoorState() == DoorState::Open));
        entry.Set("side", Encode(EnumName(door->doorLocation)));
        // The place given is that of trs_portal, not of the door's own object.
        SetPosition(entry, *door->trs_portal);
    }
    return list;
}

}  // namespace

std::vector<std::string> ActiveDialogs() {
    std::vector<std::string> names;
    if (!UIManager::Existing()) return names;
    for (const SceneObject* object : UIManager::Existing()->dlgRoot->Children()) {
        const BaseDlg* dialog = object->IsActive() ? object->Get<BaseDlg>() : nullptr;
        if (dialog) names.push_back(dialog->ClassName());
    }
    // The fade lifts itself above all the others.
    std::ranges::stable_partition(names, [](const std::string& name) { return name != "TransitionDlg"; });
    // The partition is stable, so the rest keep their order: TransitionDlg, A, B comes out as A,
    // B, TransitionDlg.
    return names;
}

bool IsMenuShown() {
    const BaseLayer* layer = UIManager::Existing() ? ShownLayer() : nullptr;
    return layer && layer->ClassName() == "MainLayer" && GameManager::IsGameMainLayer();
}

void DescribeGame(Node& answer) {
    const BaseLayer* layer = ShownLayer();
    // Stays empty until UIManager exists, while the layer below may already be found by the search
    // in ShownLayer.
    answer.Set("gameState", UIManager::Existing() ? Encode(EnumName(GameManager::m_gameState)) : Node());
    answer.Set("layer", layer ? Encode(layer->ClassName()) : Node());
    answer.Set("dialogs", Encode(ActiveDialogs()));
    answer.Set("advert", DescribeAdvert());
    answer.Set("guide", DescribeGuide());
    answer.Set("highlight", DescribeHighlight());
    answer.Set("level", DescribeLevel());
    answer.Set("hero", DescribeHero());
    answer.Set("enemies", DescribeEnemies());
    answer.Set("doors", DescribeDoors());
}

}  // namespace drive

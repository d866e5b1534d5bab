#include "gameplay/levels/room_pictures.h"

#include "engine/render/render_system.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/scene_go_model.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_pool.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "screens/run/game_layer.h"

namespace Quorvan {
namespace {

/// What a hit number can show: digits, a sign, a decimal point and the first units of the short form.
constexpr std::u32string_view kHitNumberCharacters = U"0123456789-.kABCDE";

}  // namespace

void PrepareRoomPictures(const SceneGoModel& room) {
    std::vector<PictureSource> sources;
    sources.push_back({.object = &room.Object()});
    sources.push_back({.object = &PlayerManager::Instance().Object()});

    room.Object().ForEachInChildren<EnemyCreatorItem>(
        [&](const EnemyCreatorItem& spawner) {
            for (const EnemyCreatorData& kind : spawner.list_enemyCreatorData)
                if (kind.obj_pre) sources.push_back({.prototype = kind.obj_pre, .mayFlash = true});
        },
        Search::IncludeInactive);

    for (const BasePool* pool : PoolManager::Instance().infos) {
        if (!pool) continue;
        // Interface items are handed out onto the canvas, the rest at the root of the scene.
        const auto* interfacePool = dynamic_cast<const UIPool*>(pool);
        SceneObject* parent = interfacePool ? interfacePool->trsParent_hitNumShow.Get() : nullptr;
        for (const PoolModelData_BasePool& model : pool->list_templateObj) {
            if (!model.pre_obj) continue;
            sources.push_back({.object = parent,
                               .prototype = model.pre_obj,
                               .characters = std::u32string(interfacePool ? kHitNumberCharacters : U"")});
        }
    }

    // The fight's own screen. The dialogs that a fight brings up now and then are left to come late: a full-screen
    // one would keep a second atlas page, and a draw call for each change of page, for the whole fight.
    if (const GameLayer* layer = UIManager::Instance().GetLayer<GameLayer>())
        sources.push_back({.object = &layer->Object()});

    if (const ThreeChooseOneDlg* picker = UIManager::GetDlg<ThreeChooseOneDlg>()) {
        for (const TCO_SkillSetInfo& skill : picker->list_SkillSetInfo)
            if (skill.go_creatorPre) sources.push_back({.prototype = skill.go_creatorPre});
    }

    RenderSystem::Of(room).PrepareToShow(std::move(sources));
}

}  // namespace Quorvan

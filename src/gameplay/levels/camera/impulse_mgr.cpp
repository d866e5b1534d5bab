/*
 * Sends camera impulses from the hero's position, using presets looked up by id. OnStart finds the
 * source and the centre, so it must run before the first PlayImpuse. curId remembers which preset
 * the source holds.
 */
#include "gameplay/levels/camera/impulse_mgr.h"

#include "data/config_manager.h"
#include "data/impulse_config.h"
#include "engine/scene/register_component.h"
#include "gameplay/hero/player_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(ImpulseMgr, Component, impulseConfig);

void ImpulseMgr::OnStart() {
    mimpulseSouce = &Object().Require<ImpulseSource>();
    const PlayerManager* hero = GetWorld().Find<PlayerManager>(Search::IncludeInactive);
    // Without a hero in the world, the impulses start from this object.
    trs_impulseCenter = hero ? &hero->Object() : &Object();
}

void ImpulseMgr::OnFrame() {
    if (!timer.IsEnd()) timer.Update();
}

void ImpulseMgr::PlayImpuse(int id, Vec2 direction) {
    // The timer holds back only repeats of the same id. Within 0.1 s, 5, 6, 5 all play, while 5, 5
    // plays once.
    const bool isDue = id != curId ? TrySetImpulseData(id) : timer.IsEnd();
    if (isDue) GenerateImpulse(direction);
}

bool ImpulseMgr::TrySetImpulseData(int id) {
    const ImpulseConfigData* preset = GetImpulseConfigData(id);
    // Leaving before curId is set keeps it matched to the preset in the source.
    if (!preset) return false;
    curId = id;
    mimpulseSouce->signal = preset->signalAsset;
    mimpulseSouce->envelope = preset->m_TimeEnvelope;
    return true;
}

void ImpulseMgr::GenerateImpulse(Vec2 direction) {
    mimpulseSouce->Emit(trs_impulseCenter->Position(), ToVec3(Normalized(direction)));
    timer.Reset();
}

const ImpulseConfigData* ImpulseMgr::GetImpulseConfigData(int id) {
    const std::vector<ImpulseConfigData>& presets = GetImpulseConfig().array_impulseConfig;
    const auto found = std::ranges::find(presets, id, &ImpulseConfigData::id);
    return found == presets.end() ? nullptr : &*found;
}

const ImpulseConfig& ImpulseMgr::GetImpulseConfig() {
    // Fetched on first use, so a table assigned in the scene takes precedence.
    if (!impulseConfig) impulseConfig = ConfigManager::Instance().impulseConfig;
    return *impulseConfig;
}

}  // namespace Quorvan

/*
 * Plays camera shakes as rotation tweens on its own object. OnStart turns each preset type into a
 * paused tween, which LoadShakeFunc replays by type. DoShakeFunc goes around those and plays the
 * value being tried out, which SaveCurrentShakeValue can write to the table.
 */
#include "gameplay/levels/camera/camera_shake_normal_camera.h"

#include "data/config_manager.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "foundation/utils/deep_clone.h"

namespace Quorvan {

REGISTER_COMPONENT(CameraShake_NormalCamera, Component, m_shakeValue, m_cameraShakeConfig, LoadShakeFunc, DoShakeFunc,
                   SaveCurrentShakeValue);

void CameraShake_NormalCamera::OnStart() {
    if (!m_cameraShakeConfig) m_cameraShakeConfig = ConfigManager::Instance().cameraShakeConfig;
    for (const CameraShakeValue& preset : m_cameraShakeConfig->list_shakeValeue) {
        // When a type appears twice in the table, the first preset wins.
        if (dic_shakeHash.contains(preset.m_type)) continue;
        // Kept so that it outlives its first run and can be restarted, and paused so that nothing
        // shakes at the start.
        dic_shakeHash[preset.m_type] = Shake(preset).SetId(static_cast<int>(preset.m_type)).Keep().Pause();
    }
}

void CameraShake_NormalCamera::LoadShakeFunc(ShakeType level) {
    const auto shake = dic_shakeHash.find(level);
    if (shake == dic_shakeHash.end()) {
        Log::Debug("没有 {} 类型的震屏数据", EnumName(level));
        return;
    }
    shake->second.Restart();
}

void CameraShake_NormalCamera::DoShakeFunc() {
    // A new tween is built at each call, so edits to m_shakeValue show at the next try.
    Shake(m_shakeValue);
}

void CameraShake_NormalCamera::SaveCurrentShakeValue() {
    std::vector<CameraShakeValue>& presets = m_cameraShakeConfig->list_shakeValeue;
    // Finds the first preset of the type, the same one that OnStart would pick.
    const auto preset = std::ranges::find(presets, m_shakeValue.m_type, &CameraShakeValue::m_type);
    if (preset != presets.end()) {
        *preset = m_shakeValue;
        Log::Error("修改：{}类型数据成功", EnumName(m_shakeValue.m_type));
    } else {
        presets.push_back(GameUtils::DeepClone(m_shakeValue));
        Log::Error("添加数据成功！");
    }
}

Tween CameraShake_NormalCamera::Shake(const CameraShakeValue& value) const {
    return Tween::ShakeRotation(Object(), value.duration, value.strength, value.vibrato,
                                static_cast<float>(value.randomness));
}

}  // namespace Quorvan

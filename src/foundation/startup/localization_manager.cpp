/*
 * Reads the device's language once, on waking, and passes it to the table with every key that is
 * looked up.
 */
#include "foundation/startup/localization_manager.h"

#include "data/tables/language_config.h"
#include "engine/platform/device.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(LocalizationManager, SceneSingletonBase, languageConfig);

void LocalizationManager::OnCreate() {
    SceneSingleton::OnCreate();
    language = Device::Language();
}

std::optional<std::string> LocalizationManager::GetString(const std::string& key) const {
    return languageConfig->GetString(key, language);
}

}  // namespace Quorvan

#pragma once

#include <optional>

#include "foundation/startup/scene_singleton.h"

namespace Quorvan {

class LanguageConfig;

/// Looks texts up by key, in the device's language.
class LocalizationManager : public SceneSingleton<LocalizationManager> {
public:
    Asset<LanguageConfig> languageConfig;
    std::string language;  ///< As `Device::Language` names it.

    /// Nothing for a key or a language that the table lacks.
    std::optional<std::string> GetString(const std::string& key) const;
    /// Does nothing: the language always follows the device.
    void ChangeLanguage(const std::string& /*newLanguage*/) {}

private:
    void OnCreate() override;
};

}  // namespace Quorvan

#pragma once

#include <map>
#include <optional>

#include "data/tables/base_config.h"

namespace Quorvan {

/// Texts by key and language. The header row names each column's language as `Device::Language` does: "English".
class LanguageConfig : public BaseConfig {
public:
    struct ValueUnit {
        std::string language;
        std::string value;
    };
    struct KeyUnit {
        std::string Key;
        std::vector<ValueUnit> values;
    };

    std::vector<KeyUnit> list;

    static std::shared_ptr<LanguageConfig> Load(std::string_view name) { return LoadTable<LanguageConfig>(name); }

    /// The first row of a key wins, and the first column of a language.
    std::optional<std::string> GetString(const std::string& key, const std::string& language) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;

    std::map<std::string, std::map<std::string, std::string>> keyDic;
};

}  // namespace Quorvan

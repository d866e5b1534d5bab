/*
 * Loads, creates and saves the player's record as JSON under one preference key. The first call of
 * `Instance` builds a new record from the tables and data assets, then uses it as the basis for
 * reading and repairing the stored text. If that text cannot be read, the previous save is tried
 * in the same way, and the new record is the last resort. Saving runs the other way: handlers
 * first, then the text, then the disk.
 */
#include "data/app_data.h"

#include <optional>

#include "data/config_manager.h"
#include "data/game_data.h"
#include "data/save_repair.h"
#include "data/stored_record.h"
#include "data/tables/level_data_config.h"
#include "data/tables/prop_data_config.h"
#include "data/weapon_datas.h"
#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/deep_clone.h"

namespace Quorvan {
namespace {

constexpr const char* kPreferenceKey = "AppData";

std::string InstallId() {
    constexpr std::string_view kNoIdentifier = "-1";
    std::string identifier = Device::Identifier();
    if (identifier != kNoIdentifier) return identifier;
    // Without a device identifier, one is made by hashing a number: millisecond 250 and a random
    // 0.5 give the MD5 of `250.5`.
    return GameUtils::GetMD5(fmt::format("{}", static_cast<float>(DateTime::Now().Millisecond()) + Random::Value()));
}

/// Keeps a copy of a damaged text, and says where it went.
std::string SetAside(const std::string& damaged) {
    const std::optional<std::string> copy = Preferences::Get().SetAside(kPreferenceKey, damaged);
    return copy ? "the text is kept as " + *copy : "no copy of the text could be written";
}

// Returns nothing for an empty text, without a log line, and for one that cannot be read, with an
// error. A record that needed repair is still used, but the original text is set aside first. Only
// `ContentError` is handled here; other exceptions pass through.
std::optional<AppData> ReadAndRepair(const std::string& stored, const AppData& firstRun) {
    if (stored.empty()) return std::nullopt;
    try {
        AppData record = ReadStoredRecord(stored, firstRun);
        if (RepairRecord(record, firstRun)) {
            Log::Warning("The saved progress held impossible values, which were corrected; {}", SetAside(stored));
        }
        // After the repair, so that the level is 1 whatever was stored.
        record.InitData();
        return record;
    } catch (const ContentError& error) {
        Log::Error("The saved progress cannot be read ({}); {}", error.what(), SetAside(stored));
        return std::nullopt;
    }
}

AppData LoadOrCreate() {
    AppData firstRun;
    firstRun.FirstInitData();

    const std::string stored = Preferences::Get().GetString(kPreferenceKey);
    // No stored text means a first launch, so the previous save is not looked at.
    if (stored.empty()) return firstRun;
    if (auto record = ReadAndRepair(stored, firstRun)) return *record;
    return ReadAndRepair(Preferences::Get().PreviousString(kPreferenceKey), firstRun).value_or(firstRun);
}

}  // namespace

// Relies on the order of declaration in the class: `gameExitTime` is set before `gameEnterTime`
// copies it, so both hold the same moment.
AppData::AppData() : gameExitTime(DateTime::Now().ToString()), gameEnterTime(gameExitTime), id(InstallId()) {}

AppData& AppData::Instance() {
    // Built once, on first use. Nothing that `LoadOrCreate` calls may use `Instance`, since the
    // object is not ready until it returns.
    static AppData instance = LoadOrCreate();
    return instance;
}

void AppData::FirstInitData() {
    const ConfigManager& tables = ConfigManager::Instance();
    const GameData& start = GlobalProparty::GameData();

    list_propDataNum = tables.propDataConfig->list_oriNum;
    list_chapterLevelInfo = tables.levelDataConfig_ZB->list_chapterLevelInfo;
    // Cloned, here and below, so that changes to the player's record do not reach the shared start
    // data.
    talentData = GameUtils::DeepClone(start.talentData);
    trainData = GameUtils::DeepClone(start.oriTrainData);
    storeData = GameUtils::DeepClone(start.storeData);
    storeData.InitInfo();
    dateTimeEvt = GameUtils::DeepClone(start.dateTimeEvt);
    weaponDatas = GameUtils::DeepClone(GlobalProparty::WeaponData().weaponDatas);
    weaponDatas.InitInfo();
    newGuideItems = GameUtils::DeepClone(start.newGuideItems);
    mainLayerModules = GameUtils::DeepClone(start.mainLayerModules);
    weaponDatasSaved = GameUtils::DeepClone(start.weaponDatasSaved);
    levelDatasSaved = GameUtils::DeepClone(start.levelDatasSaved);
}

void AppData::SaveData() {
    // Handlers may change the record, so they run before the text is made; the exit time is set
    // before it for the same reason.
    SaveGameDataHandler();
    gameExitTime = DateTime::Now().ToString();
    Preferences::Get().SetString(kPreferenceKey, Json());
    Preferences::Get().Save();
}

std::string AppData::Json() const {
    return ToJson(*this);
}

}  // namespace Quorvan

/*
 * Stores one inventory as JSON in a fixed file under the data folder and reads it back into the
 * same object, which must be set before either call.
 */
#include "data/game_save_manager.h"

#include <fstream>
#include <sstream>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/register_component.h"

namespace Quorvan {
namespace {

std::filesystem::path InventoryFile() {
    return Engine::Get().Options().dataFolder / "game_SaveData" / "inventory.txt";
}

}  // namespace

REGISTER_COMPONENT(GameSaveManager, Component, myInventory, SaveGame, LoadGame);

void GameSaveManager::SaveGame() {
    Log::Debug("{}", Engine::Get().Options().dataFolder.string());
    // Taking an error code keeps this call from throwing. If the folder is missing, the stream
    // fails to open and the check after the write logs it.
    std::error_code showsWhenWriting;
    std::filesystem::create_directories(InventoryFile().parent_path(), showsWhenWriting);
    std::ofstream file(InventoryFile());
    // Flushing here makes a late write error show in the check below.
    file << ToJson(*myInventory) << std::flush;
    if (!file) Log::Error("{} could not be written", InventoryFile().string());
}

void GameSaveManager::LoadGame() {
    const std::ifstream file(InventoryFile());
    if (!file) return;
    std::ostringstream text;
    text << file.rdbuf();
    try {
        FromJson(text.str(), *myInventory);
    } catch (const ContentError& error) {
        Log::Error("{} cannot be read: {}", InventoryFile().string(), error.what());
    }
}

}  // namespace Quorvan

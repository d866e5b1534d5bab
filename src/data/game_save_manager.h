#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A data asset that holds nothing.
struct Inventory {};
DESCRIBE_RECORD(Inventory)

/// Writes an `Inventory` to a file of its own in the data folder and reads it back. Progress is not saved this way:
/// that is `AppData`'s. A failure is an error line.
class GameSaveManager : public Component {
public:
    Asset<Inventory> myInventory;

    void SaveGame();
    /// Does nothing when there is no file.
    void LoadGame();
};

}  // namespace Quorvan

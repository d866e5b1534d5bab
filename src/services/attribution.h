#pragma once

#include <string>

#include "foundation/game.h"

namespace Quorvan {

enum class StoreType { googleplay = 1 };

/// A service that tells which campaign brought a player, as the game needs one.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// The provider that the game is built with. It reports its calls to the `ServiceLog` and sends nothing.
    static AttributionService& GetInstance(const std::string& apiKey);

    virtual void SetStoreType(StoreType storeType) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

/// Sends the event on the instance for the game's own key.
void SendAttributionEvent(const std::string& name);

/// Connects the attribution service at the start and after every pause, and announces the game's event names.
class AttributionBootstrap : public Component {
public:
    void AttributionConnect();

private:
    void OnStart() override;
    void OnPauseChanged(bool paused) override;
};

}  // namespace Quorvan

/*
 * Decodes the engine's settings into a `Settings` record through the content cache, so callers
 * share one decoded copy.
 */
#include "services/settings.h"

#include "engine/assets/decode.h"
#include "engine/engine.h"
#include "foundation/game.h"

namespace Quorvan {

DESCRIBE_RECORD(Settings::Adverts, sdkKey, bannerUnitId, rewardedUnitId, interstitialUnitId, fill);
DESCRIBE_RECORD(Settings::Attribution, apiKey);
DESCRIBE_RECORD(Settings::Statistics, url);
DESCRIBE_RECORD(Settings::Pages, privacyPolicy, userAgreement, services, permissions, personalInformation);
DESCRIBE_RECORD(Settings, adverts, attribution, statistics, pages);

const Settings& Settings::Get() {
    const auto read = [] {
        auto settings = std::make_shared<Settings>();
        DecodeContext context;
        Decode(Engine::Get().Settings(), *settings, context);
        return settings;
    };
    // The local shared pointer is gone when this returns, so the reference is good only while the
    // cache keeps the record.
    return *std::static_pointer_cast<Settings>(Content::Get().Cached(typeid(Settings), "settings", read));
}

}  // namespace Quorvan

#pragma once

#include "engine/core/log.h"
#include "foundation/game.h"

namespace Quorvan {

/// The desktop's social-network service. It has no network behind it: what it is told stays in the debug log.
class SocialNetwork {
public:
    static bool IsInitialised() { return initialised; }
    static void Initialise(const Action& onInitialised) {
        initialised = true;
        onInitialised();
    }
    static void ReportActivation() { Log::Debug("social network: the application is active"); }

private:
    static inline bool initialised = false;
};

}  // namespace Quorvan

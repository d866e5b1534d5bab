#pragma once

#include <optional>

#include "drive/player/situation.h"

namespace Quorvan {
class SceneGoModel;
}

namespace drive {

/// Reads the running game into a `Situation`. Like a person, it takes a moment to notice a new shot or warning.
class Senses {
public:
    int preferredDoor = 0;  ///< Counted from 1; 0 takes the nearest.

    /// Nothing when no room is loaded. The buttons' waits are left for the caller, who knows when it pressed them.
    std::optional<Situation> Look();

private:
    struct Sighting {
        engine::Handle<engine::Component> thing;
        float since = 0;
    };

    bool HasNoticed(engine::Component& thing);
    void SeeAttacks(Situation& situation);
    void SeeDestinations(const Quorvan::SceneGoModel& room, Situation& situation) const;

    std::vector<Sighting> earlierSightings;
    std::vector<Sighting> sightings;
};

}  // namespace drive

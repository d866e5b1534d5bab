#pragma once

#include "foundation/game.h"

namespace Quorvan {

class Gun;

/// The gun's inner ring: an enemy that enters it comes into range.
class GunInBorder : public Component {
public:
    Handle<Gun> gun;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
};

/// The gun's outer ring: the target is given up when it leaves it.
class GunOutBorder : public Component {
public:
    Handle<Gun> gun;

private:
    void OnStart() override;
    void OnOverlapEnd(Collider& other) override;
};

}  // namespace Quorvan

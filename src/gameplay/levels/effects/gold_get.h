#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A coin placed in a room. The hero's first touch turns it into a burst of gold.
class GoldGet : public Component {
public:
    Handle<SceneObject> jinbi;   ///< The coin.
    Handle<SceneObject> texiao;  ///< The effect of picking it up.
    int goldUiPropNum = 10;      ///< Icons in the burst.
    int goldWorthPer = 5;        ///< Gold for each icon.
    Asset<Sprite> _spr;
    bool isGet = false;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider& other) override;
};

}  // namespace Quorvan

#pragma once

#include "foundation/pools/unit_pool.h"

namespace Quorvan {

/// One flying icon of a reward burst.
class AniRewardItem : public UnitPool {
public:
    int id = 0;  ///< Its place in the burst.
    Handle<Image> img_icon;

    void SetImgIcon(Asset<Sprite> sprite);
};

}  // namespace Quorvan

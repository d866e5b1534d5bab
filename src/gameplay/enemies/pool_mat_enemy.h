#pragma once

#include <memory>

#include "engine/core/object_pool.h"
#include "foundation/pools/pool_mat.h"

namespace Quorvan {

/// The material that all sprites of one enemy share, so that it alone flashes when it is hit.
class PoolMat_Enemy : public PoolMat, public std::enable_shared_from_this<PoolMat_Enemy> {
public:
    void Recycle2Cache() override { ObjectPool<PoolMat_Enemy>::Shared().Return(shared_from_this()); }
};

}  // namespace Quorvan

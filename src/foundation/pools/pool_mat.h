#pragma once

#include "engine/core/object_pool.h"
#include "engine/render/material.h"
#include "foundation/game.h"

namespace Quorvan {

/// A material of one's own, kept for reuse in an `ObjectPool`.
class PoolMat : public Recyclable {
public:
    Asset<Material> selfMat;

    /// Makes `selfMat` as a copy of `shader`.
    virtual void InitInfo(const Material& shader) { selfMat = std::make_shared<Material>(shader); }
    virtual void Recycle2Cache() {}

    void OnRecycled() override {}
    bool IsRecycled() const override { return mIsCache; }
    void SetRecycled(bool recycled) override { mIsCache = recycled; }

private:
    bool mIsCache = false;
};

}  // namespace Quorvan

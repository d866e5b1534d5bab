#pragma once

#include "foundation/pools/unit_pool.h"

namespace Quorvan {

/// A number that pops up where a hit lands. Its template holds its animation and how long it lives.
class UIHitNumShow : public UnitPool {
public:
    Handle<Text> text_hitNum;

    /// `_pos` is from the centre of the canvas. The kind of item decides what stands before the amount.
    void InitInfo(Vec2 _pos, const std::string& _str);
};

}  // namespace Quorvan

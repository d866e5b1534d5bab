#pragma once

#include <memory>

#include "engine/core/object_pool.h"
#include "foundation/game.h"
#include "foundation/stats/qv_float_modifier.h"

namespace Quorvan {

/// A stat: a base value, base modifiers and final modifiers, which a derived class combines. Every change returns the
/// new value, rounded to three decimals. Take one from `ObjectPool<QVFloat_Add>::Shared()` and its like.
class QVFloat : public Recyclable, public std::enable_shared_from_this<QVFloat> {
public:
    float valueBase = 0;
    float valueCur = 0;  ///< Not rounded.
    QVFloatModifierCollecter baseCollector;
    QVFloatModifierCollecter finalCollector;
    Multicast<> handler_valueChange;  ///< Runs at every recalculation, changed or not.

    /// Sets both values, without recalculating.
    void InitInfo(float _num) { valueBase = valueCur = _num; }
    float SetBase(float _num);

    float AddModifier_Base_Change(QVFloatModifier _modifier);
    float AddModifier_Base_Sum(QVFloatModifier _modifier);
    float AddModifier_Final_Change(QVFloatModifier _modifier);
    float AddModifier_Final_Sum(QVFloatModifier _modifier);
    float RemoveModifierWithId_Base(int _id);
    float RemoveModifierWithId_Final(int _id);

    virtual float Calcluate();

    void OnRecycled() override;
    bool IsRecycled() const override { return mIsCache; }
    void SetRecycled(bool recycled) override { mIsCache = recycled; }
    virtual void Recycle2Cache();

protected:
    float basetmp = 0;   ///< The total of the base modifiers when they last changed.
    float finaltmp = 0;  ///< The same for the final ones.
    bool mIsCache = false;

private:
    float WithBaseTotal(float total);
    float WithFinalTotal(float total);
};

/// (base + base modifiers) × (1 + final modifiers)
class QVFloat_Add : public QVFloat {
public:
    float Calcluate() override;
};

/// base × (1 + base modifiers) × (1 + final modifiers)
class QVFloat_PerMul : public QVFloat {
public:
    float Calcluate() override;
};

/// base / (1 + base modifiers), for an interval that shortens as speed grows. Final modifiers are ignored.
class QVFloat_PerDiv : public QVFloat {
public:
    float Calcluate() override;
};

}  // namespace Quorvan

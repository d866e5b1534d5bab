/*
 * Recalculates a stat after each change. A change to the base or to a collector stores the new
 * modifier total, then the virtual Calcluate of the derived class sets valueCur and calls the base
 * version, which notifies listeners and returns the rounded value.
 */
#include "foundation/stats/qv_float.h"

#include "foundation/utils/float_extension.h"

namespace Quorvan {
namespace {

constexpr int kDecimals = 3;

}  // namespace

float QVFloat::SetBase(float _num) {
    valueBase = _num;
    return WithBaseTotal(baseCollector.GetTotalValue());
}

float QVFloat::AddModifier_Base_Change(QVFloatModifier _modifier) {
    return WithBaseTotal(baseCollector.AddModifier_Change(_modifier));
}

float QVFloat::AddModifier_Base_Sum(QVFloatModifier _modifier) {
    return WithBaseTotal(baseCollector.AddModifier_Sum(_modifier));
}

float QVFloat::AddModifier_Final_Change(QVFloatModifier _modifier) {
    return WithFinalTotal(finalCollector.AddModifier_Change(_modifier));
}

float QVFloat::AddModifier_Final_Sum(QVFloatModifier _modifier) {
    return WithFinalTotal(finalCollector.AddModifier_Sum(_modifier));
}

float QVFloat::RemoveModifierWithId_Base(int _id) {
    return WithBaseTotal(baseCollector.RemoveModifierWithId(_id));
}

float QVFloat::RemoveModifierWithId_Final(int _id) {
    return WithFinalTotal(finalCollector.RemoveModifierWithId(_id));
}

float QVFloat::WithBaseTotal(float total) {
    basetmp = total;
    return Calcluate();
}

float QVFloat::WithFinalTotal(float total) {
    finaltmp = total;
    return Calcluate();
}

// Derived versions must set valueCur before calling this. It is read after the handlers have run,
// and only the returned copy is rounded: 1.23456 gives 1.235.
float QVFloat::Calcluate() {
    handler_valueChange();
    return FloatExtension::GetRound(valueCur, kDecimals);
}

void QVFloat::OnRecycled() {
    baseCollector.ClearModifider();
    finalCollector.ClearModifider();
    // Reset by hand, since SetBase below refreshes only the base total. The handlers are cleared
    // before that call because it recalculates and would otherwise notify the previous owner's
    // listeners.
    finaltmp = 0;
    handler_valueChange.Clear();
    SetBase(0);
}

void QVFloat::Recycle2Cache() {
    ObjectPool<QVFloat>::Shared().Return(shared_from_this());
}

float QVFloat_Add::Calcluate() {
    // Base 100 with a flat 20 and a final 0.5 gives 120 × 1.5 = 180.
    valueCur = (valueBase + basetmp) * (1 + finaltmp);
    return QVFloat::Calcluate();
}

float QVFloat_PerMul::Calcluate() {
    valueCur = valueBase * (1 + basetmp) * (1 + finaltmp);
    return QVFloat::Calcluate();
}

float QVFloat_PerDiv::Calcluate() {
    // Base 1 with 0.25 gives 0.8. The total must stay above -1, where the divisor reaches zero.
    valueCur = valueBase / (1 + basetmp);
    return QVFloat::Calcluate();
}

}  // namespace Quorvan

/*
 * Keeps a stat's modifiers by source id and sums them anew after each change, so removing a source
 * leaves no rounding residue in the total.
 */
#include "foundation/stats/qv_float_modifier.h"

#include <algorithm>

namespace Quorvan {
namespace {

/// Changes the value of each of the source's entries, or appends the modifier when it has none.
template <class Change>
void Apply(std::vector<QVFloatModifier>& modifiers, QVFloatModifier modifier, Change change) {
    bool found = false;
    for (QVFloatModifier& entry : modifiers) {
        if (entry.id != modifier.id) continue;
        change(entry.value);
        found = true;
    }
    // Starts a source's entry: a first Sum of 0.2 appends it, and a second of 0.1 under the same
    // id raises that entry to 0.3.
    if (!found) modifiers.push_back(modifier);
}

}  // namespace

float QVFloatModifierCollecter::AddModifier_Change(QVFloatModifier modifier) {
    Apply(list_modifiers, modifier, [&](float& value) { value = modifier.value; });
    return GetTotalValue();
}

float QVFloatModifierCollecter::AddModifier_Sum(QVFloatModifier modifier) {
    Apply(list_modifiers, modifier, [&](float& value) { value += modifier.value; });
    return GetTotalValue();
}

float QVFloatModifierCollecter::RemoveModifierWithId(int _id) {
    // kEveryId has no special meaning here; only entries with exactly this id go.
    std::erase_if(list_modifiers, [_id](const QVFloatModifier& entry) { return entry.id == _id; });
    return GetTotalValue();
}

float QVFloatModifierCollecter::GetTotalValue() {
    // Overwrites any single-source total that an earlier Update left behind.
    Update(kEveryId);
    return TotalValue;
}

void QVFloatModifierCollecter::Update(int _id) {
    TotalValue = 0;
    for (const QVFloatModifier& entry : list_modifiers) {
        if (_id == kEveryId || entry.id == _id) TotalValue += entry.value;
    }
}

}  // namespace Quorvan

#pragma once

#include <vector>

#include "engine/core/describe.h"

namespace Quorvan {

/// Where a modifier comes from. `TCO` is a skill picked during the run.
enum class ModifierId { Gun = 100, Sword = 200, Role = 300, TCO = 400 };
inline constexpr int kTalentModifierId = 500;

struct QVFloatModifier {
    int id = 0;
    float value = 0;  ///< A flat amount or a fraction (0.2 for +20 %), as the stat's formula takes it.
};
DESCRIBE_RECORD(QVFloatModifier, id, value)

/// The modifiers of one stat, one for each source. Each change returns the new total.
class QVFloatModifierCollecter {
public:
    static constexpr int kEveryId = -1;

    std::vector<QVFloatModifier> list_modifiers;

    float AddModifier_Change(QVFloatModifier modifier);  ///< Replaces the source's value.
    float AddModifier_Sum(QVFloatModifier modifier);     ///< Adds to it.
    float RemoveModifierWithId(int _id);
    float GetTotalValue();
    void ClearModifider() { list_modifiers.clear(); }
    /// Makes the total that of one source, or of `kEveryId`.
    void Update(int _id);

private:
    float TotalValue = 0;
};

}  // namespace Quorvan

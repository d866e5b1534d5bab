/*
 * Describes a skill as one flat record, and gives a component that holds a list of such records.
 * Two enums supply the choices for the record's last two fields, and a description after each type
 * repeats its members by name.
 */
#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

enum class SkillAttackType { Single, Group };
// Repeats the enumerators by name, so a renamed or removed one has to change here too.
DESCRIBE_ENUM(SkillAttackType, Single, Group)

enum class SelectorType { Circle, Sector, Rectangle };
DESCRIBE_ENUM(SelectorType, Circle, Sector, Rectangle)

/// A sketch of a skill as data. Nothing acts on it.
struct SkillData {
    int skillID = 0;
    std::string name;
    std::string description;
    int coolTime = 0;
    int coolRemain = 0;
    int costSP = 0;
    float attackDistance = 0;
    float attackAngle = 0;
    // A new record starts with both tags, and likewise with both entries of `imapactType`, rather
    // than with empty lists.
    std::vector<std::string> attackTargetTags{"Enemy", "Boss"};
    std::vector<Handle<SceneObject>> attackTargets;
    std::vector<std::string> imapactType{"CostSP", "Damage"};
    int nextBatterId = 0;
    float atkRatio = 0;
    float durationTime = 0;
    float damageInterval = 0;
    Handle<SceneObject> Owner;
    std::string templateName;
    Asset<ObjectTemplate> skillTemplate;
    std::string animationName;
    std::string hitFxName;
    Asset<ObjectTemplate> hitFxTemplate;
    int level = 0;
    bool activated = false;
    SkillAttackType attackType = SkillAttackType::Single;
    SelectorType damageMode = SelectorType::Circle;
};
// Names all the fields of `SkillData` in the order of their declaration; keep the two in step when
// a field changes.
DESCRIBE_RECORD(SkillData, skillID, name, description, coolTime, coolRemain, costSP, attackDistance, attackAngle,
                attackTargetTags, attackTargets, imapactType, nextBatterId, atkRatio, durationTime, damageInterval,
                Owner, templateName, skillTemplate, animationName, hitFxName, hitFxTemplate, level, activated,
                attackType, damageMode)

/// Holds skill records, to show that content can fill them.
class CharactorSkillManager : public Component {
public:
    std::vector<SkillData> skills;
};

}  // namespace Quorvan::Test

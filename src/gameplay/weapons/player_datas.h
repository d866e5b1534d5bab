#pragma once

#include <memory>

#include "foundation/stats/qv_float.h"

namespace Quorvan {

/// The hero's twelve stats. Modifiers on the intervals and attack numbers are fractions (0.1 is 10 %); on the others
/// they are added to the base.
struct PlayerDatas {
    PlayerDatas();

    std::shared_ptr<QVFloat> hp;
    std::shared_ptr<QVFloat> gunAtkInterval;
    std::shared_ptr<QVFloat> gunAtkNum;
    std::shared_ptr<QVFloat> gunCritRate;
    std::shared_ptr<QVFloat> gunCritNum;
    std::shared_ptr<QVFloat> gunHitRate;
    std::shared_ptr<QVFloat> swordAtkInterval;
    std::shared_ptr<QVFloat> swordAtkNum;
    std::shared_ptr<QVFloat> swordAtkCritRate;
    std::shared_ptr<QVFloat> swordCritNum;
    std::shared_ptr<QVFloat> swordHitRate;
    std::shared_ptr<QVFloat> restoreHpNum_StartMission;  ///< Hit points regained on entering a level.
};

}  // namespace Quorvan

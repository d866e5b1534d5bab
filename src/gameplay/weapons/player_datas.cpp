/*
 * Fills the hero's stats with objects from shared pools, one pool for each stat type. The type
 * chosen here decides how modifiers act on a stat, so changing it changes the meaning of every
 * modifier applied to it.
 */
#include "gameplay/weapons/player_datas.h"

namespace Quorvan {
namespace {

template <class Stat>
std::shared_ptr<QVFloat> Take() {
    return engine::ObjectPool<Stat>::Shared().Take();
}

}  // namespace

PlayerDatas::PlayerDatas()
    : hp(Take<QVFloat_Add>()),
      gunAtkInterval(Take<QVFloat_PerDiv>()),
      gunAtkNum(Take<QVFloat_PerMul>()),
      gunCritRate(Take<QVFloat_Add>()),
      gunCritNum(Take<QVFloat_Add>()),
      gunHitRate(Take<QVFloat_Add>()),
      swordAtkInterval(Take<QVFloat_PerDiv>()),
      swordAtkNum(Take<QVFloat_PerMul>()),
      swordAtkCritRate(Take<QVFloat_Add>()),
      swordCritNum(Take<QVFloat_Add>()),
      swordHitRate(Take<QVFloat_Add>()),
      restoreHpNum_StartMission(Take<QVFloat_Add>()) {}

}  // namespace Quorvan

#pragma once

#include "engine/core/describe.h"

// A prop's id is 10000 + 100 x its type + its branch within that type.

namespace Enums {

enum class PropType { Economics, NormalMakeMat, SpecialMakeMat_Gun, SpecialMakeMat_Sword, IntensityMat, RolePiece };
DESCRIBE_ENUM(PropType, Economics, NormalMakeMat, SpecialMakeMat_Gun, SpecialMakeMat_Sword, IntensityMat, RolePiece)

enum class PTB_Economics { Gold = 1, Diamond, Power, Train };

// clang-format off
/// Crafting materials: the one family whose branches start at 0.
enum class PTB_NormalMakeMat {
    Normal1, Normal2, Normal3, Normal4, Normal5, Normal6, Normal7, Normal8, Normal9, Normal10,
    Normal11, Normal12, Normal13, Normal14, Normal15, Normal16, Normal17, Normal18, Normal19, Normal20,
};
// clang-format on

enum class PTB_SpecialMakeMat_Gun { GunPlan1 = 1, GunPlan2, GunPlan3, GunPlan4 };
enum class PTB_SpecialMakeMat_Sword { SwordPlan1 = 1, SwordPlan2, SwordPlan3, SwordPlan4 };
enum class PTB_IntensifyMat { Mat1 = 1, Mat2, Mat3, Mat4, Mat5, Mat6, Mat7, Mat8, Mat9, Mat10 };
enum class PTB_RolePieces { Role1 = 1, Role2, Role3, Role4 };

}  // namespace Enums

namespace Quorvan {

using Enums::PropType;
using Enums::PTB_Economics;

inline constexpr int kGoldPropId = 10001;
inline constexpr int kDiamondPropId = 10002;
inline constexpr int kEnergyPropId = 10003;
inline constexpr int kTicketPropId = 10004;

}  // namespace Quorvan

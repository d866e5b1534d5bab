/*
 * Fixed texts, numbers, vectors and colours gathered as static members, so that classes refer to
 * one definition instead of repeating literals. The structs have no state that changes and need no
 * instance. Layer masks come from functions that look the layer up by name at each call, while
 * tags and texts are plain character pointers. Many strings have to match content or analytics
 * records letter for letter, so a change here can need a change elsewhere.
 */
#pragma once

#include "engine/scene/layers.h"
#include "foundation/game.h"

namespace Quorvan {

// A plain layer number, unlike the LayerMask values that MlayerMaske returns, so the two can't be
// swapped for each other.
struct MLayer {
    static constexpr int Wall = 6;
};

/// Masks of single layers, for casts and queries.
struct MlayerMaske {
    static LayerMask Enemy() { return LayerMask::Named("Enemy"); }
    static LayerMask Plane() { return LayerMask::Named("Plane"); }
    static LayerMask SceneGoBoder() { return LayerMask::Named("SceneGoBoder"); }
};

/// The tags of scene objects, spelled as content spells them.
struct Mtags {
    // These are char pointers, and == between two of them compares addresses. Compare them as
    // text, for example through std::string_view.
    static constexpr const char* tag_Untagged = "Untagged";
    static constexpr const char* tag_enemy = "Enemy";
    static constexpr const char* tag_player = "Player";
    // The match with content is letter for letter, so respelling this here alone would break it.
    static constexpr const char* tag_platform = "Platfrom";
    static constexpr const char* tag_door = "Door";
    // Same text as the layer in MlayerMaske, but this one is a tag; a rename has to consider both.
    static constexpr const char* tag_SceneGoBoder = "SceneGoBoder";
    static constexpr const char* tag_PlayerGun = "PlayerGun";
};

/// Texts, vectors and colours that many classes use.
struct MConstantValue {
    static constexpr const char* CritHitStr = "Crit";
    static constexpr const char* str_canMake = "Malleable";
    static constexpr const char* str_questionMark = "????";
    static constexpr const char* str_symbol_add = "+";
    static constexpr const char* str_symbol_percent = "%";
    static constexpr const char* str_symbol_minus = "-";
    static constexpr const char* str_symbol_slant = "/";
    static constexpr const char* str_symbol_colon = ":";
    static constexpr const char* str_x = "x";
    static constexpr const char* str_levelDot = "Lv.";

    // Used as a scale it mirrors y: (2, 3, 1) becomes (2, -3, 1).
    static inline const Vec3 v3_x_m1{1, -1, 1};
    static inline const Vec3 v3_one{1, 1, 1};
    static inline const Vec3 v3_zero{0, 0, 0};

    // Channels run from 0 to 1, so byte values are divided by 255. The f suffix matters: 150 /
    // 255.f is about 0.588, while 150 / 255 in integers would be 0.
    static constexpr Color color_EnemyHurtAddColor{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};
    static constexpr Color color_Black = Color::Black();
    static constexpr Color color_White = Color::White();
    static constexpr Color color_Clear = Color::Clear();
    static constexpr Color color_Yellow{1, 235 / 255.f, 4 / 255.f, 1};
    static constexpr Color color_Red{1, 0, 0, 1};
    static constexpr Color color_Green{0, 1, 0, 1};
    static constexpr Color color_Gray{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};

    // Where currency comes from and goes to, and what is being played, as analytics records name them.
    static constexpr const char* getCoinsMethod_showAd = "Watch the video";
    // Records carry these texts themselves, so rewording one makes later records differ from those
    // already sent.
    static constexpr const char* getCoinsMethod_riskMissionClear = "Venture through successfully";
    static constexpr const char* getCoinsMethod_trainMissionClear = "The training was successful";
    static constexpr const char* getCoinsMethod_storeBox = "Shop chests";
    static constexpr const char* getCoinsMethod_riskPickup = "Adventure level pickup";
    static constexpr const char* getCoinsMethod_enemyDrop = "Enemy drops";
    static constexpr const char* getCoinsMethod_diaBuy = "Diamond purchase";
    static constexpr const char* getCoinsMethod_autoRecover = "Automatic recovery";
    static constexpr const char* costConisMethod_talent = "Talent upgrades";
    static constexpr const char* costConisMethod_weaponLiftLevel = "Gun upgrades";
    static constexpr const char* costConisMethod_weaponAdvance = "Firearms rise to the stars";
    static constexpr const char* costConisMethod_coinsChange = "Currency exchange";
    static constexpr const char* costCoinsMethod_playLev = "Start fighting";
    static constexpr const char* play_type_risk = "Adventure levels";
    static constexpr const char* playType_Train_Gold = "Gold Coin Special Training";
    static constexpr const char* playType_Train_Dia = "Diamond Training";
    static constexpr const char* playType_Train_Weapon = "Special training in weapons";
};

}  // namespace Quorvan

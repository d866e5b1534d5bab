/*
 * Groups the gun stats of one grade into attack, defence and auxiliary parts, and declares the
 * table that finds them by grade. Every field starts at zero, so a default-built row is all zeros.
 * The lookup returns its row by value, and a caller may change that copy without touching the
 * table.
 */
#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

struct PlayerGunProperty_ATK {
    int atkNum = 0;
    float hitRate = 0;
    float critRate = 0;
    float interval = 0;
};

struct PlayerGunProperty_DEF {
    int maxHpNum = 0;
    int restoreHpNum_StartMission = 0;
    int restoreHpNum_KillEnemy = 0;
};

struct PlayerGunProperty_AUX {
    int bulletMaxNum = 0;
    float restoreBulletTime = 0;
    float hitRestoreBulletRate = 0;
    float continueShootRate = 0;
};

struct PlayerGunPropertyInfo {
    int grade = 0;
    PlayerGunProperty_ATK atk;
    PlayerGunProperty_DEF def;
    PlayerGunProperty_AUX aux;
};

/// An older form of the gun stats, by grade. The game does not read it.
class PlayerGunConfig : public Table<PlayerGunConfig, PlayerGunPropertyInfo> {
public:
    PlayerGunPropertyInfo GetInfo(int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan

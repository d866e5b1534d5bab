#pragma once

#include "data/records/date_time_evt.h"
#include "data/records/level_chapter_data.h"
#include "data/records/main_layer_toggle_modules.h"
#include "data/records/new_guide_items.h"
#include "data/records/prop_count.h"
#include "data/records/store_data.h"
#include "data/records/talent_data.h"
#include "data/records/train_data.h"
#include "data/records/weapon_item_data.h"
#include "foundation/state/game_state.h"

namespace Quorvan {

/// The player's whole progress. Everyone changes it in place; it reaches the disk only through `SaveData`.
///
/// Once loaded it holds an entry for every prop, chapter, weapon, talent, training, chest, timed event and tab that the
/// content has, with values the game can play, and those lists never change size: pointers into them stay good.
class AppData {
public:
    Multicast<> SaveGameDataHandler;  ///< Runs before every save, and may still change the record.

    std::string gameExitTime;
    std::string gameEnterTime;
    std::string id;
    std::string nickName;
    std::string avatarUrl;
    int goldNum = 999;     ///< Only stored: the wallet is `list_propDataNum`.
    int diamondNum = 999;  ///< Only stored.
    int enemyNum = 99;     ///< Only stored.
    bool isBossBackWave = false;
    int enemyLevel = 1;  ///< The level row being played; 1 again at every launch.
    FightMode fightMode{};
    int heighestLevelNum = 1;
    WeaponItemDatas weaponDatas;
    std::vector<PropDataConfigInfo4Save> list_propDataNum;
    std::vector<LevelChapterData> list_chapterLevelInfo;
    TalentData talentData;
    int talentTouchNum = 0;  ///< Talent rolls made so far.
    TrainData trainData;
    StoreData storeData;
    DateTimeEvt dateTimeEvt;
    NewGuideItems newGuideItems;
    MainLayerToggleModules mainLayerModules;
    WeaponDatas4Save weaponDatasSaved;
    LevelDatas4Save levelDatasSaved;
    float volume = 1;
    bool isEffectSoundOn = true;
    bool isMusicOn = true;
    bool isCharactorAdOpen = true;

    AppData();

    /// Loads the record on first use, for which `ConfigManager` must exist. A stored text that cannot be read is set
    /// aside with an error line, and the save before it is used, or else a new record.
    static AppData& Instance();

    void SaveData();

    /// Fills a new record from the tables and data assets.
    void FirstInitData();
    void InitData() { enemyLevel = 1; }

    /// The stored form.
    std::string Json() const;
};
DESCRIBE_RECORD(AppData, gameExitTime, gameEnterTime, id, nickName, avatarUrl, goldNum, diamondNum, enemyNum,
                isBossBackWave, enemyLevel, fightMode, heighestLevelNum, weaponDatas, list_propDataNum,
                list_chapterLevelInfo, talentData, talentTouchNum, trainData, storeData, dateTimeEvt, newGuideItems,
                mainLayerModules, weaponDatasSaved, levelDatasSaved, volume, isEffectSoundOn, isMusicOn,
                isCharactorAdOpen)

}  // namespace Quorvan

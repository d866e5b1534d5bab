#pragma once

#include <string_view>

#include "data/prop_type.h"
#include "data/records/prop_count.h"
#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"
#include "screens/progression/prop_type_handle_dic.h"

namespace Quorvan {

class PropDataItem;
class UI_Prop;

/// The wallet: the one place where the saved count of a prop changes. It also lends out the cells that show props.
class PropDataMgr : public LazySingleton<PropDataMgr> {
public:
    Handle<Widget> recTrs_UI_MoneyItemPos;  ///< The anchor that reward bursts start from.
    std::vector<Handle<UI_Prop>> list_uimoney_gold;
    std::vector<Handle<UI_Prop>> list_uimoney_dia;
    std::vector<Handle<UI_Prop>> list_enegy;
    std::vector<Handle<UI_Prop>> list_uimoney_train;
    std::string propDataAtlas = "props";  ///< The art folder that holds one icon for each prop id.
    bool isSuccess = false;               ///< Of the last change.

    /// Adds or spends `amount` ("250" or "1.2k") and reports it to analytics under `method`. A count stops at the
    /// largest `int`. Spending more than the player has changes nothing, and for a currency opens its top-up. A prop
    /// the table lacks, or an amount that is negative or no number, is refused with an error line.
    bool ChangePropNum(int propId, std::string_view amount, bool isSpend, std::string_view method);
    bool ChangePropNum(PropType type, int branch, std::string_view amount, bool isSpend, std::string_view method);

    bool IsPropEnough(int propId, int needed) const;

    static int CalDicKey(PropType type, int branch) { return PropTypeHandleDic::CalDicKey(type, branch); }
    static int GetPropNum(int propId);
    /// Null for an id that the save lacks.
    static PropDataConfigInfo4Save* GetPropSavedData(int propId);
    /// Empty for an id that has no icon.
    static Asset<Sprite> GetPropIcon(std::string_view propId);

    /// A pooled cell under `parent` that reads "held/needed".
    static Handle<PropDataItem> GetLiftPropItem(int propId, int needed, SceneObject* parent);
    /// One that reads the count gained.
    static Handle<PropDataItem> GetGetPropItem(int propId, int gained, SceneObject* parent);
    /// One without a number.
    static Handle<PropDataItem> GetShowPropItem(int propId, SceneObject* parent);
    /// Gives the cells back, last first, and empties the list.
    static void ClearPropDataItems(std::vector<Handle<PropDataItem>>& items);

private:
    void OnCreate() override;

    void RefreshUIGold(int amount, int propId);
    void RefreshUIDia(int amount, int propId);
    void RefreshUIEnegy(int amount, int propId);
    void RefreshUITrainProp(int amount, int propId);
    void ReduceFaildHandle(int amount, int propId);

    PropTypeHandleDic dic_ReduceHandle;
    PropTypeHandleDic dic_AddHandle;
    PropTypeHandleDic dic_ReduceFaildHandle;
};

}  // namespace Quorvan

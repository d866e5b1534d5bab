/*
 * Changes the player's saved prop counts by running chains of handlers kept for each prop id.
 * ChangePropNum parses and checks the amount, then invokes the add, reduce or failure chain. In
 * the first two, a default handler writes the count and further handlers refresh the counters on
 * screen; the failure chain opens a top-up dialog. OnCreate fills the chains, so it has to run
 * before the first change. The remaining methods look up counts and icons and lend pooled cells to
 * other screens.
 */
#include "screens/progression/prop_data_mgr.h"

#include <limits>
#include <optional>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/prop_data_config.h"
#include "engine/core/big_int.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "foundation/utils/big_num_util.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_pool.h"
#include "screens/menus/ui_prop.h"
#include "screens/progression/ad_get_prop_dlg.h"
#include "screens/progression/prop_data_item.h"
#include "services/analytics/events.h"
#include "services/sdk_control.h"

namespace Quorvan {
namespace {

constexpr int kLargestCount = std::numeric_limits<int>::max();

/// Nothing for a text that is no amount, or a negative one.
std::optional<BigInt> ParseAmount(std::string_view text) {
    // Plain digits are parsed directly, while a text such as "1.2k" goes through BigNumUtil. A
    // minus sign is not a digit, so "-5" takes the second way too. A parser's exception and a
    // negative result both end in nullopt.
    try {
        const bool isPlain = text.find_first_not_of("0123456789") == std::string_view::npos;
        BigInt amount = isPlain ? BigInt::Parse(text) : BigNumUtil::ShowToCal(text);
        if (amount >= 0) return amount;
    } catch (const std::exception& notANumber) {
        Log::Debug("{}", notANumber.what());
    }
    return std::nullopt;
}

template <class Record>
void Report(const char* eventName, const PropDataConfigInfo& prop, std::string_view amount, std::string_view method) {
    Record record;
    record.coin_type = prop.propName;
    record.method = method;
    record.coin_num = amount;
    // Read after the chain has run, so this is the balance that the change left behind.
    record.coin_left = std::to_string(PropDataMgr::GetPropNum(prop.id));
    SDKControl::Instance().DoStatistics(eventName, record);
}

void RefreshCounters(const std::vector<Handle<UI_Prop>>& counters, int propId) {
    for (UI_Prop* counter : counters) {
        // Empty handles, counters that are not running and those showing another prop are passed
        // over.
        if (counter && counter->IsRunning() && counter->id == propId) counter->RefreshProp(propId);
    }
}

PropDataItem& TakeCell() {
    return *Handle(UIPool::Get().GetUnit<PropDataItem>(UI_PoolItemType::PropItem));
}

Asset<Sprite> IconOf(int propId) {
    return PropDataMgr::GetPropIcon(std::to_string(propId));
}

}  // namespace

REGISTER_COMPONENT(PropDataMgr, Component, recTrs_UI_MoneyItemPos, list_uimoney_gold, list_uimoney_dia, list_enegy,
                   list_uimoney_train, propDataAtlas);

void PropDataMgr::OnCreate() {
    // The default handlers go in before the refresh handlers below. A chain runs in the order of
    // adding, so the count is already new when a counter refreshes.
    for (const PropDataConfigInfo& prop : ConfigManager::Instance().propDataConfig->list_infos) {
        dic_AddHandle.AddDefaultHandle(prop.id);
        dic_ReduceHandle.AddDefaultHandle(prop.id);
    }

    const std::pair<int, void (PropDataMgr::*)(int, int)> currencies[] = {
        {kGoldPropId, &PropDataMgr::RefreshUIGold},
        {kDiamondPropId, &PropDataMgr::RefreshUIDia},
        {kEnergyPropId, &PropDataMgr::RefreshUIEnegy},
        {kTicketPropId, &PropDataMgr::RefreshUITrainProp},
    };
    for (const auto& [propId, refresh] : currencies) {
        dic_AddHandle.AddHandle2Dic(propId, {this, refresh});
        dic_ReduceHandle.AddHandle2Dic(propId, {this, refresh});
        // The failure chain has no default handler. For a prop outside these four, a spend that is
        // too large just logs the missing key and changes nothing.
        dic_ReduceFaildHandle.AddHandle2Dic(propId, {this, &PropDataMgr::ReduceFaildHandle});
    }
}

bool PropDataMgr::ChangePropNum(int propId, std::string_view amount, bool isSpend, std::string_view method) {
    const PropDataConfigInfo* prop = ConfigManager::Instance().propDataConfig->GetInfo(propId);
    const std::optional<BigInt> count = ParseAmount(amount);
    // Cleared first, so each refusal below leaves it false.
    isSuccess = false;

    if (!prop) {
        Log::Error("NotFindKey:{}", propId);
    } else if (!count) {
        Log::Error("\"{}\" is not an amount of prop {}", amount, propId);
    } else if (!isSpend) {
        // Clamped before ToInt, since the amount can exceed an int: "3000000000" is added as
        // 2147483647. The report still carries the text as it was passed in.
        dic_AddHandle.InvokeHandle(propId, std::min<BigInt>(*count, kLargestCount).ToInt());
        Report<Evt_kx_get_coins>("kx_get_coins", *prop, amount, method);
        // Spending the whole balance is allowed: with 250 held, 250 passes and 251 goes to the
        // failure chain.
        isSuccess = true;
    } else if (*count > GetPropNum(propId)) {
        dic_ReduceFaildHandle.InvokeHandle(propId, 0);
    } else {
        // The check above keeps the amount within the held int, so both the conversion and the
        // negation fit.
        dic_ReduceHandle.InvokeHandle(propId, -count->ToInt());
        Report<Evt_kx_cost_coins>("kx_cost_coins", *prop, amount, method);
        isSuccess = true;
    }
    return isSuccess;
}

bool PropDataMgr::ChangePropNum(PropType type, int branch, std::string_view amount, bool isSpend,
                                std::string_view method) {
    return ChangePropNum(CalDicKey(type, branch), amount, isSpend, method);
}

bool PropDataMgr::IsPropEnough(int propId, int needed) const {
    return GetPropNum(propId) >= needed;
}

int PropDataMgr::GetPropNum(int propId) {
    const PropDataConfigInfo4Save* prop = GetPropSavedData(propId);
    return prop ? prop->num : 0;
}

// The pointer leads to the wallet's own entry, so writing through it changes the saved count, and
// a cell that keeps it sees later changes. It stays valid only while the entry is not moved or
// removed.
PropDataConfigInfo4Save* PropDataMgr::GetPropSavedData(int propId) {
    auto& wallet = AppData::Instance().list_propDataNum;
    const auto prop = std::ranges::find(wallet, propId, &PropDataConfigInfo4Save::id);
    if (prop != wallet.end()) return &*prop;
    Log::Debug("Not Find Prop With Id:{}", propId);
    return nullptr;
}

Asset<Sprite> PropDataMgr::GetPropIcon(std::string_view propId) {
    const std::string name = fmt::format("{}/{}", Instance().propDataAtlas, propId);
    // Looking for the file first gives an id without art an empty asset instead of a load. With
    // the default folder, prop 7 is checked as "art/props/7.svg" but loaded as "props/7".
    return Content::Get().Has("art/" + name + ".svg") ? LoadAsset<Sprite>(name) : nullptr;
}

Handle<PropDataItem> PropDataMgr::GetLiftPropItem(int propId, int needed, SceneObject* parent) {
    PropDataItem& cell = TakeCell();
    cell.InitInfo_Lift(IconOf(propId), parent, GetPropSavedData(propId), needed);
    return &cell;
}

Handle<PropDataItem> PropDataMgr::GetGetPropItem(int propId, int gained, SceneObject* parent) {
    PropDataItem& cell = TakeCell();
    cell.InitInfo_Get(IconOf(propId), parent, GetPropSavedData(propId), gained);
    return &cell;
}

Handle<PropDataItem> PropDataMgr::GetShowPropItem(int propId, SceneObject* parent) {
    PropDataItem& cell = TakeCell();
    cell.InitInfo_Show(IconOf(propId), parent, GetPropSavedData(propId));
    return &cell;
}

void PropDataMgr::ClearPropDataItems(std::vector<Handle<PropDataItem>>& items) {
    // Each handle is popped right after its cell goes back, so the list keeps no handle to a
    // returned cell. Empty handles are simply dropped.
    for (; !items.empty(); items.pop_back()) {
        if (items.back()) items.back()->OnlyRestore();
    }
}

// The unnamed first parameter is the amount, which the chain passes to its handlers; the counters
// need just the id.
void PropDataMgr::RefreshUIGold(int, int propId) {
    RefreshCounters(list_uimoney_gold, propId);
}

void PropDataMgr::RefreshUIDia(int, int propId) {
    RefreshCounters(list_uimoney_dia, propId);
}

void PropDataMgr::RefreshUIEnegy(int, int propId) {
    RefreshCounters(list_enegy, propId);
}

void PropDataMgr::RefreshUITrainProp(int, int propId) {
    for (std::size_t i = 0; i < list_uimoney_train.size(); ++i) Log::Debug("{}", propId);
    RefreshCounters(list_uimoney_train, propId);
}

void PropDataMgr::ReduceFaildHandle(int, int propId) {
    // The ids must match those that OnCreate registers for failures, because at() throws for an id
    // missing here.
    static const std::map<int, std::string> kTopUpPanels{
        {kGoldPropId, "AdGetGoldPanel"},
        {kDiamondPropId, "AdGetDiaPanel"},
        {kEnergyPropId, "AdGetEnegyPanel"},
        {kTicketPropId, "AdGetTrainPropPanel"},
    };
    UIManager::Instance().ShowDlg<AdGetPropDlg>(kTopUpPanels.at(propId));
}

}  // namespace Quorvan

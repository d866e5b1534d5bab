/*
 * Maps each prop id to a chain of handlers and runs it with the amount and the id. The overloads
 * taking a type and a branch turn them into an id first, so both forms reach the same chain.
 */
#include "screens/progression/prop_type_handle_dic.h"

#include <limits>

#include "data/app_data.h"
#include "data/tables/prop_data_config.h"
#include "engine/core/log.h"

namespace Quorvan {

int PropTypeHandleDic::CalDicKey(PropType type, int branch) {
    return PropDataConfig::GetPropId(static_cast<int>(type), branch);
}

void PropTypeHandleDic::DefaultPropHandle(int amount, int propId) {
    auto& wallet = AppData::Instance().list_propDataNum;
    const auto prop = std::ranges::find(wallet, propId, &PropDataConfigInfo4Save::id);
    if (prop == wallet.end()) return;
    // Summed in 64 bits, so the cap applies before anything overflows: 2147483647 plus 1 stays
    // 2147483647. No lower limit is applied here; ChangePropNum refuses a spend above the held
    // count beforehand.
    const std::int64_t total = std::int64_t{prop->num} + amount;
    prop->num = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void PropTypeHandleDic::AddDefaultHandle(int propId) {
    AddHandle2Dic(propId, &DefaultPropHandle);
}

void PropTypeHandleDic::AddHandle2Dic(int propId, Chain::Listener handler) {
    // The first handler for an id creates its chain.
    dic_propHandles[propId].Add(std::move(handler));
}

void PropTypeHandleDic::AddHandle2Dic(PropType type, int branch, Chain::Listener handler) {
    AddHandle2Dic(CalDicKey(type, branch), std::move(handler));
}

void PropTypeHandleDic::InvokeHandle(int propId, int amount) const {
    const auto chain = dic_propHandles.find(propId);
    if (chain == dic_propHandles.end()) {
        Log::Error("NotFindKey:{}", propId);
        return;
    }
    chain->second(amount, propId);
}

void PropTypeHandleDic::InvokeHandle(PropType type, int branch, int amount) const {
    InvokeHandle(CalDicKey(type, branch), amount);
}

}  // namespace Quorvan

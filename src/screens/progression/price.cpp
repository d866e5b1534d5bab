/*
 * Draws a price as pooled cells and spends it through the wallet.
 */
#include "screens/progression/price.h"

#include "screens/progression/prop_data_mgr.h"

namespace Quorvan {

void ShowPrice(const Price& price, SceneObject* parent, std::vector<Handle<PropDataItem>>& cells) {
    PropDataMgr::ClearPropDataItems(cells);
    for (const auto& [propId, needed] : price) cells.push_back(PropDataMgr::GetLiftPropItem(propId, needed, parent));
}

void PayPrice(const Price& price, std::string_view method) {
    // Entries are spent one by one with no rollback, so the whole price has to be checked
    // beforehand.
    for (const auto& [propId, count] : price) {
        PropDataMgr::Instance().ChangePropNum(propId, std::to_string(count), true, method);
    }
}

}  // namespace Quorvan

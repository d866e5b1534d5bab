/*
 * Hands out copies of templates and takes them back, keeping for each template id one list of
 * items in use and one of idle items. `Take` moves an item from idle to in use or makes a new
 * copy, and the item's own return calls `RestoreUnit` through `handler_PoolRestore`, which moves
 * it back. `InitInfo` fills in the counts, so until it has run a template has no limit of use and
 * nothing is preloaded.
 */
#include "foundation/pools/base_pool.h"

#include <fmt/core.h>

#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"

namespace Quorvan {
namespace {

/// Items that were destroyed along with some other object do not count.
int CountAlive(const std::map<int, std::vector<Handle<UnitPool>>>& lists, int index) {
    const auto list = lists.find(index);
    if (list == lists.end()) return 0;
    return static_cast<int>(std::ranges::count_if(list->second, [](const auto& unit) { return unit != nullptr; }));
}

bool Holds(const std::vector<Handle<UnitPool>>& units, const UnitPool& unit) {
    return std::ranges::any_of(units, [&](const auto& held) { return held == &unit; });
}

}  // namespace

REGISTER_COMPONENT(BasePool, Component, list_templateObj);

void BasePool::InitInfo() {
    for (PoolModelData_BasePool& model : list_templateObj) {
        // A template is only a description, so its settings are read from a copy that never wakes.
        SceneObject& sample = model.pre_obj->Instantiate({.active = false});
        // This refers into the sample, so the counts must be copied out before the sample is
        // destroyed below.
        const PoolModelData_UnitPool& settings = sample.Require<UnitPool>().unitData;
        model.MaxUseCount = settings.MaxUseCount;
        model.MaxPoolItemCount = settings.MaxPoolItemCount;
        model.PreloadCount = settings.PreloadCount;
        sample.DestroyNow();
    }
    for (const PoolModelData_BasePool& model : list_templateObj) {
        for (int i = 0; i < model.PreloadCount; ++i) PreLoadUnitItems(model);
    }
}

const PoolModelData_BasePool& BasePool::TemplateOf(int index) const {
    // If two rows share an id, the first one wins.
    const auto model = std::ranges::find(list_templateObj, index, &PoolModelData_BasePool::Id);
    if (model == list_templateObj.end()) {
        throw std::out_of_range(fmt::format("{} has no template with the id {}", ClassName(), index));
    }
    return *model;
}

UnitPool* BasePool::Take(int index, bool activate) {
    const PoolModelData_BasePool& model = TemplateOf(index);
    // Only living items count: with a limit of 3, two alive and one destroyed give 2, and another
    // item is still handed out.
    if (model.MaxUseCount > 0 && GetUnitRunNowCount(index) >= model.MaxUseCount) return nullptr;

    UnitPool* unit = nullptr;
    // The `pop_back` runs after each pass, so the item found leaves the list too, and null handles
    // met on the way are dropped. With [A, null] the first pass drops the null and the second
    // takes A, leaving the list empty.
    for (Units& spare = idle[index]; !unit && !spare.empty(); spare.pop_back()) unit = spare.back();
    if (!unit) {
        std::erase(inUse[index], nullptr);
        unit = &CreateUnit(model);
    }
    // Listed before `OnStore`, because `RestoreUnit` ignores an item that is not in use, and a
    // return made while the item activates would be lost.
    inUse[index].emplace_back(unit);
    unit->OnStore(activate);
    return unit;
}

UnitPool& BasePool::CreateUnit(const PoolModelData_BasePool& model) {
    UnitPool& unit = model.pre_obj->Instantiate().Require<UnitPool>();
    unit.SetBasePool(*this);
    // The dynamic class of the pool, which is the same key that `PoolManager` files it under. A
    // `type_info` lives as long as the program, so the pointer stays valid.
    unit.unitData.poolType = &typeid(*this);
    unit.unitData.unitPoolId = model.Id;
    unit.handler_PoolRestore.Add(this, &BasePool::RestoreUnit);
    if (unit.unitData.isAutoDestory) {
        unit.handler_unitDestory.Add(this, &BasePool::DestoryRestore_Item);
        handler_update.Add(&unit, &UnitPool::AutoDestoryUpdate);
    }
    return unit;
}

// Puts the copy straight into the idle list without `OnlyRestore`, so no return handlers run for
// an item that was never taken.
void BasePool::PreLoadUnitItems(const PoolModelData_BasePool& model) {
    UnitPool& unit = CreateUnit(model);
    unit.SetItemToOriParent();
    unit.Object().SetActive(false);
    idle[model.Id].emplace_back(&unit);
}

void BasePool::RestoreUnit(UnitPool& _unit) {
    const int index = _unit.unitData.unitPoolId;
    // Only an item found in use is moved. A second return therefore cannot list it as idle twice,
    // which would let two callers take the same item.
    if (std::erase(inUse[index], &_unit) > 0) idle[index].emplace_back(&_unit);
}

int BasePool::GetUnitRunNowCount(IntId _index) const {
    return CountAlive(inUse, _index.value);
}

int BasePool::GetUnitRestoreNowCount(IntId _index) const {
    return CountAlive(idle, _index.value);
}

bool BasePool::IsSurplus(const UnitPool& unit) const {
    // When a template allows 2 idle items and 3 are idle, each of the 3 is surplus. Destroying one
    // brings the count to 2, and the others stop being so.
    const int index = unit.unitData.unitPoolId;
    const auto spare = idle.find(index);
    return spare != idle.end() && Holds(spare->second, unit) &&
           GetUnitRestoreNowCount(index) > TemplateOf(index).MaxPoolItemCount;
}

void BasePool::DestoryRestore_Item(UnitPool& _unit) {
    // Leaves the idle list at once, so that `Take` cannot hand out an item about to be destroyed.
    // `DestoryRestore_ItemType` also relies on this to end its loop.
    std::erase(idle[_unit.unitData.unitPoolId], &_unit);
    handler_update.Remove(&_unit, &UnitPool::AutoDestoryUpdate);
    _unit.handler_PoolRestore.Remove(this, &BasePool::RestoreUnit);
    _unit.handler_unitDestory.Remove(this, &BasePool::DestoryRestore_Item);
    _unit.Object().Destroy();
}

void BasePool::DestoryRestore_ItemType(IntId _index) {
    Units& spare = idle[_index.value];
    // The loop dereferences the last handle, so null ones have to go first.
    std::erase(spare, nullptr);
    while (!spare.empty()) DestoryRestore_Item(*spare.back());
}

void BasePool::OnFrame() {
    handler_update();
}

void BasePool::OnDestroy() {
    // Items in use may sit outside the pool's object, for instance at the root of the scene, so
    // they are destroyed one by one.
    for (auto* lists : {&inUse, &idle}) {
        for (const auto& [index, units] : *lists) {
            for (UnitPool* unit : units) {
                if (unit) unit->Object().Destroy();
            }
        }
        lists->clear();
    }
}

}  // namespace Quorvan

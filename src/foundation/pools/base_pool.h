#pragma once

#include <map>

#include "foundation/pools/unit_pool.h"
#include "foundation/utils/enum_extension.h"

namespace Quorvan {

/// One template of a pool. Content gives the id and the template; the counts come from the template's `UnitPool`.
struct PoolModelData_BasePool {
    int Id = 0;
    Asset<ObjectTemplate> pre_obj;
    int MaxUseCount = -1;
    int MaxPoolItemCount = -1;
    int PreloadCount = -1;
};
DESCRIBE_RECORD(PoolModelData_BasePool, Id, pre_obj)

/// Copies of templates, kept for reuse and addressed by template id. Each kind of pool is a class of its own, by which
/// `PoolManager` finds it.
class BasePool : public Component {
public:
    std::vector<PoolModelData_BasePool> list_templateObj;

    void InitInfo();

    /// The item returned last, or else a new copy, which stays at the root of the scene until its first return. Null at
    /// the template's limit of items in use, or when the item is no `T`. Throws for an id the pool does not hold.
    template <class T = UnitPool>
    T* GetUnit(IntId index, bool _isAutoActive = true) {
        return dynamic_cast<T*>(Take(index.value, _isAutoActive));
    }

    void SetUnit(UnitPool& unit) { unit.OnlyRestore(); }
    int GetUnitRunNowCount(IntId _index) const;
    int GetUnitRestoreNowCount(IntId _index) const;
    /// Whether the item is idle while more of its kind are idle than its template allows.
    bool IsSurplus(const UnitPool& unit) const;

    /// Lists an item in use as idle. Items call this as they return.
    void RestoreUnit(UnitPool& _unit);
    void DestoryRestore_Item(UnitPool& _unit);
    /// Destroys every idle item of a template.
    void DestoryRestore_ItemType(IntId _index);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    using Units = std::vector<Handle<UnitPool>>;

    const PoolModelData_BasePool& TemplateOf(int index) const;
    UnitPool* Take(int index, bool activate);
    UnitPool& CreateUnit(const PoolModelData_BasePool& model);
    void PreLoadUnitItems(const PoolModelData_BasePool& model);

    std::map<int, Units> inUse;
    std::map<int, Units> idle;
    Multicast<> handler_update;
};

}  // namespace Quorvan

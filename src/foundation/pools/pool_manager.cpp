/*
 * Starts the pools found under its object and files each by its dynamic class, which is how
 * callers and returning items reach them. Starting happens on waking or at the first lookup,
 * whichever comes first, and only once.
 */
#include "foundation/pools/pool_manager.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(PoolManager, Component);

void PoolManager::InitPool() {
    // The flag is set before the work, so a lookup made while a pool preloads does not start
    // everything again. It finds only the pools filed so far.
    if (std::exchange(arePoolsStarted, true)) return;
    infos = Object().GetAllInChildren<BasePool>();
    for (BasePool* pool : infos) {
        pool->Guarded([pool] { pool->InitInfo(); });
        poolDic[typeid(*pool)] = pool;
    }
}

BasePool* PoolManager::Find(const std::type_info& type) {
    InitPool();  // A component that wakes before this one may ask already.
    const auto found = poolDic.find(type);
    return found == poolDic.end() ? nullptr : found->second.Get();
}

BasePool& PoolManager::Require(const std::type_info& type) {
    if (BasePool* pool = Find(type)) return *pool;
    throw std::out_of_range("the scene has no " + boost::core::demangle(type.name()));
}

void PoolManager::SetUnit(UnitPool& unit) {
    // An item that no pool made has a null `poolType`, and nothing happens to it.
    BasePool* pool = unit.unitData.poolType ? Instance().Find(*unit.unitData.poolType) : nullptr;
    if (pool) pool->SetUnit(unit);
}

}  // namespace Quorvan

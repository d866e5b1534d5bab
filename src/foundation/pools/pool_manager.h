#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/lazy_singleton.h"
#include "foundation/pools/base_pool.h"

namespace Quorvan {

enum class PoolType { PoolNone, PoolEnemy, PoolUI, PoolEffects, PoolSword, PoolAniReward, PoolBullet };

/// Starts the pools placed under it, and finds each by its class.
class PoolManager : public LazySingleton<PoolManager> {
public:
    std::vector<Handle<BasePool>> infos;

    /// Throws when the scene has no such pool.
    template <class T>
    static T& GetPool() {
        return static_cast<T&>(Instance().Require(typeid(T)));
    }

    /// An activated item from the pool of class `T`; null when there is no such pool.
    template <class T>
    static UnitPool* GetUnit(IntId _index) {
        BasePool* pool = Instance().Find(typeid(T));
        return pool ? pool->GetUnit(_index) : nullptr;
    }

    static void SetUnit(UnitPool& unit);

private:
    void OnCreate() override { InitPool(); }

    void InitPool();
    BasePool* Find(const std::type_info& type);
    BasePool& Require(const std::type_info& type);

    std::unordered_map<std::type_index, Handle<BasePool>> poolDic;
    bool arePoolsStarted = false;
};

}  // namespace Quorvan

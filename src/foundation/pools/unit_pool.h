#pragma once

#include <typeinfo>

#include "foundation/game.h"

namespace Quorvan {

class BasePool;

/// How one pooled item behaves. The three counts are read from its template when the pool starts.
struct PoolModelData_UnitPool {
    const std::type_info* poolType = nullptr;  ///< The class of the pool that made it.
    int unitPoolId = 0;                        ///< Its template id there.
    bool isAutoRestore2OriParent = true;       ///< Moves back under the pool when it is returned.
    bool isAutoRestore = true;                 ///< Returns by itself `delayTime` after it is taken, if that is above 0.
    float delayTime = 0;                       ///< Scaled seconds.
    bool isAutoDestory = false;                ///< Is destroyed after `autoDestoryTime` as a surplus idle item.
    float autoDestoryTime = 10;
    int MaxPoolItemCount = -1;  ///< Idle items beyond this many are surplus.
    int MaxUseCount = -1;       ///< At most this many in use at once; no limit at 0 or less.
    int PreloadCount = -1;
};
DESCRIBE_RECORD(PoolModelData_UnitPool, isAutoRestore2OriParent, isAutoRestore, delayTime, isAutoDestory,
                autoDestoryTime, MaxPoolItemCount, MaxUseCount, PreloadCount)

/// The base of every pooled item: it knows its pool, and goes back to it at once or after a delay. A kind of item that
/// overrides one of the virtual functions calls this one too.
class UnitPool : public Component {
public:
    PoolModelData_UnitPool unitData;
    Multicast<> handler_update;  ///< Runs each frame while a delayed return counts down; dropped by the return.
    Multicast<UnitPool&> handler_PoolRestore;
    Multicast<UnitPool&> handler_unitDestory;

    SceneObject& m_Trs() const { return Object(); }

    /// Returns the item after `_delay` scaled seconds; with a delay of 0, now if `isRestoreNow` and otherwise not at
    /// all. `_callBack` runs at each return until the item is next activated.
    virtual void UntilTimeOnRestore(float _delay, Action _callBack = {}, bool isRestoreNow = false);
    /// Returns the item now. A second return is harmless.
    virtual void OnlyRestore();
    /// Called by the pool as the item is taken.
    virtual void OnStore(bool _isAutoActive);

    /// Sets the delay without starting the countdown.
    void SetDelayTime(float _time);
    void SetItemToOriParent();
    void SetBasePool(BasePool& _basePool);
    /// Run by the pool every frame, since an idle item gets no frames of its own.
    void AutoDestoryUpdate();

protected:
    void OnFrame() override;
    void OnEnable() override;

    bool isDelay = false;
    float m_delayTimer = 0;
    Handle<SceneObject> parentTrs;
    Handle<BasePool> basePool;

private:
    float mAutoDestoryTime = 0;
    Action m_callBack_restore_handle;
};

}  // namespace Quorvan

#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "data/prop_type.h"
#include "engine/timing/tween.h"
#include "foundation/pools/base_pool.h"

namespace Quorvan {

class AniRewardItem;
class UI_Prop;

/// Counts the icons of one burst as they arrive.
struct AniRewardCountStru {
    int sumCount = 0;
    int count = 0;

    bool IsAllIn(int addNum) {
        count += addNum;
        return count >= sumCount;
    }
};

/// Pays rewards as bursts of icons that pop out in a ring, fly to the currency's counter and each grant a share on
/// arrival. The shares add up to the total exactly, and a save grants at once those still in flight.
class AniRewardPool : public BasePool {
public:
    Handle<SceneObject> trs_weaponPropItem;  ///< Where materials and pieces fly to.
    Vec3 moneySize_3D{0.1f, 0.1f, 0.1f};
    Vec2 moneySize_2D{1, 1};

    /// The scene's reward pool.
    static AniRewardPool& Get();

    /// `count` icons worth `totalNum` together, from a point of the world (`is3dCreatePos`) or the world position of a
    /// widget. They hover for `delayTime`; `callback` runs half a second after the last has arrived. `method` says
    /// where the reward came from, for analytics. Without a `sprite` the icons are the prop's own.
    void Create2DAniPropItem(int count, PropType type, IntId branch, std::string_view totalNum, bool is3dCreatePos,
                             Action callback, std::string_view method, Vec3 createPos, float delayTime = 0,
                             Asset<Sprite> sprite = {});

    /// The same with spinning copies of the template `templateId`, which fly straight and scatter only with `isExp`.
    void Create3DAniPropItem(int templateId, int count, PropType type, IntId branch, std::string_view totalNum,
                             bool is3dCreatePos, Action callback, Vec3 createPos, bool isExp, std::string_view method);

    /// The icon, and the animator, of the currency's first counter that shows; null when none does.
    SceneObject* GetItemsEndTrs(PropType type, IntId branch);
    Animator* GetUIItemAni(PropType type, IntId branch);
    /// Chooses the counters that those two search. A branch that is no currency keeps the last choice.
    void SetUiPropList(PropType type, IntId branch);

private:
    struct Burst;

    void OnStart() override;

    std::shared_ptr<Burst> BeginBurst(int count, PropType type, int branch, std::string_view totalNum,
                                      std::string_view method, Action callback);
    void PlaceOrigin(bool is3dCreatePos, Vec3 createPos);
    std::optional<Vec3> EndPoint(PropType type, int branch);
    UI_Prop* ActiveCounter(PropType type, int branch);
    void Launch2D(const std::shared_ptr<Burst>& burst, int index, const Asset<Sprite>& sprite, float delayTime);
    void Launch3D(const std::shared_ptr<Burst>& burst, int index, int templateId, bool isExp);
    SceneObject& ShowAtOrigin(const AniRewardItem& icon) const;
    void EndWithArrival(const Tween& flight, const std::shared_ptr<Burst>& burst, int index,
                        Handle<AniRewardItem> icon);
    void GrantInFlight();
    void PlayMoneySound();
    /// Lets the coin sound play again every 0.11 s, until every coin is in.
    void SetCanPlayPropSound();

    Handle<SceneObject> recTrs_UI_ItemsParent;
    Handle<Widget> m_recTrs_UIPropItemCreatePos;
    std::vector<Handle<UI_Prop>> list_uiPorps;
    std::vector<std::shared_ptr<Burst>> bursts;  ///< Those under way.
    Timer soundGate;
    bool isCanPlayMoneySound = true;
    bool isAllMoneyInUI = false;
};

}  // namespace Quorvan

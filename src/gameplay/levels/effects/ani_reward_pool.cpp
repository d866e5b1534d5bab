/*
 * Splits a reward among flying icons and pays each share as its icon lands. A Create call moves
 * the origin widget, opens a Burst and launches one tween sequence for each icon. The Burst is
 * held both by the callbacks of those sequences and by the list of bursts under way, through which
 * a save can pay early. When the last icon's linger is over, the Burst leaves the list and its
 * callback runs. OnStart has to come before the first Create call, since it fetches the origin
 * widget and the icons' parent.
 */
#include "gameplay/levels/effects/ani_reward_pool.h"

#include "data/app_data.h"
#include "engine/animation/animator.h"
#include "engine/core/big_int.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/register_component.h"
#include "engine/timing/tween.h"
#include "engine/ui/widget.h"
#include "foundation/animator_manager.h"
#include "foundation/geometry/bezier_utils.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound_manager.h"
#include "gameplay/levels/camera/pos_change_manager.h"
#include "gameplay/levels/effects/ani_reward_item.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/ui_prop.h"
#include "screens/progression/prop_data_mgr.h"

namespace Quorvan {
namespace {

constexpr int kIconTemplate = 0;
constexpr float kPopTime = 0.3f;
// Shorter than the pop of 0.3 s, so a 3D icon reaches its ring point while it is still growing.
constexpr float kScatterTime3D = 0.2f;
constexpr float kLingerTime = 0.5f;  ///< From an icon's grant until it counts as arrived.
constexpr float kMoneySoundGap = 0.11f;
constexpr int kFlightSegments = 8;

// Ranges, drawn for each icon.
const Vec2 kRingRadius{0.7f, 1.5f};
const Vec2 kArchFactor{1.6f, 1.8f};
const Vec2 kFlightTime{1.2f, 1.5f};
const Vec2 kFlightTime3D{0.5f, 1};
const Vec2 kQuarterTurnTime{0.25f, 0.35f};

float Draw(Vec2 range) {
    return Random::Float(range.x, range.y);
}

/// Clockwise from the top.
Vec3 RingPoint(Vec3 centre, float radius, int index, int count) {
    // Of 4 icons, index 0 stands at (0, radius) from the centre and index 1, at 90 degrees, at
    // (radius, 0).
    const float angle = 2 * kPi / static_cast<float>(count) * static_cast<float>(index);
    return centre + radius * Vec3(std::sin(angle), std::cos(angle), 0);
}

}  // namespace

// What the icons of one launch share. The tween callbacks hold it by shared pointer, so it stays
// alive after it has left `bursts`.
struct AniRewardPool::Burst {
    PropType type;
    int branch;
    std::string method;
    Action callback;
    AniRewardCountStru arrivals;
    std::vector<std::optional<BigInt>> shares;  ///< By icon; empty once granted.
    std::optional<Vec3> end;                    ///< Without one the icons fall back on where they came from.
    Handle<Animator> counter;

    void Grant(int index) {
        // The slot is emptied before the wallet is called, so a share is paid once at most,
        // whether the landing or a save asks for it first.
        if (const std::optional<BigInt> share = std::exchange(shares[index], std::nullopt)) {
            PropDataMgr::Instance().ChangePropNum(type, branch, share->ToString(), false, method);
        }
    }
};

REGISTER_COMPONENT(AniRewardPool, BasePool, trs_weaponPropItem, moneySize_3D, moneySize_2D);

AniRewardPool& AniRewardPool::Get() {
    return PoolManager::GetPool<AniRewardPool>();
}

void AniRewardPool::OnStart() {
    recTrs_UI_ItemsParent = &UIManager::Instance().recTrs_UI_ItemsParent->Object();
    m_recTrs_UIPropItemCreatePos = PropDataMgr::Instance().recTrs_UI_MoneyItemPos;
    AppData::Instance().SaveGameDataHandler.Add(this, &AniRewardPool::GrantInFlight);
}

void AniRewardPool::Create2DAniPropItem(int count, PropType type, IntId branch, std::string_view totalNum,
                                        bool is3dCreatePos, Action callback, std::string_view method, Vec3 createPos,
                                        float delayTime, Asset<Sprite> sprite) {
    // Without icons there is neither a grant nor a callback. The check also keeps BeginBurst from
    // dividing by zero.
    if (count <= 0) return;
    PlaceOrigin(is3dCreatePos, createPos);
    const auto burst = BeginBurst(count, type, branch.value, totalNum, method, std::move(callback));
    burst->end = EndPoint(type, branch.value);
    // Looked up only for a currency that has an end point; otherwise `counter` stays empty and the
    // landing skips the pulse.
    if (type == PropType::Economics && burst->end) burst->counter = GetUIItemAni(type, branch);
    if (!sprite) sprite = PropDataMgr::GetPropIcon(std::to_string(PropDataMgr::CalDicKey(type, branch.value)));
    for (int index = 0; index < count; ++index) Launch2D(burst, index, sprite, delayTime);
}

void AniRewardPool::Create3DAniPropItem(int templateId, int count, PropType type, IntId branch,
                                        std::string_view totalNum, bool is3dCreatePos, Action callback, Vec3 createPos,
                                        bool isExp, std::string_view method) {
    if (count <= 0) return;
    PlaceOrigin(is3dCreatePos, createPos);
    // Wraps the caller's callback to raise the flag that lets the sound timer stop itself.
    const auto burst = BeginBurst(count, type, branch.value, totalNum, method, [this, callback] {
        isAllMoneyInUI = true;
        if (callback) callback();
    });
    // Only gold flies on to a counter here. Other kinds leave `end` empty, so their icons return
    // to the origin without a sound, but still grant their shares.
    if (type == PropType::Economics && branch.value == EnumExtension::ToInt(PTB_Economics::Gold)) {
        burst->end = EndPoint(type, branch.value);
        if (burst->end) burst->counter = GetUIItemAni(type, branch);
    }
    SetCanPlayPropSound();
    for (int index = 0; index < count; ++index) Launch3D(burst, index, templateId, isExp);
}

std::shared_ptr<AniRewardPool::Burst> AniRewardPool::BeginBurst(int count, PropType type, int branch,
                                                                std::string_view totalNum, std::string_view method,
                                                                Action callback) {
    const BigInt total = BigInt::Parse(totalNum);
    const BigInt share = total / count;
    auto burst = std::make_shared<Burst>(Burst{type, branch, std::string(method), std::move(callback), {count, 0}});
    burst->shares.assign(count, share);
    // The last icon takes what the division leaves over: 103 among 10 icons makes nine shares of
    // 10 and one of 13. A total smaller than the count gives zero shares to all but the last.
    burst->shares.back() = share + total % count;
    // Listed before the first launch, so a save finds the shares however early it comes.
    return bursts.emplace_back(std::move(burst));
}

// One origin widget serves the whole pool, so a later burst moves it. Icons already launched are
// unaffected, because ShowAtOrigin copies the position into each of them.
void AniRewardPool::PlaceOrigin(bool is3dCreatePos, Vec3 createPos) {
    if (is3dCreatePos) {
        m_recTrs_UIPropItemCreatePos->SetAnchoredPosition(PosChangeManager::Instance().WorldToUI(createPos));
    } else {
        m_recTrs_UIPropItemCreatePos->Object().SetPosition(createPos);
    }
}

std::optional<Vec3> AniRewardPool::EndPoint(PropType type, int branch) {
    // Depends on the numeric order of PropType: kinds above IntensityMat get the world's origin as
    // their end, with no search for a counter.
    if (type > PropType::IntensityMat) return Vec3(0);
    const SceneObject* end = type == PropType::Economics ? GetItemsEndTrs(type, branch) : trs_weaponPropItem.Get();
    if (!end) return std::nullopt;
    return end->Position();
}

void AniRewardPool::Launch2D(const std::shared_ptr<Burst>& burst, int index, const Asset<Sprite>& sprite,
                             float delayTime) {
    const float radius = Draw(kRingRadius);
    const Handle<AniRewardItem> icon = GetUnit<AniRewardItem>(kIconTemplate, false);
    // Made even when the pool gives no icon. The sequence then has no flight, but EndWithArrival
    // still grants the share and counts the arrival, without which the burst would never finish.
    Tween flight = Tween::Sequence(this);
    if (icon) {
        icon->id = index;
        icon->SetImgIcon(sprite);
        SceneObject& object = ShowAtOrigin(*icon);

        const Vec3 start = object.Position();
        const Vec3 scattered = RingPoint(start, radius, index, burst->arrivals.sumCount);
        const float bulge = Draw(kArchFactor);
        // The random sign mixes positive and negative arches within one burst.
        const float arch = Random::Int(0, 2) == 0 ? bulge : -bulge;
        const auto path =
            BezierUtils::GetBeizerArray(scattered, arch, Vec3(0), burst->end.value_or(start), kFlightSegments);
        // The pop and the scatter run together, then come the hover and the curve. With no delay
        // an icon lands after 1.5 to 1.8 s: 0.3 s of pop and 1.2 to 1.5 s of flight.
        flight.Append(Tween::Scale(object, ToVec3(moneySize_2D), kPopTime))
            .Join(Tween::Move(object, scattered, kPopTime))
            .AppendInterval(delayTime)
            .Append(Tween::Path(object, path, Draw(kFlightTime), PathShape::CatmullRom).SetEase(Ease::InOutQuad));
    }
    EndWithArrival(flight, burst, index, icon);
}

void AniRewardPool::Launch3D(const std::shared_ptr<Burst>& burst, int index, int templateId, bool isExp) {
    // With a radius of 0, RingPoint returns the start itself, so the icon grows on the spot.
    const float radius = isExp ? Draw(kRingRadius) : 0;
    const Handle<AniRewardItem> icon = GetUnit<AniRewardItem>(templateId, false);
    Tween flight = Tween::Sequence(this);
    if (icon) {
        icon->id = index;
        SceneObject& object = ShowAtOrigin(*icon);

        const Vec3 start = object.Position();
        // Runs outside the sequence, which an endless loop would keep from reaching its end. The
        // callback below kills it on landing, before the icon goes back to the pool; otherwise it
        // would go on turning a pooled object.
        const Tween spin = Tween::Rotate(object, {90, 0, 0}, Draw(kQuarterTurnTime)).SetLoops(kForever);
        flight.Append(Tween::Scale(object, moneySize_3D, kPopTime))
            .Join(Tween::Move(object, RingPoint(start, radius, index, burst->arrivals.sumCount), kScatterTime3D))
            .Append(Tween::Move(object, burst->end.value_or(start), Draw(kFlightTime3D)).SetEase(Ease::InSine))
            .AppendCallback([this, burst, spin] {
                spin.Kill();
                if (burst->end) PlayMoneySound();
            });
    }
    EndWithArrival(flight, burst, index, icon);
}

SceneObject& AniRewardPool::ShowAtOrigin(const AniRewardItem& icon) const {
    SceneObject& object = icon.Object();
    object.SetParent(recTrs_UI_ItemsParent, false);
    // A reused icon still has the scale, turn and place of its last flight, so all are reset. It
    // starts at zero size for the pop to grow from, and is activated last so that the old state
    // doesn't show.
    object.SetLocalScale(Vec3(0));
    object.SetLocalEuler(Vec3(0));
    object.SetPosition(m_recTrs_UIPropItemCreatePos->Object().Position());
    object.SetActive(true);
    return object;
}

// Adds the common ending to a flight. The icon returns to the pool on landing, so another burst
// can use it while this one still waits out the linger.
void AniRewardPool::EndWithArrival(const Tween& flight, const std::shared_ptr<Burst>& burst, int index,
                                   Handle<AniRewardItem> icon) {
    flight
        .AppendCallback([burst, index, icon] {
            burst->Grant(index);
            if (burst->counter) AnimatorManager::Instance().PlayScaleAni(burst->counter);
            if (icon) icon->OnlyRestore();
        })
        .AppendInterval(kLingerTime)
        .AppendCallback([this, burst] {
            // Each call adds one arrival, so it must run exactly once for each icon: of 10 icons,
            // only the tenth gets past this line.
            if (!burst->arrivals.IsAllIn(1)) return;
            // Removed before the callback runs, so a burst started from there finds this one
            // already gone. The captured pointer keeps the Burst alive for the next line.
            std::erase(bursts, burst);
            if (burst->callback) burst->callback();
        });
}

void AniRewardPool::GrantInFlight() {
    // Loops over a copy, so a change to `bursts` during a grant can't invalidate the iteration.
    // The icons fly on and are counted as usual; their landing just finds an empty share.
    for (const std::shared_ptr<Burst>& burst : std::vector(bursts)) {
        for (int index = 0; index < burst->arrivals.sumCount; ++index) burst->Grant(index);
    }
}

SceneObject* AniRewardPool::GetItemsEndTrs(PropType type, IntId branch) {
    const UI_Prop* counter = ActiveCounter(type, branch.value);
    return counter ? counter->trs_imageIcon.Get() : nullptr;
}

Animator* AniRewardPool::GetUIItemAni(PropType type, IntId branch) {
    const UI_Prop* counter = ActiveCounter(type, branch.value);
    return counter ? counter->m_ani.Get() : nullptr;
}

UI_Prop* AniRewardPool::ActiveCounter(PropType type, int branch) {
    if (type == PropType::Economics) {
        // Copied from the wallet for every search, so counters added or removed since the last one
        // are taken into account.
        SetUiPropList(type, branch);
        for (UI_Prop* counter : list_uiPorps) {
            if (counter && counter->Object().IsActive()) return counter;
        }
    }
    // Reached for a kind that is no currency as well as for a currency whose counters are all
    // hidden or gone.
    Log::Debug("没有找到列表中激活的货币终点trs！");
    return nullptr;
}

void AniRewardPool::SetUiPropList(PropType type, IntId branch) {
    if (type != PropType::Economics) return;
    const PropDataMgr& wallet = PropDataMgr::Instance();
    switch (static_cast<PTB_Economics>(branch.value)) {
        case PTB_Economics::Gold: list_uiPorps = wallet.list_uimoney_gold; break;
        case PTB_Economics::Diamond: list_uiPorps = wallet.list_uimoney_dia; break;
        case PTB_Economics::Power: list_uiPorps = wallet.list_enegy; break;
        case PTB_Economics::Train: list_uiPorps = wallet.list_uimoney_train; break;
    }
}

void AniRewardPool::PlayMoneySound() {
    // Playing uses up the permission and the next tick of the timer restores it, so five coins
    // landing between two ticks make one sound.
    if (std::exchange(isCanPlayMoneySound, false)) SoundManager::Instance().Play(SoundId::Money2UI_Gold);
}

void AniRewardPool::SetCanPlayPropSound() {
    isAllMoneyInUI = false;
    // The pool keeps a single sound timer, so a new 3D burst replaces the running one.
    soundGate.Cancel();
    // The tick gives the permission back before it looks at the flag, so the timer stops with the
    // sound ready for the next burst.
    soundGate = Every(this, kMoneySoundGap, [this] {
        isCanPlayMoneySound = true;
        if (isAllMoneyInUI) soundGate.Cancel();
    });
}

}  // namespace Quorvan

#include "screens/tutorial/new_guid_hight_lifht_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "foundation/state/game_manager.h"

namespace Quorvan {
namespace {

/// Shares of the screen: the hand turns round rather than hang over the bottom edge, and is mirrored at the right one.
constexpr float kLowZone = 0.2f;
constexpr float kRightZone = 0.75f;
/// From the target's centre towards the wrist, in shares of its size, so that its label can still be read.
const Vec2 kFingertipOffset{0.28f, -0.2f};

}  // namespace

REGISTER_COMPONENT(NewGuid_HightLifhtDlg, BaseDlg, img_blackBg, color_bg, trs_hand, beginFade2BlackDelay,
                   fade2BlackTime);

void NewGuid_HightLifhtDlg::OnShow(const std::any& obj, Action _callback) {
    ReturnTargets();
    img_blackBg->color = color_bg.WithAlpha(0);
    trs_hand->SetActive(false);
    BaseDlg::OnShow(obj, std::move(_callback));
    RestartSequence();

    list_targets = std::any_cast<Targets>(obj);
    for (const auto& target : list_targets) {
        list_orisibling.push_back(target->SiblingIndex());
        list_oriParents.emplace_back(target->Parent());
        target->SetParent(&Object());
    }
    trs_hand->MakeLastSibling();
    PlaceHand(*list_targets.at(0));
}

void NewGuid_HightLifhtDlg::RestartSequence() {
    GameManager::EnableUIInteractable(false);
    if (!sq) {
        sq = Tween::Sequence(this).InRealTime().Keep();
        sq.AppendInterval(beginFade2BlackDelay)
            .AppendCallback([] { GameManager::EnableUIInteractable(true); })
            .Append(Tween::Tint(*img_blackBg, color_bg, fade2BlackTime))
            .AppendCallback([this] { trs_hand->SetActive(true); });
    }
    sq.Restart();
}

void NewGuid_HightLifhtDlg::PlaceHand(SceneObject& target) const {
    const Rect area = target.Require<Widget>().WorldRect();
    const Rect screen = Object().Require<Widget>().WorldRect();
    const Vec2 share = (area.Centre() - screen.min) / screen.Size();
    const Vec2 flip{share.x > kRightZone ? -1 : 1, share.y < kLowZone ? -1 : 1};
    trs_hand->SetPosition2D(area.Centre() + kFingertipOffset * flip * area.Size());
    trs_hand->SetLocalScale(ToVec3(flip, 1));
}

void NewGuid_HightLifhtDlg::OnHide(Action _callback) {
    ReturnTargets();
    trs_hand->SetActive(false);
    GameManager::EnableUIInteractable(true);
    sq.Pause();
    BaseDlg::OnHide(std::move(_callback));
}

void NewGuid_HightLifhtDlg::ReturnTargets() {
    // Last first: each place was noted after the targets before it had left.
    for (std::size_t i = list_targets.size(); i-- > 0;) {
        if (!list_targets[i]) continue;
        list_targets[i]->SetParent(list_oriParents[i]);
        list_targets[i]->SetSiblingIndex(list_orisibling[i]);
    }
    list_targets.clear();
    list_oriParents.clear();
    list_orisibling.clear();
}

}  // namespace Quorvan

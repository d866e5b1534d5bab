/*
 * Each show adds a hit and restarts a timer; if it runs out before the next show, the dialog hides
 * and the count returns to zero.
 */
#include "screens/run/continue_hit_dlg.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(ContinueHitRestore, AutoRestory);
REGISTER_COMPONENT(ContinueHitDlg, BaseDlg, text_continueNum, ani, m_restore);

namespace {
constexpr int kLongestCombo = 9999;
}

// Replaces the base behaviour, which would destroy the object.
void ContinueHitRestore::TimeEndFunc() {
    UIManager::Instance().HideDlg<ContinueHitDlg>();
}

void ContinueHitDlg::OnShow(const std::any& obj, Action _callback) {
    BaseDlg::OnShow(obj, std::move(_callback));
    // A count of 9999 stays at 9999 on the next hit.
    continueNum = std::clamp(continueNum + 1, 1, kLongestCombo);
    text_continueNum->SetText(std::to_string(continueNum));
    ani->SetTrigger(hash_continueAni);
    // Starts from zero, so the pause is measured from the latest hit.
    m_restore->InitInfo(true);
}

void ContinueHitDlg::OnHide(Action _callback) {
    BaseDlg::OnHide(std::move(_callback));
    continueNum = 0;
}

void ContinueHitDlg::OnCreate() {
    hash_continueAni = Animator::Hash("Play");
}

}  // namespace Quorvan

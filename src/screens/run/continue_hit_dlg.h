#pragma once

#include "screens/framework/base_dlg.h"
#include "screens/run/auto_restory.h"

namespace Quorvan {

/// Ends a combo by hiding its counter.
class ContinueHitRestore : public AutoRestory {
public:
    void TimeEndFunc() override;
};

/// A combo counter: each show counts a hit, and a pause between hits hides it.
class ContinueHitDlg : public BaseDlg {
public:
    Handle<Text> text_continueNum;
    Handle<Animator> ani;
    Handle<ContinueHitRestore> m_restore;
    int continueNum = 0;

    void OnShow(const std::any& obj, Action _callback) override;
    void OnHide(Action _callback) override;

private:
    void OnCreate() override;

    int hash_continueAni = 0;
};

}  // namespace Quorvan

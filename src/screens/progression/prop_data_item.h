#pragma once

#include "data/records/prop_count.h"
#include "foundation/pools/unit_pool.h"

namespace Quorvan {

/// The cell that shows one prop in a price, a reward or a preview. A tap on it opens the prop's details. `PropDataMgr`
/// lends them out.
class PropDataItem : public UnitPool {
public:
    const PropDataConfigInfo4Save* data = nullptr;  ///< In the saved wallet.
    Handle<Image> img_bg;
    Handle<Image> img_icon;
    Handle<Text> text_Num;

    void InitInfo(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry);
    void InitInfo_Lift(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry, int needed);
    void InitInfo_Get(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry, int gained);
    void InitInfo_Show(Asset<Sprite> icon, SceneObject* parent, const PropDataConfigInfo4Save* entry);

    /// "held/needed", with the first in red when it falls short.
    void RefreshLiftNumTextType(int needed);
    void ShowGetNumTextType(int gained);

    void OnShowDetail();
};

}  // namespace Quorvan

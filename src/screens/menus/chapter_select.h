#pragma once

#include <vector>

#include "foundation/game.h"

namespace Quorvan {

class PropDataItem;

struct UIChapterData {
    int chapterNum = 0;
    Asset<Sprite> img;
};

/// Shows one chapter at a time, starting at the highest that is open. The last open one shown is where a run begins.
class ChapterSelect : public Component {
public:
    std::vector<UIChapterData> list_datas;  ///< One for each chapter, the tutorial's included.
    Handle<Text> text_titleName;
    Handle<Text> text_highestNum;
    Handle<Button> btn_last;
    Handle<Button> btn_next;
    Handle<Image> img_chapter;
    Color color_lock;
    Handle<SceneObject> go_lock;
    bool isCanStartGame = false;  ///< The chapter shown is open.
    Handle<SceneObject> trs_propList;
    std::vector<Handle<PropDataItem>> list_PorpdataItem;
    int num_chapterSelect = 0;

    void OnBtnLastChapterClick();
    void OnBtnNextChapterClick();
    void RefreshDetail();
    void RefreshPropList();
    void IsShowBtn();
    void IsShowNextBtn();
    void IsShowLastBtn();

private:
    void OnEnable() override;
    void OnStart() override;

    int LastChapter() const { return static_cast<int>(list_datas.size()) - 1; }
    void Select(int chapter, int lowest);
};

}  // namespace Quorvan

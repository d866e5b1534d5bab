/*
 * Shows one chapter and publishes it as the current choice for the rest of the game. The two
 * buttons and OnEnable all go through Select, which limits the number and has RefreshDetail redraw
 * everything from it. RefreshDetail also sets isCanStartGame, which the main menu reads before it
 * starts a run.
 */
#include "screens/menus/chapter_select.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/chapter_unlock_config.h"
#include "data/tables/level_data_config.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/str_util.h"
#include "gameplay/levels/level_manager.h"
#include "screens/progression/prop_data_mgr.h"

namespace Quorvan {
namespace {

constexpr int kEasy = static_cast<int>(ChapterDifficultyBranch::Easy);

}  // namespace

DESCRIBE_RECORD(UIChapterData, chapterNum, img)
REGISTER_COMPONENT(ChapterSelect, Component, list_datas, text_titleName, text_highestNum, btn_last, btn_next,
                   img_chapter, color_lock, go_lock, trs_propList);

void ChapterSelect::OnEnable() {
    Select(LevelManager::GetHeighestChapter(kEasy), 0);
}

void ChapterSelect::OnStart() {
    btn_last->clicked.Add(this, &ChapterSelect::OnBtnLastChapterClick);
    btn_next->clicked.Add(this, &ChapterSelect::OnBtnNextChapterClick);
}

void ChapterSelect::OnBtnLastChapterClick() {
    Select(num_chapterSelect - 1, 0);
    SoundManager::Instance().Play(SoundId::UIBtn);
}

void ChapterSelect::OnBtnNextChapterClick() {
    Select(num_chapterSelect + 1, 1);
    SoundManager::Instance().Play(SoundId::UIBtn);
}

// Limits the chapter to the range from lowest to the last entry of list_datas. With 4 entries the
// last is 3, so asking for 4 gives 3, and asking for -1 with lowest 0 gives 0. If the list is
// empty the last is -1, and lowest wins because it is applied second.
void ChapterSelect::Select(int chapter, int lowest) {
    num_chapterSelect = std::max(lowest, std::min(chapter, LastChapter()));
    RefreshDetail();
}

void ChapterSelect::RefreshDetail() {
    const int chapter = num_chapterSelect;
    // This must come first: the title below and RefreshPropList both read the chapter's record
    // from here.
    GlobalProparty::chapterUnlockConfigInfoCur = ConfigManager::Instance().chapterUnlockConfig->GetInfo(chapter, kEasy);
    GlobalProparty::chapterSelectCur = chapter;
    text_titleName->SetText(
        StrUtil::AppendStr(std::to_string(chapter), ".", GlobalProparty::chapterUnlockConfigInfoCur.chapterName));

    const auto picture = std::ranges::find(list_datas, chapter, &UIChapterData::chapterNum);
    // A chapter without an entry keeps the picture that was shown before.
    if (picture != list_datas.end()) img_chapter->sprite = picture->img;

    isCanStartGame = LevelManager::GetChapterDataInfo(chapter).chapterState != ChapterDifficultyBranch::Lock;
    img_chapter->color = isCanStartGame ? MConstantValue::color_White : color_lock;
    go_lock->SetActive(!isCanStartGame);
    // A locked chapter leaves enemyLevel alone, so it still holds the level of the last open
    // chapter shown.
    if (isCanStartGame)
        AppData::Instance().enemyLevel = GlobalProparty::levelDataConfig->GetInfoFromChapter(chapter).id;

    IsShowBtn();
    text_highestNum->SetText(LevelManager::GetChapterLevelRecordUIShow(chapter));
    RefreshPropList();
}

// Runs again for every chapter shown, so the items of the one before are cleared ahead of adding
// the new ones.
void ChapterSelect::RefreshPropList() {
    PropDataMgr::ClearPropDataItems(list_PorpdataItem);
    for (const PropDataConfigInfo4Save& prop : GlobalProparty::chapterUnlockConfigInfoCur.list_propsShow) {
        list_PorpdataItem.push_back(PropDataMgr::GetShowPropItem(prop.id, trs_propList));
    }
}

void ChapterSelect::IsShowBtn() {
    IsShowNextBtn();
    IsShowLastBtn();
}

void ChapterSelect::IsShowNextBtn() {
    // With 4 entries the button is there for chapters up to 2 and goes at 3.
    btn_next->Object().SetActive(num_chapterSelect < LastChapter());
}

// The tutorial's chapter 0 cannot be gone back to.
void ChapterSelect::IsShowLastBtn() {
    btn_last->Object().SetActive(num_chapterSelect > 1);
}

}  // namespace Quorvan

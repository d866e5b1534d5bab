/*
 * Turns the typed text into a level id and hands it to `LevelManager` when the button is clicked.
 */
#include "devtools/gm_dlg_choose_level.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "gameplay/levels/level_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(GMDlg_ChooseLevel, Dlg_ChildrenPanel, btn_go2Level, input_levelSet);

void GMDlg_ChooseLevel::InitInfo() {
    btn_go2Level->clicked.Add(this, &GMDlg_ChooseLevel::Btn_Go2ChooseLevelClick);
}

void GMDlg_ChooseLevel::Btn_Go2ChooseLevelClick() {
    std::istringstream input(input_levelSet->text);
    int level = 0;
    char leftOver = 0;
    // The second read skips spaces and must find nothing more: "12 " gives 12, while "12a", "1.5",
    // an empty field and a number too big for an int go to the error.
    if (input >> level && !(input >> leftOver)) {
        LevelManager::Instance().Jump2ChooseLevel(level);
    } else {
        Log::Error("the level '{}' is not a whole number", input_levelSet->text);
    }
}

}  // namespace Quorvan

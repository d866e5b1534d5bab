/*
 * Lists the files below a folder, and logs what `TCO_GoSkillMgr::BindID` returns for an id.
 */
#include "devtools/smoke/scratch_test.h"

#include <filesystem>
#include <set>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "gameplay/skills/tco_go_skill_mgr.h"

namespace Quorvan::Test {

REGISTER_COMPONENT(ScratchTest, Component, list_enumTest, list_enumTest1, enumTest, fileList, testGo, uiTarget, test_v2,
                   SetTest, SetTestRefrenceClass2Null, ListFilesBeside, TestBindId);

std::vector<std::string>& ScratchTest::GetFile(const std::string& folder, std::vector<std::string>& list) {
    namespace fs = std::filesystem;
    // Reads the folder once into a set, which sorts by path, because a directory iterator promises
    // no order. A folder that does not exist throws here.
    const std::set<fs::directory_entry> entries(fs::directory_iterator(fs::absolute(folder)), fs::directory_iterator{});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory()) continue;
        list.push_back(entry.path().string());
        // Files ending in .meta are in the list too; they are only kept out of the log.
        if (entry.path().extension() != ".meta") Log::Debug("{}", list.back());
    }
    for (const fs::directory_entry& entry : entries) {
        // Links to folders are not entered, so one that points back to a parent cannot make the
        // recursion endless.
        if (entry.is_directory() && !entry.is_symlink()) GetFile(entry.path().string(), list);
    }
    return list;
}

void ScratchTest::ListFilesBeside(const std::string& contentFile) {
    GetFile(Content::Get().Locate(contentFile).parent_path().string(), fileList);
}

void ScratchTest::TestBindId(int id) {
    Log::Debug("{}", TCO_GoSkillMgr::BindID(id));
}

}  // namespace Quorvan::Test

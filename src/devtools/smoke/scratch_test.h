#pragma once

#include <optional>

#include "foundation/game.h"

namespace Quorvan::Test {

enum class enumTest { A = 0, B = 1, C = 2, G = 3, F = 5, D = 20, E = 30, H = 4 };
DESCRIBE_ENUM(enumTest, A, B, C, G, F, D, E, H)

struct FoldTestClass {
    int Id = 0;
    enumTest type = enumTest::A;
    std::string str;
};
DESCRIBE_RECORD(FoldTestClass, Id, type, str)

struct FoldTestClass1 {
    Handle<Component> someObject;
    int Id = 0;
    enumTest type = enumTest::A;

    std::string str() const { return someObject ? someObject->Object().name : "Null"; }
};
DESCRIBE_RECORD(FoldTestClass1, someObject, Id, type)

/// Odds and ends to try by hand: lists of records in content, listing files, and the base id of a skill.
class ScratchTest : public Component {
public:
    std::vector<FoldTestClass> list_enumTest;
    std::vector<FoldTestClass1> list_enumTest1;
    Test::enumTest enumTest = Test::enumTest::A;
    std::vector<std::string> fileList;
    Handle<SceneObject> testGo;
    Handle<Widget> uiTarget;
    std::optional<FoldTestClass> testClass;
    Vec2 test_v2{0.01f, 0.1f};

    void SetTest(int index) { testClass = list_enumTest.at(index); }
    void SetTestRefrenceClass2Null() { testClass.reset(); }
    /// Appends the full names of the files of `folder`, and then those of its subfolders.
    static std::vector<std::string>& GetFile(const std::string& folder, std::vector<std::string>& list);
    /// For the scene's button: `GetFile` into `fileList`, on the folder that holds a content file.
    void ListFilesBeside(const std::string& contentFile);
    void TestBindId(int id);
};

}  // namespace Quorvan::Test

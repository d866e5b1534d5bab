#pragma once

#include <string_view>

#include "foundation/game.h"

namespace Quorvan {

/// Reads the text of one table cell; docs/content/tables.md shows the forms. A cell of another form throws
/// `std::invalid_argument`, which says what was expected.
class XlslUitl {
public:
    /// The text without brackets of any kind.
    static std::string ReplaceDectorSymbol(std::string_view text);

    static int GetInt(std::string_view text);
    static float GetFloat(std::string_view text);

    /// Split at "/" if there is one, else at "-", else at ",": only the first can hold a negative number.
    static Vec2Int GetV2IntData(std::string_view text);
    static Vec2 GetV2Data(std::string_view text);

    static std::vector<int> GetListIntData(std::string_view text);
    static std::vector<Vec2Int> GetListV2IntData(std::string_view text);
    static std::vector<Vec2> GetListV2Data(std::string_view text);

    /// "(255,128,0)"; always opaque.
    static Color GetColor(std::string_view text);

    /// Empty pieces are kept.
    static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace Quorvan

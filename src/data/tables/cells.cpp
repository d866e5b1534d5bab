/*
 * Converts the cells of one row and reports failures with their place in the sheet. The typed
 * readers hand a parser to Parse, which fetches the cell through Text and turns the parser's
 * std::invalid_argument into a ContentError by way of Fail.
 */
#include "data/tables/cells.h"

#include <fmt/core.h>

#include "data/tables/gun_data_config.h"
#include "data/tables/xlsl_uitl.h"
#include "engine/assets/node.h"

namespace Quorvan {

template <class Value>
Value Cells::Parse(int column, Value (*parse)(std::string_view)) const {
    try {
        return parse(Text(column));
    } catch (const std::invalid_argument& error) {
        Fail(column, error.what());
    }
}

const std::string& Cells::Text(int column) const {
    // Columns count from 0, so a row of 9 cells already fails for column 9.
    if (column >= Count()) Fail(column, "expected a cell, but the row has ended");
    return cells[column];
}

int Cells::Int(int column) const {
    return Parse(column, XlslUitl::GetInt);
}

float Cells::Float(int column) const {
    return Parse(column, XlslUitl::GetFloat);
}

Vec2Int Cells::IntPair(int column) const {
    return Parse(column, XlslUitl::GetV2IntData);
}

Vec2 Cells::FloatPair(int column) const {
    return Parse(column, XlslUitl::GetV2Data);
}

std::vector<int> Cells::IntList(int column) const {
    return Parse(column, XlslUitl::GetListIntData);
}

std::vector<Vec2Int> Cells::IntPairList(int column) const {
    return Parse(column, XlslUitl::GetListV2IntData);
}

Color Cells::Colour(int column) const {
    return Parse(column, XlslUitl::GetColor);
}

std::vector<PropDataConfigInfo4Save> Cells::Props(int column) const {
    return Parse(column, GunDataConfig::GetPropNum4Lift);
}

void Cells::Fail(int column, std::string_view problem) const {
    // The column is shifted to count from 1, as rowNumber already does: column 3 is reported as
    // column 4.
    throw ContentError(fmt::format("row {}, column {}: {}", rowNumber, column + 1, problem));
}

}  // namespace Quorvan

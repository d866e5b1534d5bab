#pragma once

#include "data/records/prop_count.h"
#include "data/tables/base_config.h"

namespace Quorvan {

/// One row of a sheet, read by column from 0. A missing or malformed cell throws `ContentError` with its place.
class Cells {
public:
    static constexpr int kHeaderRow = 1;

    Cells(const TableRow& cells, int rowNumber) : cells(cells), rowNumber(rowNumber) {}

    int Count() const { return static_cast<int>(cells.size()); }
    const std::string& Text(int column) const;
    int Int(int column) const;
    float Float(int column) const;
    Vec2Int IntPair(int column) const;
    Vec2 FloatPair(int column) const;
    std::vector<int> IntList(int column) const;
    std::vector<Vec2Int> IntPairList(int column) const;
    Color Colour(int column) const;
    std::vector<PropDataConfigInfo4Save> Props(int column) const;

    [[noreturn]] void Fail(int column, std::string_view problem) const;

private:
    template <class Value>
    Value Parse(int column, Value (*parse)(std::string_view)) const;

    const TableRow& cells;
    int rowNumber;
};

/// Replaces `rows` by what `read` makes of each data row.
template <class Row, class Read>
void ReadRows(const TableRows& data, std::vector<Row>& rows, const Read& read) {
    rows.clear();
    int rowNumber = Cells::kHeaderRow;
    for (const TableRow& cells : data) rows.push_back(read(Cells(cells, ++rowNumber)));
}

}  // namespace Quorvan

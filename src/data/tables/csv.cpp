/*
 * Walks the text once and appends each character to the last cell of the last row. The quoted flag
 * decides whether commas and line breaks separate cells or belong to them.
 */
#include "data/tables/csv.h"

#include <fmt/core.h>

#include "engine/assets/node.h"

namespace Quorvan {

TableRows ParseCsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    const TableRow blankRow(1);
    TableRows rows{blankRow};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& cell = rows.back().back();
        // Must be tested before the closing quote below. It adds one quote and skips the other, so
        // "a""b" becomes a"b.
        if (quoted && text.substr(i).starts_with("\"\"")) {
            cell += text[i++];
        } else if (c == '"' && (quoted || cell.empty())) {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            rows.back().emplace_back();
        } else if (!quoted && c == '\n') {
            rows.push_back(blankRow);
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (quoted) {
        throw ContentError(fmt::format("row {}, column {}: expected a closing quote", rows.size(), rows.back().size()));
    }
    while (!rows.empty() && rows.back() == blankRow) rows.pop_back();
    return rows;
}

}  // namespace Quorvan

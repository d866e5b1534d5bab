/*
 * Reads a CSV from the content folder, splits off its header row and hands header and data to the
 * table's ReSetData. A ContentError from parsing or from a cell is rethrown with the file name in
 * front.
 */
#include "data/tables/base_config.h"

#include "data/tables/csv.h"
#include "engine/assets/content.h"

namespace Quorvan {

void ImportTable(IConfig& table, std::string_view name) {
    const std::string file = std::string(name) + ".csv";
    const std::string text = Content::Get().Read(file);
    try {
        TableRows rows = ParseCsv(text);
        // An empty file parses to no rows, and front() below needs one.
        if (rows.empty()) throw ContentError("row 1, column 1: expected a header row");
        const TableRow header = std::move(rows.front());
        rows.erase(rows.begin());
        table.ReSetData(header, rows);
    } catch (const ContentError& error) {
        throw ContentError(file + ": " + error.what());
    }
}

void FailTableClass(std::string_view name, int id) {
    throw ContentError(std::string(name) + ".csv: no table is kept for id " + std::to_string(id));
}

}  // namespace Quorvan

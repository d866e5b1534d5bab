/*
 * Reads the sign-in rewards and finds them by id. ReSet fills list_infos through ReadRow, and
 * GetInfo searches it by the id in column 0, not by position in the list.
 */
#include "data/tables/sign_in_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

SignInConfigInfo ReadRow(const Cells& cells) {
    return {
        .id = cells.Int(0),
        .award_prop = cells.Props(1),
        .name = cells.Text(2),
    };
}

}  // namespace

void SignInConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

const SignInConfigInfo* SignInConfig::GetInfo(int id) const {
    return Find([&](const auto& row) { return row.id == id; });
}

}  // namespace Quorvan

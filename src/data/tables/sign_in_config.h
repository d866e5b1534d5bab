#pragma once

#include "data/records/prop_count.h"
#include "data/tables/base_config.h"

namespace Quorvan {

struct SignInConfigInfo {
    int id = 0;
    std::vector<PropDataConfigInfo4Save> award_prop;
    std::string name;
};

/// Rewards for signing in, by day. The game does not read it.
class SignInConfig : public Table<SignInConfig, SignInConfigInfo> {
public:
    const SignInConfigInfo* GetInfo(int id) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan

#pragma once

#include <string>

namespace Quorvan {

/// A toast's text, and the seconds it stays open.
struct NoticeInfo {
    std::string str;
    float delayTime = 1;
};

}  // namespace Quorvan

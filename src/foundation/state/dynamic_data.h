#pragma once

#include "foundation/startup/singleton.h"

namespace Quorvan {

/// Values that last for one launch and are never saved.
class DynamicData : public Singleton<DynamicData> {
public:
    int nowScore = 0;
};

}  // namespace Quorvan

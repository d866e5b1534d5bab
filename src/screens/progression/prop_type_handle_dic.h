#pragma once

#include <map>

#include "data/prop_type.h"
#include "foundation/game.h"

namespace Quorvan {

/// For each prop id, the handlers that a change of its count runs, in the order they were added.
class PropTypeHandleDic {
public:
    using Chain = Multicast<int /*amount*/, int /*propId*/>;

    static int CalDicKey(PropType type, int branch);

    /// Adds `amount`, negative for a spend, to the saved count.
    static void DefaultPropHandle(int amount, int propId);

    void AddDefaultHandle(int propId);
    void AddHandle2Dic(int propId, Chain::Listener handler);
    void AddHandle2Dic(PropType type, int branch, Chain::Listener handler);

    /// An id without handlers gives an error line.
    void InvokeHandle(int propId, int amount) const;
    void InvokeHandle(PropType type, int branch, int amount) const;

private:
    std::map<int, Chain> dic_propHandles;
};

}  // namespace Quorvan

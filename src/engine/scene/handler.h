#pragma once

#include "engine/core/multicast.h"

namespace engine {

struct DecodeContext;
struct Node;

/// A call that content wires up, such as a button's: `Class.Method` or `Class.Method(argument)`.
///
/// The class is the nearest component of that name, among the owner's ancestors first. The method is one listed in its
/// `REGISTER_COMPONENT`; the argument is read like a field of the parameter's type. Calling an unset handler does
/// nothing.
class Handler {
public:
    explicit operator bool() const { return call != nullptr; }
    void operator()() const;
    void Decode(const Node& node, DecodeContext& context);

private:
    Action call;
};

}  // namespace engine

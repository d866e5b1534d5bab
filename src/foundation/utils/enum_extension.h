#pragma once

#include <type_traits>

namespace Quorvan {

struct EnumExtension {
    template <class E>
    requires std::is_enum_v<E>
    static constexpr int ToInt(E value) { return static_cast<int>(value); }
};

/// An id given as a number or as a member of any enumeration.
struct IntId {
    int value;

    constexpr IntId(int id) : value(id) {}
    template <class E>
    requires std::is_enum_v<E>
    constexpr IntId(E id) : value(EnumExtension::ToInt(id)) {}
};

}  // namespace Quorvan

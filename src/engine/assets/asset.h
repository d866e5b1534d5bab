#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace engine {

/// A shared piece of content, such as a sprite or a template; empty unless content or code has set it. `T` may be
/// incomplete where the field is declared. `LoadAsset`, in decode.h, finds one by name.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> value) : value(std::move(value)) {}

    T* Get() const { return value.get(); }
    explicit operator bool() const { return value != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!value) ThrowEmptyHandle();
        return *value;
    }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> value;
};

}  // namespace engine

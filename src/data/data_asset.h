#pragma once

#include "engine/assets/decode.h"

namespace Quorvan {

/// Reads "<name>.yaml". Each data asset's `Load` is this, compiled once in its own source file, so that asking for the
/// asset does not need the types of all its fields.
template <class T>
std::shared_ptr<T> LoadDataAsset(std::string_view name) {
    auto asset = std::make_shared<T>();
    DecodeContext context;
    Decode(Content::Get().Yaml(std::string(name) + ".yaml"), *asset, context);
    return asset;
}

}  // namespace Quorvan

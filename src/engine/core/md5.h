#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

using Md5Digest = std::array<std::uint8_t, 16>;

/// The MD5 digest of the bytes. Good for making identifiers, useless for keeping secrets.
Md5Digest Md5(std::string_view bytes);

}  // namespace engine

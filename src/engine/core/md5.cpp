/*
 * Hands the whole view to the library in a single update and returns the 16 raw bytes, not hex
 * text.
 */
#include "engine/core/md5.h"

#include <md5.h>

namespace engine {

Md5Digest Md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    Md5Digest digest{};
    MD5Final(digest.data(), &context);
    return digest;
}

}  // namespace engine

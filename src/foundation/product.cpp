/*
 * Turns the build's `TUMBO_VERSION` into a string behind a function.
 */
#include "foundation/product.h"

namespace Quorvan {

std::string ProductVersion() {
    return TUMBO_VERSION;
}

}  // namespace Quorvan

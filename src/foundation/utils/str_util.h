#pragma once

#include <string>

namespace Quorvan {

struct StrUtil {
    /// Joins texts; a null one adds nothing. The shared buffer keeps a label that is rebuilt every frame down to one
    /// allocation.
    template <class... Texts>
    static std::string AppendStr(const Texts&... texts) {
        mSb.clear();
        (Append(texts), ...);
        return mSb;
    }

private:
    static void Append(std::string_view text) { mSb += text; }
    static void Append(const char* text) { mSb += text ? text : ""; }

    static inline std::string mSb;
};

}  // namespace Quorvan

#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Quorvan::Utils {

/// Wraps a text in the tags that the interface's texts understand.
class RichTextUtil {
public:
    static constexpr std::string_view tmpStr_sizeInc = "<size=+{0}>";
    static constexpr std::string_view tmpStr_sizeDec = "<size=-{0}>";
    static constexpr std::string_view tmpStr_size = "</size>";
    static constexpr std::string_view tmpStr_colorHeader = "<color=#{0}>";
    static constexpr std::string_view tmpStr_colorTail = "</color>";

    static std::string RichText_IncreaseSize(int _size, std::string_view _str);
    static std::string RichText_DecreaseSize(int _size, std::string_view _str);
    /// The colour's alpha is dropped.
    static std::string RichText_Color(engine::Color _color, std::string_view _str);
    static std::string RichText_IncreaseSize_Color(int _size, engine::Color _color, std::string_view _str);

private:
    /// Head, text and tail, put together in the one builder that every wrapping shares.
    template <class Value>
    static std::string Wrap(std::string_view head, const Value& value, std::string_view _str, std::string_view tail);

    static inline std::string mSb;
};

/// The place for interface helpers that belong to no widget.
class UIUtil {};

}  // namespace Quorvan::Utils

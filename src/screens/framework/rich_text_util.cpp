/*
 * Builds tagged text by formatting a value into an opening tag, then adding the text and the
 * closing tag.
 */
#include "screens/framework/rich_text_util.h"

#include <fmt/format.h>

#include "engine/core/math.h"

namespace Quorvan::Utils {

template <class Value>
std::string RichTextUtil::Wrap(std::string_view head, const Value& value, std::string_view _str,
                               std::string_view tail) {
    // Results are returned as copies of the builder, so a wrapped text can be wrapped again: the
    // clear empties the builder, not the string that _str views.
    mSb.clear();
    fmt::format_to(std::back_inserter(mSb), fmt::runtime(head), value);
    mSb.append(_str).append(tail);
    return mSb;
}

std::string RichTextUtil::RichText_IncreaseSize(int _size, std::string_view _str) {
    return Wrap(tmpStr_sizeInc, _size, _str, tmpStr_size);
}

std::string RichTextUtil::RichText_DecreaseSize(int _size, std::string_view _str) {
    return Wrap(tmpStr_sizeDec, _size, _str, tmpStr_size);
}

std::string RichTextUtil::RichText_Color(engine::Color _color, std::string_view _str) {
    // Clamped first, so that a channel always fits two hex digits: 0.5 gives 127.5, which rounds
    // to 128 and prints as 80.
    const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}", byte(_color.r), byte(_color.g), byte(_color.b));
    return Wrap(tmpStr_colorHeader, hex, _str, tmpStr_colorTail);
}

std::string RichTextUtil::RichText_IncreaseSize_Color(int _size, engine::Color _color, std::string_view _str) {
    return RichText_Color(_color, RichText_IncreaseSize(_size, _str));
}

}  // namespace Quorvan::Utils

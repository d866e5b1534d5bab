#include "screens/framework/rich_text_util.h"

#include <fmt/core.h>

#include "engine/core/math.h"

namespace Quorvan::Utils {

std::string RichTextUtil::RichText_IncreaseSize(int _size, std::string_view _str) {
    return fmt::format("<size=+{}>{}</size>", _size, _str);
}

std::string RichTextUtil::RichText_DecreaseSize(int _size, std::string_view _str) {
    return fmt::format("<size=-{}>{}</size>", _size, _str);
}

std::string RichTextUtil::RichText_Color(engine::Color _color, std::string_view _str) {
    const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(_color.r), byte(_color.g), byte(_color.b), _str);
}

std::string RichTextUtil::RichText_IncreaseSize_Color(int _size, engine::Color _color, std::string_view _str) {
    return RichText_Color(_color, RichText_IncreaseSize(_size, _str));
}

}  // namespace Quorvan::Utils

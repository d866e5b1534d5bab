#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Quorvan::Utils {

/// Wraps a text in the tags that the interface's texts understand.
class RichTextUtil {
public:
    static std::string RichText_IncreaseSize(int _size, std::string_view _str);
    static std::string RichText_DecreaseSize(int _size, std::string_view _str);
    /// The colour's alpha is dropped.
    static std::string RichText_Color(engine::Color _color, std::string_view _str);
    static std::string RichText_IncreaseSize_Color(int _size, engine::Color _color, std::string_view _str);
};

/// The place for interface helpers that belong to no widget.
class UIUtil {};

}  // namespace Quorvan::Utils

#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Outlined text, with `<color>` and `<size>` tags. Text too large for its widget is shrunk until it fits; a widget of
/// no width sets no limit. It is laid out only when it is drawn or measured, and again only after a change.
class Text : public Graphic {
public:
    static constexpr int kAllCharacters = -1;

    std::string text;
    float size = 44;  ///< Canvas units to the em.
    Alignment align;
    bool wrap = false;
    bool rich = true;         ///< Otherwise tags show as they are written.
    bool fitContent = false;  ///< `SetText` gives the widget the text's width or, when it wraps, its height.
    float lineSpacing = 1.2f;
    float outline = 0.11f;  ///< Its thickness in ems; 0 for none.
    Color outlineColor{0.114f, 0.071f, 0.2f, 1};
    int shownCharacters = kAllCharacters;  ///< Counted without tags. The rest keep their room.

    void SetText(std::string newText);
    /// The text without its tags.
    std::string PlainText() const;
    int CharacterCount() const;
    /// The room the text takes as it is drawn.
    Vec2 TextSize();

    void Draw(Batcher& batcher, Color tint) override;
    /// Its own characters and these, at its size now.
    void Prepare(Batcher& batcher, std::u32string_view characters) override;

protected:
    void OnCreate() override;

private:
    /// Everything that a layout depends on.
    struct Inputs {
        std::string text;
        float size = 0;
        Vec2 room{0, 0};
    };

    std::vector<Glyph> Parse() const;
    void LayOut();
    void FitWidget();
    void DrawGlyphs(Batcher& batcher, Color tint, bool asOutline) const;

    Inputs laidOutFor;
    std::vector<Glyph> glyphs;
    Vec2 extent{0, 0};  ///< Of the glyphs, before shrinking.
    float shrink = 1;
};

}  // namespace engine

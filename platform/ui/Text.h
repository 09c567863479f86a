/// Words in a rectangle, drawn from distance fields by the shader `text` of the content: wrapped, aligned, sized to
/// fit, outlined, with rich-text tags. The engine's translations fill in the text of its `key`; a player's name goes in
/// with `richText` off, so that it is never read as tags.
#pragma once

#include "platform/scene/TextKey.h"
#include "platform/text/TextBatch.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// The lines, glyphs and character places for the rectangle as it is now, laid out at once if need be.
    const TextLayout& Layout() const;
    /// The width that it needs on one line, and the height that it needs when wrapped to its width.
    Vec2 PreferredSize() const override;

    // A part for each texture of glyphs. Where outlines reach the next glyph, the outlines of all come first, and the
    // glyphs of all after them, so that no outline covers a neighbour.
    int PartCount() const override;
    void FillPart(int part, UiMesh& mesh) const override;
    const Texture* PartTexture(int part) const override;
    const Material& PartMaterial(int part) const override;
    int PartPass(int part) const override;

    TextKey key;
    /// Its colour is the graphic's. After a change, `SetVerticesDirty`.
    TextStyle style;

private:
    /// The style with the graphic's colour.
    TextStyle Style() const;
    /// Lays out again when the text, its style or its rectangle has changed since the last time.
    void Refresh() const;

    std::string text;
    COMPONENT(Text, Graphic, key, text, style)

    mutable TextLayout layout;
    mutable std::vector<TextBatch> batches;
    mutable std::vector<const Material*> materials;
    /// Whether the outlines have a pass of their own.
    mutable bool outlinesApart = false;
    /// What the layout was made from.
    mutable std::string laidOutText;
    mutable std::optional<TextStyle> laidOutStyle;
    mutable Vec2 laidOutBox{-1};
};

}  // namespace Platform

/// Words in a rectangle, drawn from distance fields by the shader `text` of the content: wrapped, aligned, sized to
/// fit, outlined, with rich-text tags. The stage's `TextTranslations` fill in the text of its `key`; a player's name
/// goes in with `richText` off, so that it is never read as tags.
#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/TextKey.h"
#include "platform/text/TextBatch.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

#include <functional>

namespace Platform {

class Text;

/// The stage's source of the texts of keys. A higher layer sets the translator, and says when the language has
/// changed; each enabled text with a key then shows its translation.
class TextTranslations {
public:
    /// None when there is no text for the key, which leaves the text as it is.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;

    /// Null takes it away. Fills in the texts at once.
    void SetTranslator(Translator function);
    std::optional<std::string> Translate(std::string_view key) const;
    /// Fills in again the text of every enabled text with a key.
    void LanguageChanged();

private:
    friend class Text;
    Translator translator;
    std::vector<Text*> keyed;
};

class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    /// Raises `Changed` when the text differs.
    void SetText(std::string_view value);

    /// Shows the translation of `name` from now on, at once when it is enabled.
    void SetKey(std::string name);
    /// Sets the text to the translation of the key, when there is a key, a translator and a text for it.
    void Translate();

    /// Raised with the new text after every change of it.
    Signal<const std::string&> Changed;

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

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopListening(); }

private:
    /// Joins the texts that the translations fill in, and takes the translation.
    void Listen();
    void StopListening();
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

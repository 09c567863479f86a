/*
 * Keeps a text's words, its glyph batches and their materials up to date for the canvas. Words
 * come from SetText or from the translation of the key, and an enabled text with a key stands in
 * the stage's list, which a change of language walks through. Layout is lazy: every function that
 * reads the layout or a part calls Refresh first, which does the work again only when something it
 * was made from has changed. The mutable fields are that cache, and the parts are numbered over
 * its batches.
 */
#include "platform/ui/Text.h"

#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/text/Font.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <map>

namespace Platform {

DEFINE_COMPONENT(Text)

namespace {

/// The materials of the stage's texts, one for each outline, so that texts of one outline can share draw calls.
class TextMaterials {
public:
    // Makes a material the first time a combination is asked for and hands out the same one
    // afterwards. Nothing is ever taken out of the map, so the plain pointers that texts keep in
    // their lists stay good as long as this object does.
    const Material& For(float outlineWidth, Color outlineColor, bool bitmap) {
        std::shared_ptr<Material>& material = made[{outlineWidth, outlineColor.Packed(), bitmap}];
        if (!material) {
            material = std::make_shared<Material>(Shader::Require("text"));
            material->SetFloat("_OutlineWidth", outlineWidth);
            material->SetColor("_OutlineColor", outlineColor);
            material->SetKeyword("_BITMAP", bitmap);
        }
        return *material;
    }

private:
    std::map<std::tuple<float, uint32_t, bool>, std::shared_ptr<Material>> made;
};

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    // The fields whose change calls for a new layout. One that is missing from this list could
    // change without Refresh noticing.
    const auto fields = [](const TextStyle& style) {
        return std::tie(style.font, style.size, style.color, style.horizontal, style.vertical, style.wrap,
                        style.autoSize, style.minSize, style.maxSize, style.lineSpacing, style.outlineWidth,
                        style.outlineColor, style.richText);
    };
    return fields(a) == fields(b);
}

}  // namespace

void TextTranslations::SetTranslator(Translator function) {
    translator = std::move(function);
    LanguageChanged();
}

std::optional<std::string> TextTranslations::Translate(std::string_view key) const {
    return translator ? translator(key) : std::nullopt;
}

// Walks through a copy, and looks each text up in the live list before touching it, so one that
// has left meanwhile is skipped. One that joins meanwhile has taken its translation in Listen.
void TextTranslations::LanguageChanged() {
    // A listener of a text's change may enable or disable other texts.
    for (Text* const text : std::vector<Text*>(keyed))
        if (std::ranges::find(keyed, text) != keyed.end())
            text->Translate();
}

void Text::SetText(std::string_view value) {
    // An equal value neither rebuilds the mesh nor raises the signal, so a listener that sets the
    // same words again does not start a loop.
    if (value == text)
        return;
    text = value;
    SetVerticesDirty();
    Changed.Raise(text);
}

// A disabled text only remembers the key, since OnEnable takes the translation later. With an
// empty name the words stay as they are.
void Text::SetKey(std::string name) {
    key.name = std::move(name);
    if (IsActiveAndEnabled())
        Listen();
}

void Text::Translate() {
    if (key.IsEmpty())
        return;
    if (const TextTranslations* const translations = Stage::Current().Find<TextTranslations>())
        if (const std::optional<std::string> translated = translations->Translate(key.name))
            SetText(*translated);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Listen();
}

void Text::Listen() {
    if (key.IsEmpty())
        return;
    std::vector<Text*>& keyed = Stage::Current().Get<TextTranslations>().keyed;
    // Both OnEnable and SetKey lead here, so the text may already be in the list.
    if (std::ranges::find(keyed, this) == keyed.end())
        keyed.push_back(this);
    Translate();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    StopListening();
}

void Text::StopListening() {
    // This also runs on destruction, when there may be no stage any more.
    if (TextTranslations* const translations = Stage::Exists() ? Stage::Current().Find<TextTranslations>() : nullptr)
        std::erase(translations->keyed, this);
}

TextStyle Text::Style() const {
    TextStyle used = style;
    used.color = color;
    return used;
}

void Text::Refresh() const {
    const TextStyle used = Style();
    const Platform::Rect box = Rect().GetRect();
    // Nothing is stored before the first layout, so the first call always goes on. The graphic's
    // colour is part of the style compared here, so a new colour makes new batches too.
    if (laidOutStyle && SameStyle(used, *laidOutStyle) && laidOutText == text && laidOutBox == box.size)
        return;
    laidOutStyle = used;
    laidOutText = text;
    laidOutBox = box.size;
    // Without a font there are no batches, so PartCount is 0 and no part number is valid.
    if (!used.font) {
        layout = {};
        batches.clear();
        materials.clear();
        return;
    }
    // Into the lists of the last layout, which keep their room: a text that changes every frame allocates nothing.
    LayOutText(text, used, box.size, layout);
    BatchText(layout, box.position, batches);
    materials.clear();
    outlinesApart = false;
    TextMaterials& made = Stage::Current().Get<TextMaterials>();
    const float outline = OutlineFieldWidth(used, layout);
    for (const TextBatch& batch : batches) {
        materials.push_back(&made.For(outline, used.outlineColor, batch.bitmap));
        // One batch with an outline is enough to split the passes for the whole text.
        outlinesApart = outlinesApart || HasOutline(used, batch);
    }
}

// The reference points into the cache, whose contents the next layout overwrites.
const TextLayout& Text::Layout() const {
    Refresh();
    return layout;
}

Vec2 Text::PreferredSize() const {
    return style.font ? Layout().preferredSize : Vec2(-1);
}

// With three batches and outlines apart there are six parts: 0 to 2 draw the outlines and 3 to 5
// the glyphs. Part 4 is then the glyphs of batch 4 % 3 = 1.
int Text::PartCount() const {
    Refresh();
    return static_cast<int>(batches.size()) * (outlinesApart ? 2 : 1);
}

int Text::PartPass(int part) const {
    Refresh();
    if (!outlinesApart)
        return glyphWithOutlinePass;
    return part < static_cast<int>(batches.size()) ? outlinePass : glyphPass;
}

void Text::FillPart(int part, UiMesh& mesh) const {
    Refresh();
    const TextBatch& batch = batches.at(part % batches.size());
    const Platform::Rect box = Rect().GetRect();
    // The mesh may already hold vertices, so the batch's indices are moved up: with 40 there
    // before, index 2 becomes 42.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const TextVertex& vertex : batch.vertices) {
        const Vec2 place(vertex.position);
        mesh.vertices.push_back({.position = vertex.position,
                                 .color = vertex.color,
                                 .uv = vertex.uv,
                                 .share = box.IsEmpty() ? Vec2(0) : (place - box.position) / box.size,
                                 .thicken = vertex.thicken});
    }
    for (const uint32_t index : batch.indices)
        mesh.indices.push_back(first + index);
}

const Texture* Text::PartTexture(int part) const {
    Refresh();
    return batches.at(part % batches.size()).texture;
}

const Material& Text::PartMaterial(int part) const {
    Refresh();
    // A material set on the graphic replaces those made for the outline, for every part.
    return material ? *material : *materials.at(part % materials.size());
}

}  // namespace Platform

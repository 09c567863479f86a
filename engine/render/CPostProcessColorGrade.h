/// Two colour grades, each of which replaces the frame with a graded copy: one by a colour matrix made of brightness,
/// saturation, contrast and offsets, one by a lookup table.
#pragma once

#include "engine/render/CPostProcessBase.h"
#include "platform/render/Material.h"

namespace OrvelEngine {

struct CSimpyColorGradeSettings {
    float brightness = 1;
    float saturation = 1;
    float contrast = 1;
    float ROffset = 0;
    float GOffset = 0;
    float BOffset = 0;
    FIELDS(brightness, saturation, contrast, ROffset, GOffset, BOffset)
};

/// What both grades share: a material, and the graded copy that lives until the frame has been composed.
class CPostProcessColorGradeBase : public CPostProcessBase {
public:
    void OnAfterRenderCompleted() override;
    void DoCleanup() override { OnAfterRenderCompleted(); }
    void DoDestroy() override { material = nullptr; }

protected:
    /// Draws the input through the material into a copy of the same format, which takes its place in the chain.
    void Grade(const InputTexture& inputTexture, InputTexture& newInputTexture);

    std::shared_ptr<Material> material;
    std::shared_ptr<RenderTexture> tempRenderTexture;

public:
    DERIVED_FIELDS(CPostProcessColorGradeBase, CPostProcessBase)
};

class CPostProcessColorGradeSimple : public CPostProcessColorGradeBase {
public:
    static constexpr std::string_view shaderName = "post_color_matrix";
    static constexpr std::string_view composeKeyword = "_SIMPLE_COLOR_GRADE";

    // Matrices that act on a column (r, g, b, 1).
    static Mat4 Saturation(float s);
    static Mat4 Offset(float r, float g, float b);
    static Mat4 Scale(float r, float g, float b);
    /// Scales about mid-grey.
    static Mat4 Contrast(float c);
    /// The offsets act first, then saturation, contrast and brightness.
    static Mat4 ColorMatrix(const CSimpyColorGradeSettings& settings);

    std::string_view ComposeKeyword() const override { return composeKeyword; }
    void Init(CPostProcessStack* owner) override;
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

    CSimpyColorGradeSettings settings;

private:
    DATA_ASSET(CPostProcessColorGradeSimple, CPostProcessColorGradeBase, settings)
};

class CPostProcessColorGradeLUT : public CPostProcessColorGradeBase {
public:
    static constexpr std::string_view shaderName = "post_lut";

    /// The table that changes nothing, with `size` steps a channel: a strip of `size` squares of `size` by `size`, in
    /// which blue picks the square, red runs to the right and green up.
    static Pixels IdentityTable(int size);

    void Init(CPostProcessStack* owner) override;
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

    std::shared_ptr<const Texture> lutTexture;

private:
    DATA_ASSET(CPostProcessColorGradeLUT, CPostProcessColorGradeBase, lutTexture)
};

}  // namespace OrvelEngine

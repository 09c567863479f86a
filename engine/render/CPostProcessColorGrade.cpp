/*
 * Both grades set up their material and then share one step: Grade draws the frame into a
 * temporary copy, which becomes the next input of the chain. The copy stays held here until the
 * frame is composed or the stack is left, since later effects and the compose read it. The matrix
 * grade builds its matrix anew from the settings at each Apply, out of small matrices multiplied
 * together.
 */
#include "engine/render/CPostProcessColorGrade.h"

#include "engine/render/CGraphics.h"
#include "engine/render/CRenderTexture.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {
namespace {

const ShaderName colorMatrixId = "_ColorMatrix", lutId = "_LUT";

/// Entry (row, column) of a glm matrix, which keeps columns.
float& At(Mat4& matrix, int row, int column) {
    return matrix[column][row];
}

/// The identity with the first three rows of one column, or of the diagonal, replaced.
Mat4 IdentityWith(Vec3 values, std::optional<int> column) {
    Mat4 matrix(1);
    // Without a column the row index stands in for it, which picks the diagonal.
    for (int row = 0; row < 3; ++row)
        At(matrix, row, column.value_or(row)) = values[row];
    return matrix;
}

}  // namespace

DEFINE_ASSET(CPostProcessColorGradeSimple)
DEFINE_ASSET(CPostProcessColorGradeLUT)

void CPostProcessColorGradeBase::OnAfterRenderCompleted() {
    CRenderTexture::ReleaseTemporary(tempRenderTexture);
}

void CPostProcessColorGradeBase::Grade(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    // A copy left from an earlier Apply goes back first, so at most one is held.
    CRenderTexture::ReleaseTemporary(tempRenderTexture);
    const TargetFormat& format = inputTexture->Format();
    tempRenderTexture =
        CRenderTexture::GetTemporary(format.size.x, format.size.y, format.depth ? 24 : 0, format.samples);
    CGraphics::Blit(*inputTexture, tempRenderTexture.get(), *material, 0, true);
    newInputTexture = tempRenderTexture;
}

Mat4 CPostProcessColorGradeSimple::Saturation(float s) {
    // The weights add up to 1, so greys keep their value at any saturation. At s = 0 every row
    // equals the weights and all channels become the same grey; at s = 1 the matrix is the
    // identity.
    static constexpr std::array<float, 3> weights{0.3086f, 0.6094f, 0.082f};
    Mat4 matrix(1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            At(matrix, row, column) = (1 - s) * weights[column] + (row == column ? s : 0);
    return matrix;
}

Mat4 CPostProcessColorGradeSimple::Offset(float r, float g, float b) {
    return IdentityWith({r, g, b}, 3);
}

Mat4 CPostProcessColorGradeSimple::Scale(float r, float g, float b) {
    return IdentityWith({r, g, b}, std::nullopt);
}

Mat4 CPostProcessColorGradeSimple::Contrast(float c) {
    // The rightmost matrix acts first: with c = 2, a channel of 0.75 becomes 0.25, then 0.5, then
    // 1, while 0.5 stays put.
    return Offset(0.5f, 0.5f, 0.5f) * Scale(c, c, c) * Offset(-0.5f, -0.5f, -0.5f);
}

Mat4 CPostProcessColorGradeSimple::ColorMatrix(const CSimpyColorGradeSettings& settings) {
    // Brightness is added, not multiplied: 1.2 lifts each channel by 0.2, and 1 changes nothing.
    const float lift = settings.brightness - 1;
    return Offset(lift, lift, lift) * Contrast(settings.contrast) * Saturation(settings.saturation) *
           Offset(settings.ROffset, settings.GOffset, settings.BOffset);
}

void CPostProcessColorGradeSimple::Init(CPostProcessStack* owner) {
    CPostProcessBase::Init(owner);
    material = std::make_shared<Material>(Shader::Require(shaderName));
}

void CPostProcessColorGradeSimple::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    // The matrices are built and combined for column vectors; only the copy handed to the material
    // is transposed.
    material->SetMatrix(colorMatrixId, glm::transpose(ColorMatrix(settings)));
    Grade(inputTexture, newInputTexture);
}

Pixels CPostProcessColorGradeLUT::IdentityTable(int size) {
    Pixels table(Int2(size * size, size));
    // Dividing by size - 1 makes the last step reach 1, so size must be at least 2. With size 16,
    // the entry for red 3, green 5 and blue 2 lies at (35, 5) and holds about (0.2, 0.333, 0.133).
    const float step = 1.f / static_cast<float>(size - 1);
    for (int blue = 0; blue < size; ++blue)
        for (int green = 0; green < size; ++green)
            for (int red = 0; red < size; ++red)
                table.Set({blue * size + red, green}, Color{red * step, green * step, blue * step});
    return table;
}

void CPostProcessColorGradeLUT::Init(CPostProcessStack* owner) {
    CPostProcessBase::Init(owner);
    if (!material)
        material = std::make_shared<Material>(Shader::Require(shaderName));
}

void CPostProcessColorGradeLUT::Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) {
    material->SetTexture(lutId, lutTexture);
    Grade(inputTexture, newInputTexture);
}

}  // namespace OrvelEngine

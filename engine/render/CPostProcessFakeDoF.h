/// A cheap depth of field in screen space: a blur of only the bottom and top bands of the frame, which the compose
/// shader blends in by a mask, so that the foreground and the distance look out of focus.
#pragma once

#include "engine/render/CPostProcessBlur.h"
#include "platform/render/Geometry.h"

namespace OrvelEngine {

/// The blur of the two bands. The middle half of every level stays black.
class CPostProcessBlurForDoF : public CPostProcessBlur {
public:
    /// The bottom and the top quarter of clip space, showing the bottom and top fifth of the source.
    static Geometry CreateScreenSpaceDoFMesh();
    /// The same quarters, each showing the same quarter of a level: the bands of one level carried to the next.
    static Geometry CreateBandToBandMesh();

    void Init(CPostProcessStack* owner) override;
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

protected:
    void Blit(const Texture& source, RenderTexture* destination, const Material& blitMaterial, int pass,
              bool clearTarget) override;
    void BlitDoF(const Texture& source, RenderTexture* destination, const Material& blitMaterial, int pass,
                 bool clearTarget);

private:
    std::optional<Geometry> dofBlitMesh, levelBlitMesh;
    /// The frame that the running `Apply` blurs: only a blit from it squeezes the fifths into the quarters.
    const Texture* frameSource = nullptr;

    DATA_ASSET(CPostProcessBlurForDoF, CPostProcessBlur)
};

/// Hands the compose shader the bands' blur and the mask. It needs a `CPostProcessBlurForDoF` earlier in its stack;
/// without one, or while that is off, it composes nothing.
class CPostProcessFakeDoF : public CPostProcessBase {
public:
    static constexpr std::string_view composeKeyword = "_DOF_ENABLED";

    std::string_view ComposeKeyword() const override { return composeKeyword; }
    std::span<const SComposeData> ComposeData() const override { return composeData; }
    bool IsComposed() const override { return isEnabled && composeData[1].renderTexture; }
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

    /// In red, how blurred each place of the screen is.
    std::shared_ptr<const Texture> dofMask;

private:
    std::array<SComposeData, 2> composeData;

    DATA_ASSET(CPostProcessFakeDoF, CPostProcessBase, dofMask)
};

}  // namespace OrvelEngine

/// Makes bright parts glow: it takes what lies above a threshold at no more than 720 rows, blurs it with its blur, and
/// has the compose shader add that to the frame.
#pragma once

#include "engine/render/CPostProcessBlur.h"

namespace OrvelEngine {

class CPostProcessBloom : public CPostProcessBase {
public:
    static constexpr std::string_view shaderName = "post_bright";
    static constexpr std::string_view softKneeKeyword = "_USE_SOFT_KNEE";
    static constexpr std::string_view composeKeyword = "_BLOOM_ENABLED";

    struct SSoftKnee {
        bool useSoftKnee = false;
        /// The brightness from which a colour glows in full.
        float threshold = 0.8f;
        /// The share of the threshold below it over which the glow fades in.
        float softThreshold = 0.5f;
        FIELDS(useSoftKnee, threshold, softThreshold)
    };

    std::string_view ComposeKeyword() const override { return composeKeyword; }
    std::span<const SComposeData> ComposeData() const override { return composeData; }
    /// Only when this frame has a blurred glow to add.
    bool IsComposed() const override { return isEnabled && composeData[1].renderTexture; }
    void DoCleanup() override { ClearComposedData(); }
    void DoDestroy() override { material = nullptr; }
    void Init(CPostProcessStack* owner) override;
    void OnAfterRenderCompleted() override;
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

    std::shared_ptr<CPostProcessBlur> blur;
    SSoftKnee softKnee;
    /// In gamma space.
    float bloomIntensity = 1;

protected:
    void ClearComposedData() { composeData = {}; }

    std::shared_ptr<Material> material;
    std::array<SComposeData, 2> composeData;

private:
    DATA_ASSET(CPostProcessBloom, CPostProcessBase, blur, softKnee, bloomIntensity)
};

/// The game's bloom, which the lowest quality goes without. It then takes no texture and draws nothing.
class CPostProcessBloomQuenta : public CPostProcessBloom {
public:
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;

private:
    DATA_ASSET(CPostProcessBloomQuenta, CPostProcessBloom)
};

}  // namespace OrvelEngine

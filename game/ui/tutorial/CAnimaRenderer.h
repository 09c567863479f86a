/// Draws the tutorial's narrator, or another of the game's characters, with a camera of its own into a texture that a
/// menu shows. Each activation takes a new texture; whoever shows it deactivates the renderer before activating it
/// again.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Animator;
class Camera;
class Image;
class RenderTexture;
}  // namespace Platform

namespace Brinmoor {

ENUM(EAnimaModelId, None = 0, Vuzir = 1, Homeless = 2, Businessman = 3);

class CAnimaRenderer : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr Platform::Int2 textureSize{500, 900};
    /// In lengths of the state that fades in.
    static constexpr float talkTransition = 0.15f;

    /// The states of the characters' animators: layer 0 idles, layer 1 talks or keeps still.
    static inline const std::string IdleHash = "Idle";
    static inline const std::string IsTalkingHash = "Talking";
    static inline const std::string IsNotTalkingHash = "NotTalking";
    static inline const std::string RateUsNotTalkingHash = "RateUsNoTalking";
    static inline const std::string RateUsTalkingHash = "RateUsTalking";

    struct CAnimaModel {
        EAnimaModelId id = EAnimaModelId::None;
        Platform::Ref<Platform::Animator> anim;
        FIELDS(id, anim)
    };

    void Initialize() override;
    void SetActive(bool state);
    /// Nothing for the current model.
    void SetAnimaModel(EAnimaModelId id);
    Platform::Animator* GetAnimator() const;
    void SetTalking(bool state);
    void SetRateUsTalking(bool state);

    const std::shared_ptr<Platform::RenderTexture>& RenderTexture() const { return renderTexture; }

private:
    void SetModelActive(EAnimaModelId id, bool state);

    std::vector<CAnimaModel> animators;
    COMPONENT(CAnimaRenderer, Platform::Component, animators)

    Platform::Camera* cam = nullptr;
    std::shared_ptr<Platform::RenderTexture> renderTexture;
    EAnimaModelId currentModel = EAnimaModelId::None;
};

/// The picture in a menu that shows the renderer's texture.
class CTutorialCommentatorRenderSource : public Platform::Component {
public:
    /// Null shows nothing.
    void Init(std::shared_ptr<Platform::RenderTexture> texture);

private:
    COMPONENT(CTutorialCommentatorRenderSource, Platform::Component)
};

}  // namespace Brinmoor

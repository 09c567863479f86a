/// Runs a camera through a post-process stack: the camera renders into the stack's render input, the effects work on
/// that, and the composer puts the result on the screen or into a texture.
#pragma once

#include "engine/render/CPostProcessStack.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace OrvelEngine {

class CPostProcessController : public Component {
public:
    /// Takes the camera of its node and switches to the default stack.
    virtual void Init();
    /// Null stands for the default stack. The old stack is cleaned up but keeps its materials for a later return.
    void SetPostProcessStack(std::shared_ptr<CPostProcessStack> stack);
    /// Renders the camera once into `inputTex`, showing only `layersToRender`, on black and without post-processing.
    void CustomRender(LayerMask layersToRender, const std::shared_ptr<RenderTexture>& inputTex);
    void SetCameraActive(bool state);

    template <class T>
    T* GetPostProcessModule() const {
        return postProcessStack ? postProcessStack->GetPostProcessModule<T>() : nullptr;
    }

    Platform::Camera* GetCamera() const { return camera.Get(); }
    CRenderInputBase* RenderInput() const { return postProcessStack->RenderInput().get(); }
    const std::shared_ptr<CPostProcessStack>& PostProcessStack() const { return postProcessStack; }

    std::shared_ptr<CPostProcessStack> defaultPostProcessStack;

protected:
    virtual void OnBeforeRender();
    virtual void OnAfterRender();
    void OnDestroy() override;

    std::shared_ptr<CPostProcessStack> postProcessStack;
    /// The frame being rendered, or null.
    std::shared_ptr<RenderTexture> renderInputTexture;
    Ref<Platform::Camera> camera;
    bool customRenderEnabled = false;

private:
    COMPONENT(CPostProcessController, Component, defaultPostProcessStack)
};

}  // namespace OrvelEngine

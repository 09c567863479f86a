/// The effects, the composer and the render input that a camera's post-processing uses together. A scene's
/// configuration names the stack that its camera switches to.
#pragma once

#include "engine/render/CPostProcessBase.h"
#include "engine/render/CPostProcessComposer.h"
#include "engine/render/CRenderInput.h"

#include <vector>

namespace OrvelEngine {

class CPostProcessStack : public DataAsset {
public:
    /// Initialises the effects that are not yet, then the composer.
    void Init();
    void DoCleanup();
    /// Runs the enabled effects in order, and returns the texture that the last of them left: the input itself when
    /// none replaced it.
    std::shared_ptr<RenderTexture> ApplyPostprocess(const std::shared_ptr<RenderTexture>& input);
    RenderTexture* Compose(const RenderTexture& texture);
    /// Lets the enabled effects give back the textures of the frame.
    void CleanupAfterRender();
    /// Frees every effect's and the composer's materials.
    void Destroy();

    /// The first effect that is a `T`, or null.
    template <class T>
    T* GetPostProcessModule() const {
        for (const std::shared_ptr<CPostProcessBase>& effect : postProcesses)
            if (T* const found = dynamic_cast<T*>(effect.get()))
                return found;
        return nullptr;
    }

    const std::shared_ptr<CRenderInputBase>& RenderInput() const { return renderInput; }
    const std::shared_ptr<CPostProcessComposer>& Composer() const { return composer; }

    std::vector<std::shared_ptr<CPostProcessBase>> postProcesses;
    std::shared_ptr<CPostProcessComposer> composer;
    std::shared_ptr<CRenderInputBase> renderInput;

private:
    DATA_ASSET(CPostProcessStack, DataAsset, postProcesses, composer, renderInput)
};

}  // namespace OrvelEngine

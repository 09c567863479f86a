/// A multi-image whose whole picture can be faded, and let out of the masks above it.
#pragma once

#include "engine/ui/CUiWrappers.h"

namespace Brinmoor {

class CMultiImage : public OrvelEngine::CMultiImageBase {
public:
    void SetAlpha(float value) {
        if (OrvelEngine::CUiImage* image = UiImage())
            image->SetAlpha(value);
    }
    void SetMaskable(bool state);

private:
    COMPONENT(CMultiImage, OrvelEngine::CMultiImageBase)
};

}  // namespace Brinmoor

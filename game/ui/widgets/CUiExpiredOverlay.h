/// A localised text over a finished item; its owner chooses the key.
#pragma once

#include "platform/scene/Node.h"

#include <string_view>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CUiExpiredOverlay : public Platform::Component {
public:
    void Enable(std::string_view langKey);
    void Disable() { Owner().SetActive(false); }

private:
    Platform::Ref<Platform::Text> text;
    COMPONENT(CUiExpiredOverlay, Platform::Component, text)
};

}  // namespace Brinmoor

/// The measured and the target frame rate, for a player who turned the display on: "58/60 fps". The rate is an
/// average of the frame times, and the text changes at most every tenth frame, and only by half a frame a second.
#pragma once

#include "platform/scene/Node.h"

namespace Platform {
class Text;
}

namespace Brinmoor {

class CFpsCounter : public Platform::Component {
public:
    void Init();
    void SetActive(bool active) { Owner().SetActive(active); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    COMPONENT(CFpsCounter, Platform::Component)

    Platform::Text* fpsCounter = nullptr;
    float currentValue = 0;
    float deltaTime = 0;
};

}  // namespace Brinmoor

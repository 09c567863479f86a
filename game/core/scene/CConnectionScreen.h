/// The start-up screen: the title picture, a line that says what is being prepared and, while font bundles download,
/// a bar with the megabytes.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CConnectionScreen final : public Platform::Component {
public:
    void Init();
    void SetActive(bool state);
    /// A text that is already translated.
    void SetLoadingText(std::string_view text);
    void SetActiveDownloadProgress(bool state);
    /// `percentageProgress` from 0 to 1.
    void SetDownloadProgress(std::string_view text, float percentageProgress);

private:
    Platform::Ref<Platform::Text> loadingText;
    Platform::Ref<Platform::Text> downloadProgressText;
    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Platform::Node> downloadProgressWrapper;
    COMPONENT(CConnectionScreen, Platform::Component, loadingText, downloadProgressText, progressSlider,
              downloadProgressWrapper)

    Platform::Ref<Platform::Node> self;
};

}  // namespace Brinmoor

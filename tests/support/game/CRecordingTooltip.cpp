/*
 * Builds a small node tree for the tooltip and hands back its text to the test. Install fills the
 * fields that the base class works with, then calls Init and makes the tooltip the main one. Take
 * reads what has been shown since and clears it.
 */
#include "tests/support/game/CRecordingTooltip.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinmoor::Testing {

DEFINE_COMPONENT(CRecordingTooltip)

CRecordingTooltip& CRecordingTooltip::Install() {
    Platform::Node& root = Platform::Node::Create("Tooltip");
    Platform::RectTransform::Of(root);
    root.Add<Platform::Canvas>();
    Platform::Node& holder = Platform::Node::Create("Holder", &root);
    Platform::RectTransform::Of(holder);
    Platform::Node& label = Platform::Node::Create("Text", &holder);
    Platform::RectTransform::Of(label);
    auto& tooltip = root.Add<CRecordingTooltip>();
    // The fields are filled before Init, so that it finds the holder, its layout parts and the
    // label in place.
    tooltip.holder = holder;
    tooltip.holderCanvasGroup = holder.Add<Platform::CanvasGroup>();
    tooltip.holderLayoutGroup = holder.Add<Platform::VerticalLayout>();
    tooltip.holderSizeFitter = holder.Add<Platform::ContentSizeFitter>();
    tooltip.tooltipText.text = label.Add<Platform::Text>();
    tooltip.Init();
    tooltip.MakeMain();
    return tooltip;
}

std::string CRecordingTooltip::Take() {
    // The text is copied before it is cleared, so a second Take with nothing shown between returns
    // an empty string.
    std::string text = ShownText();
    tooltipText.SetValue("");
    return text;
}

}  // namespace Brinmoor::Testing

/// The hint bubble with one line of plain text: the XP bar's experience and the info buttons' explanations. It tells
/// its caller once when it goes.
///
///     bubble.ShowHintBubble(bar.Position(), fmt::format("{0}/{1}", xp, needed), true, -170, {});
#pragma once

#include "game/ui/tutorial/CHintBubbleBase.h"
#include "platform/base/Callback.h"

namespace Platform {
class Text;
}

namespace Brinmoor {

class CPlainTextHintBubble : public CHintBubbleBase, public Platform::IInitializable, public Platform::IDisposable {
public:
    void Initialize() override { Init(); }
    void Dispose() override { CHintBubbleBase::Dispose(); }
    void ShowHintBubble(Platform::Vec3 worldPosition, std::string_view text, bool showPinOnTop, float offset,
                        Platform::Action onHide);
    void SetContent(std::string_view text);
    /// Calls the caller's `onHide` once.
    void Hide() override;

private:
    Platform::Ref<Platform::Text> content;
    COMPONENT(CPlainTextHintBubble, CHintBubbleBase, content)

    Platform::Action onHide;
};

}  // namespace Brinmoor

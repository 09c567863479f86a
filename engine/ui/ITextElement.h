/// What the engine library needs of a text on screen: the menus switch its static-scale flag, and the wrappers and
/// translated texts write it.
/// TODO(ui): the platform's distance-field text component implements this once it exists.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Math.h"

#include <string>
#include <string_view>

namespace OrvelEngine {

class ITextElement {
public:
    virtual ~ITextElement() = default;

    virtual const std::string& GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    /// The size that `text` would take, unwrapped.
    virtual Vec2 GetPreferredValues(std::string_view text) const = 0;

    /// Whether it has been laid out at least once, so that it has a static-scale flag to switch.
    virtual bool HasLayout() const = 0;
    /// A text with the flag skips its checks of scale each frame; the menus clear it only while they animate.
    virtual bool IsStaticScale() const = 0;
    virtual void SetStaticScale(bool state) = 0;

    /// Raised by every text whose text has changed, on the current stage.
    static CEvent<ITextElement&>& TextChanged();
};

}  // namespace OrvelEngine

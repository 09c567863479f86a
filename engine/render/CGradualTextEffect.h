/// Types a text out a few characters at a time, line by line, and keeps rich-text tags whole: a bold word shows bold
/// while it is being typed.
#pragma once

#include "engine/Namespace.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace OrvelEngine {

class CGradualTextEffect : public Component {
public:
    /// Shows the text whole. Unless `forceInitialText`, it then lays it out, keeps its lines and empties the label,
    /// ready for `DoPlayAnim`.
    void SetText(std::string_view text, bool forceInitialText);
    /// Starts the reveal of the text last set, on an active object that has lines to reveal.
    void DoPlayAnim(std::function<void()> onComplete = {});
    /// Stops a running reveal, and empties the label when asked.
    void ResetAnimation(bool resetText);
    bool IsRunning() const { return gradualTextAnimation.IsRunning(); }
    Text* GetText() const { return textLabel.Get(); }

    /// The output so far with every tag of `targetText` whose place falls within the first `printed` characters.
    static std::string RichText(std::string_view targetText, std::string_view output, int printed);

    Ref<Text> textLabel;
    int charactersPerTick = 2;
    /// Scaled seconds.
    float delayBetweenTicks = 0.035f;
    /// Tags are always kept whole.
    bool parseRichText = true;

protected:
    /// The reveal; a subclass may add to it.
    virtual Routine PlayAnim(std::function<void()> onComplete);

private:
    void OnDestroy() override { gradualTextAnimation = {}; }

    RoutineHandle gradualTextAnimation;
    /// The characters of each laid-out line.
    std::vector<int> targetTextBlock;
    std::string targetText;
    std::string outputStringBuilder;

    COMPONENT(CGradualTextEffect, Component, textLabel, charactersPerTick, delayBetweenTicks, parseRichText)
};

}  // namespace OrvelEngine

/// Moves a stage's tweens on, in the order in which they were made.
#pragma once

#include "platform/motion/TweenState.h"

#include <memory>
#include <vector>

namespace Platform {

class TweenPlayer : public Tracked {
public:
    TweenPlayer();
    ~TweenPlayer();

    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    void Reserve(size_t count) { tweens.reserve(count); }

    /// Visits the active tweens that are in no sequence. Those that a visit makes are left out.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (size_t i = 0, count = tweens.size(); i < count; ++i)
            if (TweenState& tween = *tweens[i]; !tween.sequence && !tween.HasEnded())
                visit(tween);
    }

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Platform

/*
 * Counts server seconds down to a target and drives a text and two callbacks from the result. Each
 * frame compares the time left with the value last stored, and a changed value goes through one
 * shared path that stores it, writes the text and reports the tick. `Init` has to come first,
 * since the per-frame step does nothing until then.
 */
#include "game/ui/widgets/CUiCountdown.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiCountdown)

void CUiCountdown::Init(ToString toString, Platform::Callback<int64_t> tick, Platform::Action zeroReached) {
    text = &Owner().Require<Platform::Text>();
    toStringFunc = std::move(toString);
    onTick = std::move(tick);
    onZeroReached = std::move(zeroReached);
    inited = true;
    SetEnabled(false);
}

void CUiCountdown::SetTargetTime(int64_t target) {
    targetTime = target;
    UpdateWith(target - Now());
}

void CUiCountdown::OnUpdate() {
    if (!inited)
        return;
    // Copied before `UpdateWith` overwrites it: a step from 2 to -1 then still counts as crossing
    // zero, while -1 to -2 does not.
    const int64_t previous = timeAtLastTick;
    const int64_t left = targetTime - Now();
    if (left == previous)
        return;
    UpdateWith(left);
    // Once on crossing zero, also when the clock jumps over the zero second.
    if (previous > 0 && left <= 0 && onZeroReached)
        onZeroReached();
}

void CUiCountdown::UpdateWith(int64_t secondsLeft) {
    const int64_t previous = std::exchange(timeAtLastTick, secondsLeft);
    if (toStringFunc)
        SetText(toStringFunc(secondsLeft));
    if (secondsLeft != previous && onTick)
        onTick(secondsLeft);
}

void CUiCountdown::SetText(const std::string& value) {
    if (text && text->GetText() != value)
        text->SetText(value);
}

int64_t CUiCountdown::Now() const {
    return serverTime ? serverTime->GetTime() : 0;
}

}  // namespace Brinmoor

/*
 * Turns a text into a list of ready frames, each letter wrapped in a tag with its own vertical
 * offset, and plays them by the clock. `SetText` rebuilds the frames through `RebuildBuffer`, and
 * the `Wave` routine picks one each frame while the animation is on. `Init` must come before the
 * wave starts, as `Wave` writes to the text it finds. `CPulsatingNumber`, apart from this, shows a
 * number and punches its scale when it changes.
 */
#include "game/ui/effects/CTextWave.h"

#include "game/core/base/CTweenExtensions.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brinmoor {

DEFINE_COMPONENT(CTextWave)

namespace {

constexpr size_t letterAt = CTextWave::OffsetTag.find('X');
constexpr float fourPi = 4 * std::numbers::pi_v<float>;
constexpr float twoPi = 2 * std::numbers::pi_v<float>;

}  // namespace

void CTextWave::Init() {
    targetText = &Owner().Require<Platform::Text>();
}

// The routine stops before the frames are replaced and starts again after. `Wave` takes its place
// in the cycle from the clock, so the new text carries on at the same phase.
void CTextWave::SetText(std::string text) {
    const bool waving = textWaveRoutine.IsRunning();
    if (waving)
        textWaveRoutine.Stop();
    sourceString = std::move(text);
    RebuildBuffer();
    if (waving)
        textWaveRoutine = Start(Wave());
    else if (targetText)
        targetText->SetText(sourceString);  // still until it waves
}

void CTextWave::SetAnimationActive(bool state) {
    if (!state)
        textWaveRoutine.Stop();
    else if (!textWaveRoutine.IsRunning())
        textWaveRoutine = Start(Wave());
}

// At time 0.5 of a 2 s cycle, letter 0 gets 0 - pi, which wraps to 3 pi; `RebuildBuffer` holds
// phases above 2 pi at offset 0, so the letter rests. At 1.75 it gets pi / 2, the top of the wave,
// written as +15.
float CTextWave::GetAbsoluteHorizontalOffset(int k) const {
    const float a = waveDensity * static_cast<float>(k) - bufferTime * (fourPi / cycleTime);
    return a < 0 ? a + fourPi : a;
}

void CTextWave::RebuildBuffer() {
    // A letter is a character, however many bytes it takes, so that no tag splits one.
    waveTextBuilder.clear();
    std::vector<size_t> tagStarts;
    for (std::string_view rest = sourceString; !rest.empty();) {
        const std::string_view before = rest;
        Platform::Unicode::TakeFirst(rest);
        // Byte positions of the tags. They stay valid for every frame because the loop below
        // overwrites three characters in place and never changes the length.
        tagStarts.push_back(waveTextBuilder.size());
        waveTextBuilder += OffsetTag.substr(0, letterAt);
        waveTextBuilder += before.substr(0, before.size() - rest.size());
        waveTextBuilder += OffsetTag.substr(letterAt + 1);
    }
    buffer.clear();
    const int frames = static_cast<int>(std::ceil(cycleTime * 60));
    for (int i = 0; i < frames; ++i) {
        // Set before the letters are visited, because `GetAbsoluteHorizontalOffset` reads the time
        // from this member.
        bufferTime = cycleTime / static_cast<float>(frames) * static_cast<float>(i);
        for (size_t k = 0; k < tagStarts.size(); ++k) {
            const float a = GetAbsoluteHorizontalOffset(static_cast<int>(k));
            const int offset =
                a > twoPi ? 0 : static_cast<int>(std::lround(std::clamp(std::sin(a), 0.f, 1.f) * maxOffset));
            const size_t at = tagStarts[k];
            waveTextBuilder[at + 9] = offset >= 0 ? '+' : '-';
            waveTextBuilder[at + 10] = static_cast<char>('0' + std::abs(offset) / 10 % 10);
            waveTextBuilder[at + 11] = static_cast<char>('0' + std::abs(offset) % 10);
        }
        buffer.push_back(waveTextBuilder);
    }
}

Platform::Routine CTextWave::Wave() {
    while (true) {
        // Empty until the first `SetText`.
        if (!buffer.empty()) {
            const auto index = static_cast<size_t>(std::fmod(Platform::Time::Now(), cycleTime) * 60);
            // With a cycle of 2 s there are 120 frames, and 1.5 s into it frame 90 is shown. The
            // `min` keeps an index rounded up to 120 inside the list.
            const std::string& wanted = buffer[std::min(index, buffer.size() - 1)];
            if (targetText->GetText() != wanted)
                targetText->SetText(wanted);
        }
        co_await Platform::NextFrame();
    }
}

}  // namespace Brinmoor

namespace Brinmoor {

DEFINE_COMPONENT(CPulsatingNumber)

void CPulsatingNumber::Init() {
    text = &Owner().Require<Platform::Text>();
}

void CPulsatingNumber::SetValue(float value) {
    currentValue = value;
    text->SetText(fmt::format("{0}", value));
}

Platform::Routine CPulsatingNumber::Punch(float value) {
    CTweenExtensions::DoSmallPunchScaleXY(Owner(), false);
    co_await Platform::NextFrame();
    SetValue(value);
}

}  // namespace Brinmoor

/// Makes the letters of a short notice bob up and down in a travelling wave. Every text of one cycle is built when the
/// text changes, one a sixtieth of a second, so that a frame only picks the text for the time and writes it when it
/// differs.
#pragma once

#include "platform/scene/Node.h"

#include <string>
#include <vector>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CTextWave : public Platform::Component {
public:
    /// The letter template: the sign sits at 9, the two digits at 10 and 11, the letter at 13.
    static constexpr std::string_view OffsetTag = "<voffset=+00>X</voffset>";

    void Init();
    void SetText(std::string text);
    void SetAnimationActive(bool state);
    /// The phase of letter k at the time of the text last built.
    float GetAbsoluteHorizontalOffset(int k) const;

    Platform::Text* TargetText() const { return targetText; }
    const std::vector<std::string>& Buffer() const { return buffer; }
    bool IsWaving() const { return textWaveRoutine.IsRunning(); }

    float cycleTime = 2;
    float waveDensity = 6.3f;
    /// In the text's units; two digits are written, so it stays below 100.
    float maxOffset = 15;

private:
    void RebuildBuffer();
    Platform::Routine Wave();

    COMPONENT(CTextWave, Platform::Component, cycleTime, waveDensity, maxOffset)

    float bufferTime = 0;
    Platform::Text* targetText = nullptr;
    std::string sourceString;
    std::vector<std::string> buffer;
    std::string waveTextBuilder;
    Platform::RoutineHandle textWaveRoutine;
};

}  // namespace Brinmoor

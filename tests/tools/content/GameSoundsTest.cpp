#include "game/core/resources/CConfigAudioClip.h"
#include "platform/audio/Sound.h"
#include "tests/support/content/ContentTest.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;

class GameSoundsTest : public Testing::ContentTest {};

/// The largest step between two neighbouring samples, the last and the first included when `around` is set.
int LargestStep(std::span<const int16_t> samples, bool around) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return around ? std::max(largest, std::abs(samples.front() - samples.back())) : largest;
}

TEST_F(GameSoundsTest, EverySoundOfTheGameStaysBelowFullScaleAndNeverClicksAtItsEdgesOrSeam) {
    constexpr int16_t loudest = 29204;  // -1 dB below full scale
    constexpr int16_t quiet = 328;      // 1 % of full scale
    for (const Brinmoor::EAudioSound id : EnumValues<Brinmoor::EAudioSound>()) {
        if (id == Brinmoor::EAudioSound::None)
            continue;
        SCOPED_TRACE(EnumName(id));
        const std::shared_ptr<Sound> sound = Load<Sound>(EnumName(id));
        const std::span<const int16_t> samples = sound->Samples();
        ASSERT_GT(samples.size(), 100u);
        int16_t peak = 0;
        for (const int16_t sample : samples)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(sample)));
        EXPECT_LE(peak, loudest);
        EXPECT_GT(peak, quiet) << "it is heard";
        // A sound plays from silence into silence, or, when it loops, its end runs into its start as smoothly as
        // its samples run into each other.
        const bool softEdges = std::abs(samples.front()) <= quiet && std::abs(samples.back()) <= quiet;
        EXPECT_TRUE(softEdges || LargestStep(samples, true) == LargestStep(samples, false))
            << "starts at " << samples.front() << ", ends at " << samples.back();
    }
}

}  // namespace
}  // namespace Tools

/// What a segment may carry besides its shape: the story contract that must be finished before traffic may use it,
/// and its speed class.
#pragma once

#include "game/traffic/network/CTrafficIds.h"
#include "serverdata/config/ids/StoryContracts.h"

namespace Brinmoor {

class CCurveSegmentBase;

class CTrafficCurveModifier {
public:
    /// Takes the segment that it modifies.
    void Init(CCurveSegmentBase& segment) { CurveSegment = &segment; }

    /// `None`: no condition.
    ServerData::EStoryContract requiredContract{};
    ETrafficSpeedModifier speedModifier{};
    CCurveSegmentBase* CurveSegment = nullptr;
};

/// Answers whether traffic may use a segment now. The traffic's world data does, from the modifiers and the story.
class ITrafficCurveGate {
public:
    virtual ~ITrafficCurveGate() = default;
    virtual bool IsCurveEnabled(const CCurveSegmentBase& segment) const = 0;
};

/// Every gate open: what the content's checks assume.
class CTrafficAllCurvesOpen final : public ITrafficCurveGate {
public:
    bool IsCurveEnabled(const CCurveSegmentBase&) const override { return true; }
};

}  // namespace Brinmoor

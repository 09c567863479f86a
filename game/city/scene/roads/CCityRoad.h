/// One road piece of the city: a pooled object on one cell, of one kind, turned to join the roads beside it. Its
/// record (cell, yaw, neighbour flag) passes to the piece that replaces it when a straight becomes a crossing.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Brinmoor {

/// A piece as the neighbour table gives it.
struct SRoadData {
    ERoadType Type = ERoadType::None;
    /// Yaw in degrees.
    float Rotation = 0;
    uint8_t Flag = 0;

    bool operator==(const SRoadData&) const = default;
};

/// The record of a placed road.
class CCityRoadData {
public:
    CCityRoadData(Platform::Int3 position, float rotation, uint8_t flag)
        : Position(position), Rotation(rotation), Flag(flag) {}

    CCityRoadData& SetRotation(float rotation) {
        Rotation = rotation;
        return *this;
    }

    Platform::Int3 Position{};
    float Rotation = 0;
    uint8_t Flag = 0;
};

class CCityRoad : public Platform::Component {
public:
    /// A piece stands in the middle of its cell.
    static constexpr Platform::Vec3 PositionOffset{0.5f, 0, 0.5f};

    /// Places and turns the piece as the record says, and keeps the record.
    void Init(std::shared_ptr<CCityRoadData> data);
    void SetRotation(float rotation);

    ERoadType Type() const { return roadType; }
    Platform::Int3 Position() const { return position; }
    const std::shared_ptr<CCityRoadData>& RoadData() const { return roadData; }

    /// The kind of the template; content sets it.
    ERoadType roadType = ERoadType::None;

private:
    COMPONENT(CCityRoad, Platform::Component, roadType)

    Platform::Int3 position{};
    std::shared_ptr<CCityRoadData> roadData;
};

}  // namespace Brinmoor

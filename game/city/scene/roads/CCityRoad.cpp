/*
 * Stands a road piece on its cell and turns it as its shared record says; a later turn is written
 * to the record too, so a replacement piece inherits the yaw.
 */
#include "game/city/scene/roads/CCityRoad.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCityRoad)

void CCityRoad::Init(std::shared_ptr<CCityRoadData> data) {
    position = data->Position;
    roadData = std::move(data);
    Owner().SetPosition(Vec3(position) + PositionOffset);
    Owner().SetEuler(Vec3(0, roadData->Rotation, 0));
}

void CCityRoad::SetRotation(float rotation) {
    roadData->Rotation = rotation;
    Owner().SetEuler(Vec3(0, rotation, 0));
}

}  // namespace Brinmoor

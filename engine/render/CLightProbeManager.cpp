#include "engine/render/CLightProbeManager.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <limits>

namespace OrvelEngine {

DEFINE_COMPONENT(CLightProbe)
DEFINE_COMPONENT(CLightProbeManager)

void CLightProbe::Init() {
    position = Owner().Position();
}

void CLightProbeManager::RegisterProbes(int continent, std::vector<Ref<CLightProbe>> probes) {
    for (const Ref<CLightProbe>& probe : probes)
        probe->Init();
    lightProbes[continent] = std::move(probes);
}

void CLightProbeManager::UpdateLight() {
    const auto probes = lightProbes.find(surroundings->ActiveContinent());
    if (probes == lightProbes.end())
        return;
    bufferIndex = 0;
    const Vec3 rig = surroundings->CameraRigPosition();
    for (const Ref<CLightProbe>& probe : probes->second)
        if (probe) {
            const Vec3 offset = rig - probe->Position();
            ProcessBuffer(glm::dot(offset, offset), *probe);
        }

    float sum = 0;
    for (int i = 0; i < bufferIndex; ++i)
        sum += lightProbeBuffer[i].Distance;
    // Each colour weighs as much as the distance of its mirror entry, so the nearest gets the largest share. With no
    // distance at all, every kept probe stands on the rig, and they share the light equally: weighing them by their
    // distances would turn the light black there.
    const bool onTheRig = std::abs(sum) < std::numeric_limits<float>::denorm_min();
    Vec4 target(0, 0, 0, 1);
    for (int i = 0; i < bufferIndex; ++i)
        target +=
            lightProbeBuffer[i].LightProbe->LightColor().ToVector() *
            (onTheRig ? 1 / static_cast<float>(bufferIndex) : lightProbeBuffer[bufferIndex - 1 - i].Distance / sum);
    targetColor = Color::FromVector(target);
    if (worldLight)
        worldLight->color = Mix(worldLight->color, targetColor, std::clamp(2 * Time::Delta(), 0.f, 1.f));
}

void CLightProbeManager::ProcessBuffer(float distance, CLightProbe& probe) {
    int place = bufferIndex;
    if (bufferIndex == BufferSize) {
        if (distance > lightProbeBuffer[BufferSize - 1].Distance)
            return;
        place = BufferSize - 1;
    } else {
        ++bufferIndex;
    }
    lightProbeBuffer[place] = {distance, &probe};
    for (; place > 0 && !(lightProbeBuffer[place - 1].Distance < lightProbeBuffer[place].Distance); --place)
        std::swap(lightProbeBuffer[place - 1], lightProbeBuffer[place]);
}

}  // namespace OrvelEngine

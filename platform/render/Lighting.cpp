/*
 * Enabled lights stand in a list of the current `Rendering` until they are disabled, while an
 * atmosphere copies its values there once.
 */
#include "platform/render/Lighting.h"

#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(Light)

void Light::OnEnable() {
    Rendering::Current().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Rendering::Current().lights, this);
}

DEFINE_COMPONENT(Atmosphere)

void Atmosphere::OnEnable() {
    // A later change to these fields shows only after the next enabling, and disabling puts
    // nothing back.
    Rendering::Current().ambient = ambient;
    Rendering::Current().fog = fog;
}

}  // namespace Platform

/// Where a gain's pictures start, as the HUD reads the opaque source that the player data passes through.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

/// The rectangle of a source, or null for none or for anything else. Every source is a scene object: the screens
/// that cause gains pass their rect transforms.
inline Platform::RectTransform* SourceRect(const CParticleSource& source) {
    Platform::Tracked* const tracked = source.Get();
    return tracked ? dynamic_cast<Platform::RectTransform*>(static_cast<Platform::SceneObject*>(tracked)) : nullptr;
}

}  // namespace Brinmoor

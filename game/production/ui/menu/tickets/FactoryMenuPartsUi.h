/// Small helpers that the factory menu's status window, tickets and finished rows share.
#pragma once

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigShared.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/base/Math.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <memory>
#include <string>
#include <string_view>

namespace Brinmoor::FactoryMenuParts {

/// Null without a game.
inline CAudioController* Audio() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

inline void Play(void (CAudioController::*clip)()) {
    if (CAudioController* audio = Audio())
        (audio->*clip)();
}

inline void Play(EAudioSound sound) {
    if (CAudioController* audio = Audio())
        audio->PlayClip(sound);
}

inline std::shared_ptr<Platform::Sprite> MaterialSprite(ServerData::EMaterialId material) {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
    return config ? CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl) : nullptr;
}

/// What one ticket of `material` makes in `factory`; 0 for a recipe that the factory lacks.
inline int RecipeAmount(ServerData::EFactoryBuildingId factory, ServerData::EMaterialId material) {
    const ServerData::CConfigStaticFactoryItem* item = ServerData::CConfigStatic::Factories().GetFactory(factory);
    const ServerData::CConfigStaticFactoryMaterial* recipe = item ? item->GetFactoryMaterial(material) : nullptr;
    return recipe ? recipe->Amount : 0;
}

}  // namespace Brinmoor::FactoryMenuParts

/// The textures and cloud settings that every world shader reads, and whether the world casts shadows. The scene's
/// set-up calls `OnEnable` when it enables the asset.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

#include <vector>

namespace OrvelEngine {

struct CShaderTexture {
    std::string textureName;
    std::shared_ptr<const Texture> Texture;
    FIELDS(textureName, Texture)
};

class CDefaultShaderResources : public DataAsset {
public:
    /// Publishes everything as global shader values.
    void OnEnable() const;

    std::vector<CShaderTexture> textures;
    Vec2 mainCloudsScrollSpeed{};
    Vec2 mainCloudsTiling{1};
    Vec2 secondaryCloudsScrollSpeed{};
    Vec2 secondaryCloudsTiling{1};
    bool temp_enableShadows = false;

private:
    DATA_ASSET(CDefaultShaderResources, DataAsset, textures, mainCloudsScrollSpeed, mainCloudsTiling,
               secondaryCloudsScrollSpeed, secondaryCloudsTiling, temp_enableShadows)
};

/// Marks what the shadow set-up of a scene treats apart; it holds nothing.
class CShadowLodTag : public Component {
    COMPONENT(CShadowLodTag, Component)
};

}  // namespace OrvelEngine

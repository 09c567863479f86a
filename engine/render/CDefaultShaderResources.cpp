/*
 * Writes an asset's textures, cloud settings and shadow switch to the global shader values. It
 * does so only when `OnEnable` runs, so a later change to a cloud or shadow field needs another
 * call to take effect.
 */
#include "engine/render/CDefaultShaderResources.h"

#include "platform/render/Graphics.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

DEFINE_ASSET(CDefaultShaderResources)
DEFINE_COMPONENT(CShadowLodTag)

void CDefaultShaderResources::OnEnable() const {
    // Static, so the names are built once, on the first call.
    static const ShaderName mainSpeed = "_WorldCloudsMainScrollSpeed", mainTiling = "_WorldCloudsMainTiling",
                            secondarySpeed = "_WorldCloudsSecondaryScrollSpeed",
                            secondaryTiling = "_WorldCloudsSecondaryTiling", shadows = "_WORLD_SHADOWS";
    ShaderValues& globals = Graphics::Globals();
    for (const CShaderTexture& texture : textures)
        globals.SetTexture(texture.textureName, texture.Texture);
    // Each setting fills x and y; z and w stay zero.
    globals.SetVector(mainSpeed, Vec4(mainCloudsScrollSpeed, 0, 0));
    globals.SetVector(mainTiling, Vec4(mainCloudsTiling, 0, 0));
    globals.SetVector(secondarySpeed, Vec4(secondaryCloudsScrollSpeed, 0, 0));
    globals.SetVector(secondaryTiling, Vec4(secondaryCloudsTiling, 0, 0));
    globals.SetKeyword(shadows, temp_enableShadows);
}

}  // namespace OrvelEngine

/// The presentation data of the root object: one table for each kind of identifier (a material's pictures, a
/// vehicle's models, a sound's clips...), and the icons, colours, UI materials and fonts that all share.
///
///     const std::shared_ptr<CConfigMaterial> coal = resources.Materials().GetConfig(EMaterialId::Coal);
#pragma once

#include "game/core/resources/CBqConfigsManager.h"
#include "game/core/resources/CConfigShared.h"
#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CResourceManagers.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CResources : public Platform::Component {
public:
    /// The root object's, once it is initialised; null before and after. For what no installer reaches, such as a
    /// text's font swapper.
    static CResources* Instance() { return current.Get(); }

    /// Fills every table from the list of assets, once, during the root object's start-up.
    void Init();

#define RESOURCE_PROPERTY(Manager, Property, field, Key, Asset)                                                        \
    const Manager& Property() const { return field; }
    RESOURCE_TABLES(RESOURCE_PROPERTY)
#undef RESOURCE_PROPERTY

    const CConfigIcons& ConfigIcons() const { return configIcons; }
    const std::shared_ptr<CConfigColors>& ConfigColors() const { return configColors; }
    const std::shared_ptr<CConfigMaterials>& ConfigMaterials() const { return configMaterials; }
    const std::shared_ptr<CFontAssetMappings>& FontAssetMappings() const { return fontAssetMappings; }
    /// The links of the icons.
    std::vector<SBundleLink> GetBundleLinks() const { return configIcons.GetBundleLinks(); }

private:
    std::shared_ptr<CBqConfigsManager> configsDb;
    CConfigIcons configIcons;
    std::shared_ptr<CConfigColors> configColors;
    std::shared_ptr<CConfigMaterials> configMaterials;
    std::shared_ptr<CFontAssetMappings> fontAssetMappings;
    COMPONENT(CResources, Component, configsDb, configIcons, configColors, configMaterials, fontAssetMappings)

#define RESOURCE_FIELD(Manager, Property, field, Key, Asset) Manager field;
    RESOURCE_TABLES(RESOURCE_FIELD)
#undef RESOURCE_FIELD

    static inline Platform::Ref<CResources> current;
};

}  // namespace Brinmoor

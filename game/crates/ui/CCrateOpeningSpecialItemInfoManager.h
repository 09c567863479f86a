/// What a special item is made of: one slot per workshop material, each with the material's picture and "x" and its
/// count. The special-item wheel menu and the special-item showcase both list the item in front this way.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/resources/CImageData.h"
#include "game/crates/ui/CMenuWheelScrew.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/shop/CSpecialItem.h"

#include <map>
#include <vector>

namespace Brinmoor {

class CCrateOpeningItemBase;
class CPlayerDataProgressManager;

class CCrateOpeningSpecialItemInfo final : public Platform::Component {
public:
    void Init() {}
    void SetItem(ServerData::EMaterialId material, int count);

    const std::string& Label() const { return label.Text(); }
    ServerData::EMaterialId Material() const { return shown; }

private:
    OrvelEngine::CUiImage icon;
    OrvelEngine::CUiText label;
    EImageSize imageSize = EImageSize::S_or_M;
    COMPONENT(CCrateOpeningSpecialItemInfo, Platform::Component, icon, label, imageSize)

    ServerData::EMaterialId shown = ServerData::EMaterialId::None;
};

class CCrateOpeningSpecialItemInfoManager final : public Platform::Component, public ICrateOpeningSpecialItemInfo {
public:
    /// Once, as its menu initialises: the slots, and the crate's table under the items' ids.
    void Init(CPlayerDataProgressManager& progressManager) override;
    /// The item's materials fill the slots in the table's order, or the server's own order and counts for an item
    /// that carries them; the slots after them keep what they showed.
    void UpdateItem(const CCrateOpeningItemBase& item) override;

    const std::vector<Platform::Ref<CCrateOpeningSpecialItemInfo>>& InfoItems() const { return infoItems; }

private:
    std::vector<Platform::Ref<CCrateOpeningSpecialItemInfo>> infoItems;
    COMPONENT(CCrateOpeningSpecialItemInfoManager, Platform::Component, infoItems)

    void Show(const std::vector<ServerData::CSpecialItemMaterial>& materials);

    std::map<int32_t, ServerData::CSpecialItem> specialItems;
};

}  // namespace Brinmoor

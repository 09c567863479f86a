/// The showcase of a vehicle: its name, region, picture, rarity and capacity, a "new" sticker for one the player did
/// not have, and, for a vehicle sold in an offer, the screws that come with it.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/crates/ui/CMenuShowcaseBase.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"

#include <vector>

namespace Brinmoor {

class CPlayerDataVehiclesManager;

/// One extra currency of an offer, shown beside its vehicle.
class CMenuShowcaseVehicleScrew final : public Platform::Component {
public:
    void Init();
    void SetState(bool state);
    void Set(ServerData::ECurrency currency, int count);

    const std::string& Label() const { return label.Text(); }

private:
    Platform::Ref<CMultiImage> image;
    OrvelEngine::CUiText label;
    COMPONENT(CMenuShowcaseVehicleScrew, Platform::Component, image, label)
};

class CMenuShowcaseVehicle final : public CMenuShowcaseBase {
public:
    void Construct(CPlayerDataVehiclesManager& pVehicles, CPlayerDataStoreManager* pStore) {
        vehicles = &pVehicles;
        store = pStore;
    }

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void InitVehicleData(ServerData::EVehicleId vehicle, ServerData::ERegion overrideRegion) {
        UpdateGraphics(vehicle, overrideRegion);
    }
    void UpdateGraphics(ServerData::EVehicleId vehicle, ServerData::ERegion overrideRegion);
    void InitProduct(ServerData::EProductId product);
    void OnInfoButtonClick() override;

    bool IsNewShown() const;
    const std::string& RewardText() const { return rewardText.Text(); }

protected:
    void MenuCloseEnd() override;

private:
    OrvelEngine::CUiText rewardText;
    OrvelEngine::CUiText capacityText;
    OrvelEngine::CUiText regionNumber;
    Platform::Ref<Platform::Image> rewardIcon;
    Platform::Ref<Platform::CanvasGroup> newCanvasGroup;
    Platform::OptionalRef<Platform::ClipPlayer> newLabelAnimation;
    Platform::OptionalRef<Platform::CanvasGroup> screwCanvas;
    std::vector<Platform::Ref<CMenuShowcaseVehicleScrew>> screws;
    COMPONENT(CMenuShowcaseVehicle, CMenuShowcaseBase, rewardText, capacityText, regionNumber, rewardIcon,
              newCanvasGroup, newLabelAnimation, screwCanvas, screws)

    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataStoreManager* store = nullptr;
};

}  // namespace Brinmoor

/// A card of the vehicles menu's grid: the vehicle's picture on its rarity's colour, its name and transport icon, its
/// capacity, stars, the broken sticker, the arrow of an affordable upgrade and the tag of what the player can do next;
/// a vehicle that the player does not own shows under a lock. The whole card opens the vehicle's detail. Cards are
/// pooled across the menu's tabs and drop in one after another while a tab is being rebuilt.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Vehicles.h"

#include <memory>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class Material;
class Text;
}  // namespace Platform

namespace ServerData {
struct CConfigStaticVehicleItem;
}

namespace Brinmoor {

class CConfigVehicle;
class CMenuManagerGlobal;
class CPlayerDataProgressManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;
class CVehicleBrokenSticker;
class CVehicleDetailEvolutionStars;
class CVehicleUpgradeArrow;
class CVehiclesMenuButtonStateController;

class CVehiclesMenuItem;

/// One card's entry: the vehicle, whether the player owns it, its rarity and transport type, and its drop-in delay.
/// The card that shows it now is kept in a slot that every copy of the entry shares.
class CVehiclesMenuItemData : public CUiPoolData {
public:
    CVehiclesMenuItemData(ServerData::EVehicleId id, bool isUnlocked, ServerData::ERarity rarity,
                          ServerData::ETransportType type)
        : Id(id), IsUnlocked(isUnlocked), Rarity(rarity), Type(type) {}

    /// The card that shows this entry now, or null.
    CVehiclesMenuItem* ActualMenuItem() const;
    void SetActualMenuItem(CVehiclesMenuItem* item) const;

    ServerData::EVehicleId Id = ServerData::EVehicleId::None;
    float AnimationDelay = 0;
    bool IsUnlocked = false;
    ServerData::ERarity Rarity = ServerData::ERarity::None;
    ServerData::ETransportType Type = ServerData::ETransportType::None;

private:
    std::shared_ptr<Platform::Ref<CVehiclesMenuItem>> actual = std::make_shared<Platform::Ref<CVehiclesMenuItem>>();
};

class CVehiclesMenuItem final : public Platform::Component,
                                public IUiPooledLayoutObject<CVehiclesMenuItemData>,
                                public IVehiclesMenuItem,
                                public OrvelEngine::IMenuPartCloseStart {
public:
    void Construct(CPlayerDataVehiclesManager& vehiclesManager, CPlayerDataProgressManager& progressManager,
                   CMenuManagerGlobal& menuManagerGlobal) {
        playerDataVehiclesManager = &vehiclesManager;
        progress = &progressManager;
        menus = &menuManagerGlobal;
    }

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CVehiclesMenuItemData& data) override;
    Platform::RectTransform& GetTransform() override;
    /// What depends on the player's data: sticker, capacity, button, stars and arrow.
    void UpdateItem() override;
    void OnMenuCloseStart() override;

    const CVehiclesMenuItemData* VehicleItemData() const { return itemData.get(); }
    /// Null for a vehicle that the player does not own.
    CPlayerDataVehicleDecorator* PlayerVehicleDecorator() const;
    Platform::RectTransform* UpgradeButtonRectTransform() const;
    Platform::RectTransform* VehicleCapacityTransform() const;
    Platform::RectTransform* ButtonRectTransform() const;
    bool IsDropping() const { return dropping.IsRunning(); }
    CVehicleUpgradeArrow* UpgradeArrow() const { return vehicleUpgradeArrow.Get(); }
    float LockAlpha() const;

private:
    void OnClick();
    void SetTop();
    void SetBottom();
    void SetBroken();
    Platform::Routine DropIn(float delay, Platform::Vec2 rest);
    void StopDropping();

    Platform::Ref<Platform::Node> holder;
    Platform::OptionalRef<Platform::Image> vehicleImage;
    Platform::OptionalRef<Platform::Image> vehicleIcon;
    Platform::OptionalRef<Platform::Image> vehicleBackground;
    Platform::OptionalRef<CVehicleBrokenSticker> brokenImage;
    Platform::OptionalRef<Platform::CanvasGroup> lockedCg;
    Platform::OptionalRef<Platform::Text> vehicleName;
    Platform::OptionalRef<Platform::Text> capacity;
    Platform::OptionalRef<CVehicleUpgradeArrow> vehicleUpgradeArrow;
    Platform::OptionalRef<CVehiclesMenuButtonStateController> vehicleButtonStateController;
    Platform::OptionalRef<CVehicleDetailEvolutionStars> evolutionStars;
    /// The background of a boosted vehicle; a shine of the UI's own unless the card's template gives one.
    std::shared_ptr<Platform::Material> boostedMaterial;
    COMPONENT(CVehiclesMenuItem, Platform::Component, holder, vehicleImage, vehicleIcon, vehicleBackground, brokenImage,
              lockedCg, vehicleName, capacity, vehicleUpgradeArrow, vehicleButtonStateController, evolutionStars,
              boostedMaterial)

    CPlayerDataVehiclesManager* playerDataVehiclesManager = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CVehiclesMenu* vehiclesMenu = nullptr;
    /// The records of the vehicle shown, looked up once as it is set.
    std::shared_ptr<CConfigVehicle> clientVehicleCfg;
    const ServerData::CConfigStaticVehicleItem* serverVehicleCfg = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::LayoutElement* layoutElement = nullptr;
    Platform::Button* vehicleDetailButton = nullptr;
    std::shared_ptr<CVehiclesMenuItemData> itemData;
    Platform::Vec2 holderRest{};
    bool subscribed = false;
    Platform::RoutineHandle dropping;
};

}  // namespace Brinmoor

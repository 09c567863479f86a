/// The shop's vehicles tab: the free and the big screw box and the four vehicle boxes in one sideways row, their
/// fade-in as the tab shows, and the pulses with which the go-to requests and the key counters point the player at
/// some of them. Back from a crate opening, the tab shows itself afresh, so that prices, padlocks and badges are new.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "serverdata/config/ids/Currencies.h"

#include <vector>

namespace Platform {
class RectTransform;
class ScrollView;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CShopMenu;
class CShopMenuCrateBase;
class CShopMenuScrewBox;
class CShopMenuScrewBoxBig;
class CShopMenuVehicleBox;
enum class EGameMode : int32_t;

class CShopMenuVehiclesContent final : public CTabContent {
public:
    void Construct(CGameModeManager* gameModeManager) { gameModes = gameModeManager; }
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    void Dispose();

    /// Silver keys: the vehicle and the advanced vehicle box, from the row's start; gold keys: the special-item box.
    void PulseKeyButtons(ServerData::ECurrency keyType);
    void PulseSpecialBox();
    void PulseVehicleBoxes(bool ignoreAdvancedVehicleBox);
    void PulsePremiumVehicleBox();
    void PulseScrewsBoxes(bool freeBoxOnly, bool hcBoxOnly);

    CShopMenuVehicleBox& VehicleBox() const { return *vehicleBox; }
    Platform::RectTransform& TutorialKeysButtonTransform() const;
    CShopMenuScrewBox& ScrewBoxFree() const { return *screwBoxFree; }
    /// In the row's order.
    std::vector<CShopMenuCrateBase*> Boxes() const;

private:
    void OnDestroy() override;
    /// Runs now when the shop is open, else when its opening ends.
    void WhenOpened(std::function<void()> action);
    void ScrollTo(float position);
    void OnGameModeChanged(EGameMode mode);

    Platform::Ref<CShopMenuScrewBox> screwBoxFree;
    Platform::Ref<CShopMenuScrewBoxBig> screwBoxBig;
    Platform::Ref<CShopMenuVehicleBox> vehicleBox;
    Platform::Ref<CShopMenuVehicleBox> advancedVehicleBox;
    Platform::Ref<CShopMenuVehicleBox> specialItemBox;
    Platform::Ref<CShopMenuVehicleBox> premiumVehicleBox;
    Platform::Ref<Platform::ScrollView> scrollRect;
    /// Between the crates, and before the first and after the last.
    float spacing = 16;
    COMPONENT(CShopMenuVehiclesContent, CTabContent, screwBoxFree, screwBoxBig, vehicleBox, advancedVehicleBox,
              specialItemBox, premiumVehicleBox, scrollRect, spacing)

    CGameModeManager* gameModes = nullptr;
    CShopMenu* shop = nullptr;
    EGameMode lastGameMode{};
    OrvelEngine::CListening listening;
    bool disposed = false;
};

}  // namespace Brinmoor

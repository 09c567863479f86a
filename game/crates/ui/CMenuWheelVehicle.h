/// The wheel menu of a vehicle crate: over the base's price and buttons, the vehicle in front of the turntable (its
/// picture, name, rarity and capacity), the region of the crate and a picker for another unlocked region, the glass
/// over a vehicle that the crate gives in quarters with the quarters still missing, the player's gold where the
/// crate's keys are short, and the weekend's bonus on taking vehicles apart.
#pragma once

#include "game/crates/ui/CMenuWheelBase.h"
#include "game/ui/widgets/CDropdownRegion.h"
#include "platform/motion/Animator.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>
#include <string>

namespace Brinmoor {

/// The glass over the vehicle's picture, a quarter of which breaks for each quarter of the vehicle won; its clips
/// break it and call back.
class CMenuWheelVehicleGlass final : public Platform::Component {
public:
    void Init(CCrateOpeningManager& pManager);
    /// The glass as the previous break left it: whole for a crate that gives whole vehicles, gone for one owned.
    void InitData(EVehicleGlassState state, bool isShardSystem);
    /// From `normalizedTime` of the clip that breaks the glass from `state` on (1: as it ends).
    void PlayAnimation(EVehicleGlassState state, float normalizedTime);
    void Release();
    /// The state whose clip was played last, `None` before any.
    const std::string& PlayedState() const { return playedState; }

    // The break clips' calls.
    void anim_DestroyGlass();
    void anim_PlaySound(int sound);

private:
    void OnCreate() override;

    Platform::Ref<Platform::Animator> animator;
    Platform::OptionalRef<Platform::Text> label;
    Platform::Ref<Platform::CanvasGroup> canvasGroupGlass;
    Platform::Ref<Platform::CanvasGroup> canvasGroupShadow;
    COMPONENT(CMenuWheelVehicleGlass, Platform::Component, animator, label, canvasGroupGlass, canvasGroupShadow)

    CCrateOpeningManager* manager = nullptr;
    std::map<EVehicleGlassState, std::string> animations;
    std::string playedState;
};

/// The weekend's bonus on the screws of a vehicle owned already: "+25%".
class CMenuWheelVehicleMiniEvent final : public Platform::Component {
public:
    void Init();
    void SetState(bool state);
    void SetValue(int percent);

private:
    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::Image> icon;
    OrvelEngine::SBundleLink iconLink;
    COMPONENT(CMenuWheelVehicleMiniEvent, Platform::Component, label, icon, iconLink)

    Platform::CanvasGroup* canvasGroup = nullptr;
};

class CMenuWheelVehicle final : public CMenuWheelBase, public ICrateWheelRegion {
public:
    /// Below this width of the screen, in the layout's units, the shard label narrows.
    static constexpr float wideLayoutWidth = 1800;

    int GetMenuId() const override { return int(ECrateOpeningMenuId::VehicleWheel); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void InitData(std::shared_ptr<CGameModeDataCrateOpening> data) override;
    void SetProcessingState(bool state) override;
    void PlayGlassAnimation(EVehicleGlassState state, float time) override { glass->PlayAnimation(state, time); }
    /// The turntable's middle item changed.
    void UpdateVehicle(ServerData::EVehicleId vehicleId);
    /// The dropdown's choice: the turntable changes to that region's list.
    void ChangeWheelRegion(ServerData::ERegion region) override;

    CMenuWheelVehicleGlass& Glass() const { return *glass; }
    const CDropdownMenuRegion& Dropdown() const { return *dropdownMenu; }
    bool HardCurrencyShown() const;

protected:
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void StartCrateOpening() override;
    void OnInfoButtonClick() override;

private:
    void UpdateSize();
    void UpdateRegion();

    Platform::Ref<Platform::Text> regionNumber;
    Platform::Ref<Platform::Image> vehicleIcon;
    Platform::Ref<Platform::Image> rarityBackground;
    Platform::Ref<Platform::Text> vehicleCapacity;
    std::shared_ptr<Platform::Material> boostedMaterial;
    Platform::Ref<CCrateOpeningCurrencyDisplay> hardCurrencyDispay;
    Platform::Ref<Platform::CanvasGroup> hardCurrencyCanvasGroup;
    Platform::OptionalRef<OrvelEngine::CTweener> hardCurrencyTweener;
    Platform::Ref<CDropdownMenuRegion> dropdownMenu;
    Platform::Ref<CMenuWheelVehicleGlass> glass;
    Platform::Ref<Platform::Text> labelShard;
    Platform::Ref<CMenuWheelVehicleMiniEvent> miniEvent;
    COMPONENT(CMenuWheelVehicle, CMenuWheelBase, regionNumber, vehicleIcon, rarityBackground, vehicleCapacity,
              boostedMaterial, hardCurrencyDispay, hardCurrencyCanvasGroup, hardCurrencyTweener, dropdownMenu, glass,
              labelShard, miniEvent)

    /// Whether the gold panel showed before the latest crate.
    bool hardCurrencyState = false;
    bool sized = false;
};

/// Shows the gold panel of a wheel menu exactly when the crate's key price is short; the gold display then follows
/// the hard currency. Shared by the vehicle and special-item wheels.
bool ShowHardCurrencyPanel(const CGameModeDataCrateOpening& data, const CPlayerDataCurrencyManager& currencies,
                           Platform::CanvasGroup& panel, CCrateOpeningCurrencyDisplay& display);

}  // namespace Brinmoor

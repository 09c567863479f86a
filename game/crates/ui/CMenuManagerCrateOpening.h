/// The menus of the crate-opening mode (`ECrateOpeningMenuId`): a wheel menu for each kind of crate, shown while the
/// crate is presented, bought and spun, and a showcase for each kind of reward, shown as it is revealed. The states of
/// the turntable ask for them through `ICrateOpeningMenus`. A menu that is up already is given the new data instead
/// of opening twice. While its menus are shown, the manager takes the back key.
///
/// The showcases open through operations that each showcase registers beside itself (CMenuOpeners.h), for each is
/// given something of its own before it shows.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/IGameScenes.h"
#include "game/crates/scene/ICrateOpeningScreens.h"

namespace Brinmoor {

class CCrateOpeningItemBase;
class CMenuManagerCrateOpening;
class CMenuWheelBase;

/// The currency exchange over the wheel, which stays open beneath it.
struct SOpenCrateCurrencyExchange
    : SMenuOperation<CMenuManagerCrateOpening, void(ServerData::ECurrency, int totalRequiredAmount)> {};

class CMenuManagerCrateOpening final : public CMenuManagerQuenta, public IEscapeHandler, public ICrateOpeningMenus {
public:
    EGameMode GetParentGameMode() const override { return EGameMode::CrateOpening; }
    void Dispose() override;

    template <class TOperation, class... Args>
    typename TOperation::Result Open(Args&&... args) {
        return CallMenuOpener<TOperation>(*this, std::forward<Args>(args)...);
    }

    void OpenWheelVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data) override;
    void OpenWheelScrew(const std::shared_ptr<CGameModeDataCrateOpening>& data) override;
    void OpenWheelSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>& data) override;
    void OpenShowcaseVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data, ServerData::EVehicleId vehicle,
                             ServerData::ERegion overrideRegion) override;
    void OpenShowcaseScrew(const std::shared_ptr<CGameModeDataCrateOpening>& data, ServerData::ERarity rarity,
                           int screwCount) override;
    void OpenShowcaseScrewCompensation(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                       std::span<const ServerData::SCurrency> currencies) override;
    void OpenShowcaseSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                 const CCrateOpeningItemBase& item) override;
    void UpdateWheelVehicle(ServerData::EVehicleId vehicle) override;
    void UpdateWheelScrew(int screwCount, ServerData::ERarity rarity) override;
    void UpdateWheelSpecialItem(const CCrateOpeningItemBase& item) override;
    void SetSpeedUpState(bool state) override;
    void SetVehicleWheelProcessing(bool state) override;
    void PlayVehicleWheelGlass(EVehicleGlassState state, float time) override;
    int OpenMenuCount() override;
    void CloseAllMenus() override { KillAllMenus(); }

    /// A help page over the current menu, which stays open.
    void OpenDescription(EMenuDescriptionId id);
    /// The currency exchange over the wheel, for a price that the player cannot pay.
    void OpenCurrencyExchangeMenu(ServerData::ECurrency currency, int totalRequiredAmount) {
        Open<SOpenCrateCurrencyExchange>(currency, totalRequiredAmount);
    }

    /// Only while one of the mode's menus is open or on its way.
    bool ProcessEscape() override;

    /// Whether the menu is up already, or any menu action still waits: a showcase's opener then sets up the menu at
    /// once instead of queueing an open.
    bool IsMenuUpOrQueued(ECrateOpeningMenuId id) const;

    /// A showcase's open: `setUp` runs at once on a showcase that is up or while a menu action waits; a showcase not
    /// up opens with it and closes the current menu, the wheel, which is shown again with the next crate.
    template <class T, class SetUp>
    void OpenShowcase(ECrateOpeningMenuId id, const SetUp& setUp) {
        if (IsMenuUpOrQueued(id))
            if (T* const shown = GetExistingMenu<T>(int(id))) {
                setUp(shown);
                if (IsMenuActive(int(id)))
                    return;
            }
        OpenMenu<T>(int(id), Platform::Unowned(setUp), nullptr, true);
    }

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override;
    IEscapeHandler* EscapeHandler() override { return this; }

private:
    /// The wheel menu: re-initialised when `reinitWhenUp` and it is up; else, when it is up or an action waits,
    /// left alone; else opened over the current menu.
    void OpenWheel(ECrateOpeningMenuId id, const std::shared_ptr<CGameModeDataCrateOpening>& data, bool reinitWhenUp);

    COMPONENT(CMenuManagerCrateOpening, CMenuManagerQuenta)
};

// The showcases' opens; each showcase registers its own. Each applies its set-up at once to a showcase that is up or
// while a menu action waits, and otherwise opens the showcase over the current menu with it.
struct SOpenShowcaseVehicle
    : SMenuOperation<CMenuManagerCrateOpening, void(const std::shared_ptr<CGameModeDataCrateOpening>&,
                                                    ServerData::EVehicleId, ServerData::ERegion)> {};
struct SOpenShowcaseScrew
    : SMenuOperation<CMenuManagerCrateOpening,
                     void(const std::shared_ptr<CGameModeDataCrateOpening>&, ServerData::ERarity, int)> {};
struct SOpenShowcaseScrewCompensation
    : SMenuOperation<CMenuManagerCrateOpening,
                     void(const std::shared_ptr<CGameModeDataCrateOpening>&, std::span<const ServerData::SCurrency>)> {
};
struct SOpenShowcaseSpecialItem
    : SMenuOperation<CMenuManagerCrateOpening,
                     void(const std::shared_ptr<CGameModeDataCrateOpening>&, const CCrateOpeningItemBase&)> {};

}  // namespace Brinmoor

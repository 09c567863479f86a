/*
 * Runs the menus that belong to no single mode and keeps the list of registered menu managers,
 * this one among them. Menus known by their EGlobalMenuId go through OpenMenu and CloseMenu, while
 * a feature's own menus go through Open, which calls the opener registered for an operation type.
 * OpenAnyMenu filters out repeated requests and leaves the rest to CMenuManagerQuenta. Some
 * operations walk the manager list to reach menus held elsewhere, so a manager has to register
 * before they can affect it.
 */
#include "game/core/ui/CMenuManagerGlobal.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IMenuScreens.h"
#include "platform/scene/ComponentType.h"

#include <utility>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMenuBase;

DEFINE_COMPONENT(CMenuManagerGlobal)

SCENE_OBJECT(Base, CMenuManagerGlobal, IMenuManagerRegistry, ICameraMenus);

void CMenuManagerGlobal::Construct(CPlayerDataCityManager& city) {
    // Only the address is kept, so the city manager has to outlive this object. Until this call,
    // CityManager() answers null.
    cityManager = &city;
}

void CMenuManagerGlobal::Initialize() {
    // The base step registers this manager and attaches its listeners, so both are in place before
    // Init starts preloading menus.
    CMenuManagerQuenta::Initialize();
    Init();
}

void CMenuManagerGlobal::Init() {
    // The flag is set before any work, so a call that arrives while Init is still running returns
    // as well.
    if (std::exchange(started, true))
        return;
    CMenuManagerQuenta::Init();
    layoutController = Owner().Get<IModeLayoutController>();
    if (layoutController)
        layoutController->Init();
    // The level-up locker, which also picks the level's menu, is an object of the HUD that takes this manager itself.
}

void CMenuManagerGlobal::Dispose() {
    CMenuManagerQuenta::Dispose();
    if (layoutController)
        layoutController->Dispose();
    // EscapeHandler() names this object as the handler whenever one of its menus opens, so the
    // controller has to let go of it here.
    if (EscapeController())
        EscapeController()->RemoveHandler(*this);
}

void CMenuManagerGlobal::RegisterMenuManager(CMenuManagerQuenta& manager) {
    menuManagers.emplace_back(manager);
}

void CMenuManagerGlobal::UnregisterMenuManager(CMenuManagerQuenta& manager) {
    // Drops each entry of this manager and, in the same pass, references whose manager is gone.
    // With A, a dead entry and B in the list, unregistering A leaves only B.
    std::erase_if(menuManagers, [&](const Ref<CMenuManagerQuenta>& registered) {
        return !registered || registered.Get() == &manager;
    });
}

bool CMenuManagerGlobal::ProcessEscape() {
    if (!IsActive())
        return false;
    if (TryEscapeCurrentMenu())
        return true;
    // While the help overlay is open the key is used up, even when the overlay cannot close yet.
    return IsMenuActive(int(EGlobalMenuId::Descriptions));
}

void CMenuManagerGlobal::OpenAnyMenu(int id, Callback<CMenuBase&> onSuccess, Action onFail, bool closeCurrent,
                                     std::optional<int> strategy) {
    const CMenuBase* const menu = GetMenu<CMenuBase>(id);
    // Any queued action with this id counts, a close as well as an open. If menu 7 is inactive and
    // its first request is still queued, a second one stops here and runs neither callback. An
    // active menu's request goes on even with an action queued.
    const bool queued = std::ranges::any_of(QueuedActions, [id](const auto& action) { return action->MenuId() == id; });
    if ((!menu || !menu->IsActive()) && queued)
        return;
    CMenuManagerQuenta::OpenAnyMenu(id, std::move(onSuccess), std::move(onFail), closeCurrent, strategy);
}

void CMenuManagerGlobal::OpenSettingsMenu() {
    if (!IsMenuActive(int(EGlobalMenuId::Settings)))
        OpenMenu(int(EGlobalMenuId::Settings));
}

void CMenuManagerGlobal::OpenComingSoon() {
    OpenMenu(int(EGlobalMenuId::ComingSoon), nullptr, nullptr, true);
}

void CMenuManagerGlobal::OpenContinentsMenu() {
    OpenMenu(int(EGlobalMenuId::Continents), nullptr, nullptr, true);
}

void CMenuManagerGlobal::OpenFollowVehicle(ServerData::EVehicleId vehicle) {
    // An active menu just receives the new vehicle, so nothing closes or reopens. A null menu, or
    // one without the interface, makes the cast null and takes the full path below.
    if (auto* menu = dynamic_cast<IFollowVehicleMenu*>(GetExistingMenu<CMenuBase>(int(EGlobalMenuId::FollowVehicle)));
        menu && IsMenuActive(int(EGlobalMenuId::FollowVehicle))) {
        menu->UpdateData(vehicle);
        return;
    }
    // This manager is in its own list, so the loop skips it and its menus close last, right before
    // the new request.
    for (const Ref<CMenuManagerQuenta>& manager : menuManagers)
        if (manager && manager.Get() != this)
            manager->CloseAllMenus();
    CloseAllMenus();
    // The vehicle is captured by value and `this` is not captured, so the callback holds all it
    // needs however late the menu opens.
    OpenMenu(int(EGlobalMenuId::FollowVehicle), Unowned([vehicle](CMenuBase* menu) {
                 if (auto* follow = dynamic_cast<IFollowVehicleMenu*>(menu))
                     follow->UpdateData(vehicle);
             }));
}

const IFollowVehicleMenu* CMenuManagerGlobal::GetActiveFollowVehicleMenu() const {
    const int id = int(EGlobalMenuId::FollowVehicle);
    return IsMenuActive(id) ? dynamic_cast<const IFollowVehicleMenu*>(GetExistingMenu<CMenuBase>(id)) : nullptr;
}

ServerData::EVehicleId CMenuManagerGlobal::FollowVehicleMenuShows() const {
    const IFollowVehicleMenu* const menu = GetActiveFollowVehicleMenu();
    return menu ? menu->VehicleId() : ServerData::EVehicleId::None;
}

void CMenuManagerGlobal::CloseFollowVehicleMenu() {
    if (IsMenuActive(int(EGlobalMenuId::FollowVehicle)))
        CloseMenu(int(EGlobalMenuId::FollowVehicle));
}

void CMenuManagerGlobal::HideAllButtons(bool state) {
    if (layoutController)
        layoutController->HideAll(state);
}

void CMenuManagerGlobal::OpenMaterialMenu() {
    // The cast does the filtering: it gives null for other kinds of manager and for a null
    // pointer, so neither needs its own test.
    for (const Ref<CMenuManagerQuenta>& manager : menuManagers)
        if (auto* const world = dynamic_cast<CMenuManagerWorld*>(manager.Get()))
            world->OpenMaterialMenu();
}

void CMenuManagerGlobal::OpenDispatchersMenu() {
    // From here down the operations hold no menu logic. Each passes its arguments to the opener of
    // its operation type, so behaviour changes belong in that opener.
    Open<SOpenDispatchersMenu>();
}

void CMenuManagerGlobal::OpenCurrencyExchangeMenu(ServerData::ECurrency currency, int totalRequiredAmount,
                                                  bool closeCurrent) {
    Open<SOpenCurrencyExchangeMenu>(currency, totalRequiredAmount, closeCurrent);
}

void CMenuManagerGlobal::OpenDescriptionMenu(EMenuDescriptionId id, bool closeCurrentMenu) {
    Open<SOpenDescriptionMenu>(id, closeCurrentMenu);
}

void CMenuManagerGlobal::TryOpenHardCurrencyConfirmMenu(Action onConfirm, std::function<int32_t()> getPrice,
                                                        std::function<bool()> isSpeedupAvailable,
                                                        std::string_view localizationKey) {
    // The callbacks are moved on, but the key is only a view: its characters stay the caller's and
    // must live as long as the view is read.
    Open<STryOpenHardCurrencyConfirmMenu>(std::move(onConfirm), std::move(getPrice), std::move(isSpeedupAvailable),
                                          localizationKey);
}

void CMenuManagerGlobal::OpenNeedMoreResources(ServerData::EMaterialId material, int missingAmount,
                                               Action onMoveToOtherScene) {
    Open<SOpenNeedMoreResources>(material, missingAmount, std::move(onMoveToOtherScene));
}

void CMenuManagerGlobal::OpenContractsMenu(ServerData::EContractType contractTypeTab, bool moveToTheStartOfContracts) {
    Open<SOpenContractsMenu>(contractTypeTab, moveToTheStartOfContracts);
}

void CMenuManagerGlobal::OpenContractDiscardMenu(const std::string& contractId,
                                                 CPlayerDataContractsManager& contractsManager) {
    Open<SOpenContractDiscardMenu>(contractId, contractsManager);
}

void CMenuManagerGlobal::OpenHyperloopSkipMenu(Platform::Action onConfirm) {
    Open<SOpenHyperloopSkipMenu>(std::move(onConfirm));
}

void CMenuManagerGlobal::OpenStoryProgression(bool pulseFirstItem) {
    Open<SOpenStoryProgression>(pulseFirstItem);
}

void CMenuManagerGlobal::OpenShop(EShopMenuTab tab) {
    Open<SOpenShop>(tab);
}

bool CMenuManagerGlobal::OpenContainerMenu(CWasteContainerObject& container) {
    return Open<SOpenContainerMenu>(container);
}

}  // namespace Brinmoor

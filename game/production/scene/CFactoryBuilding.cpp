/*
 * Shows a factory's building in the city, with its machines running while a material is in
 * process, and answers clicks on it. Init ties the building to its factory's decorator and to the
 * game mode, and events from both lead to the animation controller, which reads the decorator
 * afresh and starts or stops clips and particles together. The machines run only in city mode. A
 * construction site has no decorator, so its machines stay still and a click tells the unlock
 * level instead of opening the factory's menu.
 */
#include "game/production/scene/CFactoryBuilding.h"

#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/scene/CIndustrialZoneController.h"
#include "game/ui/effects/CPulseController.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CFactoryBuildingAnimationController)
DEFINE_COMPONENT(CFactoryBuildingController)

// The machines

void CFactoryBuildingAnimationController::Init(CPlayerDataFactoryDecorator& decorator) {
    factoryDecorator = &decorator;
    // Stopping returns early while the machines are not marked as active, so an idle factory would
    // never get its rest pose from the update that follows. It is set here first.
    ResetAnimations();
    UpdateAnimationsAndParticles();
}

void CFactoryBuildingAnimationController::UpdateAnimationsAndParticles() {
    // Without a decorator, as on a construction site, the factory counts as idle.
    if (factoryDecorator && factoryDecorator->IsMaterialInProcess())
        StartFactoryAnimationAndParticles();
    else
        StopFactoryAnimationAndParticles();
}

void CFactoryBuildingAnimationController::StartFactoryAnimationAndParticles() {
    // Updates arrive on every factory change in the city, also when production simply goes on.
    // Without this guard each of them would call Play again on clips and particles that are
    // already running.
    if (isActive)
        return;
    isActive = true;
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (system)
            system->Play();
    for (const Ref<ClipPlayer>& player : animations)
        if (player) {
            player->SetEnabled(true);
            player->Play();
        }
}

void CFactoryBuildingAnimationController::StopFactoryAnimationAndParticles() {
    if (!isActive)
        return;
    isActive = false;
    // Asks only for the emission to end, while the clips below go back to their first frame at
    // once.
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (system)
            system->Stop(StopBehavior::StopEmitting);
    ResetAnimations();
}

void CFactoryBuildingAnimationController::ResetAnimations() {
    for (const Ref<ClipPlayer>& player : animations) {
        // A player without clips has no pose to return to, and empty slots in the list are
        // allowed.
        if (!player || player->clips.empty())
            continue;
        // Every clip at its first frame, the first clip last, so that the machine rests where its first clip begins.
        for (auto clip = player->clips.rbegin(); clip != player->clips.rend(); ++clip)
            if (*clip)
                player->Sample((*clip)->name, 0);
        player->Stop();
    }
}

// The building

void CFactoryBuildingController::InternalFieldsInit(ServerData::EFactoryBuildingId factory, bool constructionSite) {
    factoryBuildingId = factory;
    isConstructionSite = constructionSite;
}

void CFactoryBuildingController::Init(CIndustrialZoneController& zone, ServerData::EFactoryBuildingId factory,
                                      bool constructionSite) {
    industrialZoneController = &zone;
    InternalFieldsInit(factory, constructionSite);
    // Inactive children are searched too, so the batch parts are found and initialised even while
    // they are switched off.
    if (CCityBuildingBatchBase* const parts = Owner().GetInChildren<CCityBuildingBatchBase>(Search::IncludeInactive)) {
        batchBase = *parts;
        parts->Init();
    }
    // A construction site or a building without a factory skips this block and follows only the
    // game mode. Its animation controller gets no decorator, so a change to the city leaves the
    // machines at rest.
    if (!isConstructionSite && factory != ServerData::EFactoryBuildingId::None) {
        factoryDecorator = &zone.PlayerDataFactoriesManager().GetFactory(factory);
        // This may start the machines at once if a material is in process, which is why the mode
        // is checked only afterwards.
        if (animationController)
            animationController->Init(*factoryDecorator);
        factoryDecorator->OnFactoryChanged.AddListener(this, &CFactoryBuildingController::OnFactoryChanged);
        // The zone may be placed while another mode is shown; the machines run only in the city.
        if (zone.GameModeManager().ActiveGameMode() != EGameMode::City)
            DisableFactoryAnimations();
    }
    // The flag keeps a repeated Init from adding a second game mode listener, and it tells
    // OnDestroy whether there is one to remove.
    if (!isListeningToGameModeChange) {
        isListeningToGameModeChange = true;
        zone.GameModeManager().GameModeChanged().AddListener(this, &CFactoryBuildingController::OnGameModeChange);
    }
}

void CFactoryBuildingController::OnPointerClick() {
    // A click before Init, or on a building that stands for no factory, does nothing.
    if (!industrialZoneController || factoryBuildingId == ServerData::EFactoryBuildingId::None)
        return;
    if (!isConstructionSite) {
        // The sound and the menu are independent: without a game instance the menu still opens,
        // only silently.
        if (!CBaseGame::IsNull())
            CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::ButtonDefault);
        if (CMenuManagerCity* const menus = industrialZoneController->MenuManagerCity())
            menus->Open<SOpenFactoryMenu>(factoryBuildingId, false, false);
        return;
    }
    const ServerData::CConfigStaticFactoryItem* const factory =
        ServerData::CConfigStatic::Factories().GetFactory(factoryBuildingId);
    // A factory that the configuration does not know has no unlock level to tell, so neither the
    // tooltip nor the pulse appears.
    if (!factory)
        return;
    // The text takes its arguments by position: the factory's name first, then the unlock level. A
    // missing translation leaves the name empty and still shows the level.
    const FormatArgument arguments[] = {
        CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::FactoryName, factoryBuildingId)
            .value_or(std::string()),
        factory->UnlockLevel};
    CUiSimpleTooltip::ShowMain("Factory.UnlocksAt", arguments);
    if (CPulseController* const pulse = industrialZoneController->PulseController())
        pulse->Pulse(EPulseTarget::Level);
}

void CFactoryBuildingController::OnFactoryChanged([[maybe_unused]] CPlayerDataFactoryDecorator& decorator,
                                                  [[maybe_unused]] const CFactoryDataPrototype& before) {
    // A change outside the city can be passed over without loss, because the return to the city
    // reads the factory's state again in OnGameModeChange.
    if (industrialZoneController && industrialZoneController->GameModeManager().ActiveGameMode() == EGameMode::City)
        UpdateFactoryAnimations();
}

void CFactoryBuildingController::OnGameModeChange(EGameMode mode) {
    if (mode == EGameMode::City)
        UpdateFactoryAnimations();
    else
        DisableFactoryAnimations();
}

void CFactoryBuildingController::UpdateFactoryAnimations() {
    if (animationController)
        animationController->UpdateAnimationsAndParticles();
}

void CFactoryBuildingController::DisableFactoryAnimations() {
    // Stopping also clears the active mark, so the next update in the city can start the machines
    // again if production still runs.
    if (animationController)
        animationController->StopFactoryAnimationAndParticles();
}

void CFactoryBuildingController::OnDestroy() {
    // Both events call back into this object, so it has to leave them before it is gone; otherwise
    // the next mode or factory change would reach a destroyed building. The tests cover a building
    // that was never initialised or has no decorator.
    if (industrialZoneController && isListeningToGameModeChange)
        industrialZoneController->GameModeManager().GameModeChanged().RemoveListenersOf(*this);
    if (factoryDecorator)
        factoryDecorator->OnFactoryChanged.RemoveListenersOf(*this);
}

}  // namespace Brinmoor

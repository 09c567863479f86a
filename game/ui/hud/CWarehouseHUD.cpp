/*
 * Shows how full the warehouse is, counts that number towards the real total, and flies pictures
 * of materials into and out of the warehouse icon. A material change enters at
 * UpdateWarehouseValue, which may start a flight with DOParticleEmit and a count with
 * CountToTotal; the first picture to land releases the count. currentWarehouseValue is the number
 * on screen and may lag behind the total held by materials. A side panel shows the amount of one
 * material and counts along when that material changes. Init hooks up the listeners and Dispose
 * takes them off.
 */
#include "game/ui/hud/CWarehouseHUD.h"

#include "engine/core/CExtension.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/HudParticleSource.h"
#include "game/ui/tutorial/CTutorialStateBasedItem.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CWarehouseHUD)

namespace {

/// The colour of what is short, as RGBA digits; the theme's alert where the presentation tables are not loaded.
std::string InsufficientColourCode() {
    if (CResources* const resources = CResources::Instance(); resources && resources->ConfigColors())
        return resources->ConfigColors()->InsufficientAmount().Code();
    // Written without the leading #, which SetMainValue puts into the colour tag itself.
    return "D2493FFF";
}

}  // namespace

// The button and materials are needed; league, city, currencies, profile and progress are
// optional, and each is hooked up only if present. The first total is written at once, without a
// count.
void CWarehouseHUD::Init() {
    materialAmount.Init();
    warehouseTutorialStateBasedItem = Owner().Get<CTutorialStateBasedItemBase>();
    warehouseButton->Clicked.Add(this, &CWarehouseHUD::OpenWarehouse);
    materials->OnWarehouseUpgrade.AddListener(this, &CWarehouseHUD::OnWarehouseUpgrade);
    materials->OnMaterialChanged.AddListener(this, &CWarehouseHUD::UpdateWarehouseValue);
    if (league)
        league->OnLeagueChanged.AddListener(this, &CWarehouseHUD::OnWarehouseUpgrade);
    if (city)
        city->OnPopulationChange.AddListener(this, [this](int) { RefreshUpgradeMarker(); });
    if (currencies)
        currencies->OnChangeSpecificOf(ServerData::ECurrency::SoftCurrency)
            .AddListener(this, [this](int, CParticleSource) { RefreshUpgradeMarker(); });
    if (profile)
        profile->OnWarehouseUpgradeSeen.AddListener(this, &CWarehouseHUD::RefreshUpgradeMarker);
    if (progress)
        progress->OnTutorialStateCityBuildingUpgradeChanged.AddListener(
            this, [this](ServerData::ETutorialStateCityBuilding) { RefreshUpgradeMarker(); });
    SetMainValue(materials->GetTotalMaterialsAmount());
    RefreshUpgradeMarker();
    // The panel of a material is empty until a dispatch menu fills it: it starts hidden at once, as its hide would
    // leave it, so that no blank panel lies over the count while the first second of the game shrinks it away.
    isSpecificMaterialShown = false;
    // Zero width and full height, the state from which ShowSpecificMaterial widens the panel.
    holder->SetLocalScale(Vec3(0, 1, 1));
    SetEnableCanvas(*holderCg, false);
    SetEnableCanvas(*materialImageCg, false);
}

void CWarehouseHUD::Dispose() {
    // The exchange makes a second call return at once. Without materials Init cannot have hooked
    // anything up, so there is nothing to take off.
    if (std::exchange(disposed, true) || !materials)
        return;
    if (warehouseButton)
        warehouseButton->Clicked.RemoveAllOf(*this);
    materials->OnWarehouseUpgrade.RemoveListenersOf(*this);
    materials->OnMaterialChanged.RemoveListenersOf(*this);
    if (currencies)
        currencies->OnChangeSpecificOf(ServerData::ECurrency::SoftCurrency).RemoveListenersOf(*this);
    if (profile)
        profile->OnWarehouseUpgradeSeen.RemoveListenersOf(*this);
    if (progress)
        progress->OnTutorialStateCityBuildingUpgradeChanged.RemoveListenersOf(*this);
    if (league)
        league->OnLeagueChanged.RemoveListenersOf(*this);
    if (city)
        city->OnPopulationChange.RemoveListenersOf(*this);
}

void CWarehouseHUD::OpenWarehouse() {
    if (mainMenu)
        mainMenu->MenuManagerGlobal().Open<SOpenWarehouseMenu>(false);
}

// The capacity is read anew on each call, so writing the same value again is enough after an
// upgrade. 199 of 200 is plain; 200 of 200 is coloured, as the test is strict.
void CWarehouseHUD::SetMainValue(int value) {
    currentWarehouseValue = value;
    const int capacity = materials->WarehouseMaxCapacity();
    const std::string shown = CValueFormatter::FormatInt(value);
    const std::string total = CValueFormatter::FormatInt(capacity);
    // A full warehouse shows its amount in the colour of what is short.
    const std::string text = value < capacity
                                 ? shown + "/" + total
                                 : fmt::format("<color=#{}>{}</color>/{}", InsufficientColourCode(), shown, total);
    // A running count calls this every frame, so text that has not changed is not set again.
    if (currentSlashTotalCapacity->GetText() != text)
        currentSlashTotalCapacity->SetText(text);
}

void CWarehouseHUD::OnWarehouseUpgrade() {
    SetMainValue(currentWarehouseValue);
    RefreshUpgradeMarker();
}

// No marker before the building tutorial is done, nor at the highest level: at level 5 the profile
// table is asked for level 6, and no entry means 0. Otherwise it is due until seen today, and
// after that only while the upgrade can be made: seen and not possible gives 0, seen and possible
// gives 1.
int CWarehouseHUD::UpgradeMarkerValue() const {
    if (!profile || !progress ||
        progress->TutorialStateCityBuilding() != ServerData::ETutorialStateCityBuilding::Done ||
        !ServerData::CConfigStatic::Profile().GetWarehouseLevelInfo(profile->WarehouseLevel() + 1))
        return 0;
    return !profile->WarehouseUpgradeSeenToday() || profile->WarehouseCanUpgrade() ? 1 : 0;
}

void CWarehouseHUD::RefreshUpgradeMarker() {
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this] { return UpgradeMarkerValue(); }, upgradeMarker,
                                            upgradeMarkerHolder ? *upgradeMarkerHolder : Owner(),
                                            EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark);
}

void CWarehouseHUD::UpdateWarehouseValue(const CPlayerDataMaterialsManager::CMaterialChangeData& data) {
    if (data.Amount == 0) {
        SetMainValue(currentWarehouseValue);
        return;
    }
    auto* const source = SourceRect(data.ParticleSourceOrTarget);
    // Only gains fly in here, and only with a source to start from and the HUD not hidden. In the
    // other cases the number changes without a show.
    const bool flies = source && data.Amount > 0 && !isHidden && mainMenu;
    if (flies) {
        const int count = CParticleAmounts::Convert(data.Amount, EParticleModule::Materials);
        if (audio)
            for (int particle = 0; particle < count; ++particle)
                audio->PlayClip(EAudioSound::MaterialPopUp);
        mainMenu->ParticlesManager().ShowPopNumber("+" + CValueFormatter::FormatInt(data.Amount), *source);
        Start(DOParticleEmit(count, Ref<RectTransform>(source), ModuleOf(data.Id), data.Id));
    }
    // One count runs at a time. It reads the total afresh on every frame, so a change that arrives
    // meanwhile is taken up by the running count.
    if (!counting.IsRunning() && currentWarehouseValue != materials->GetTotalMaterialsAmount() && Owner().IsActive())
        counting = Start(CountToTotal(data.Id, flies));
}

Routine CWarehouseHUD::DOParticleEmit(int count, Ref<RectTransform> source, EParticleModule type,
                                      ServerData::EMaterialId material) {
    // At most one flight starts in a frame; every one that is asked for starts.
    while (particlesInThisFrame)
        co_await NextFrame{};
    // The flag is held until the next frame, so flights asked for together start one after
    // another. A flight whose module or source is missing still takes its turn.
    particlesInThisFrame = true;
    CParticlesManager& particles = mainMenu->ParticlesManager();
    if (OrvelEngine::CUiSheetParticleModule* const module = particles[type]; module && source) {
        // Only the first flight of a count resets the arrival flag. A later one that did so could
        // hold back a count that has already been released; CountToTotal clears the pointer for
        // the next round.
        if (!firstActiveParticleModuleEmittingToWarehouse) {
            firstActiveParticleModuleEmittingToWarehouse = module;
            firstParticleArrived = false;
        }
        Dress(*module, material);
        module->Emit(
            count, 0, source->Owner().Position(), warehouseIcon,
            [this](OrvelEngine::SParticleModuleData) { PulseOnParticle(); },
            [this, type, module](Guid) {
                if (auto* const pooled = dynamic_cast<CUiSheetParticleModulePooled*>(module))
                    mainMenu->ParticlesManager().ReturnModule(type, *pooled);
            });
    }
    co_await NextFrame{};
    particlesInThisFrame = false;
}

EParticleModule CWarehouseHUD::ModuleOf(ServerData::EMaterialId material) {
    return ServerData::CConfigStatic::Materials().IsMaterialSpecialItemType(material) ? EParticleModule::SpecialItems
                                                                                      : EParticleModule::Materials;
}

void CWarehouseHUD::Dress(OrvelEngine::CUiSheetParticleModule& module, ServerData::EMaterialId material) {
    CParticlesManager::DressForMaterial(module, material);
}

// When the tutorial, the target or the module stops the flight, neither callback is called, so a
// caller cannot take onComplete for granted.
void CWarehouseHUD::EmitParticlesFromWarehouse(const CMaterialChangeData& data,
                                               std::function<void(OrvelEngine::SParticleModuleData)> onEmitCompleted,
                                               Action onComplete, float emitDuration) {
    // Until the tutorial has shown the warehouse, materials leave it without a show.
    if (progress && warehouseTutorialStateBasedItem &&
        progress->TutorialState() < warehouseTutorialStateBasedItem->UnlockState())
        return;
    auto* const target = SourceRect(data.ParticleSourceOrTarget);
    const EParticleModule type = ModuleOf(data.Id);
    OrvelEngine::CUiSheetParticleModule* const module =
        mainMenu && target ? mainMenu->ParticlesManager()[type] : nullptr;
    if (!module)
        return;
    // Listed before Emit, so that the completion callback finds the module there to remove.
    activeModulesEmittingFromWarehouse.push_back(module);
    Dress(*module, data.Id);
    module->Emit(
        CParticleAmounts::Convert(std::abs(data.Amount), EParticleModule::Materials), emitDuration,
        warehouseIcon->Position(), Ref<Node>(target->Owner()),
        [module, onEmitCompleted = std::move(onEmitCompleted)](OrvelEngine::SParticleModuleData particle) {
            // A forced blend-out silences the callback for single pictures, but onComplete still
            // runs at the end of the flight.
            if (onEmitCompleted && !module->BlendOutForced())
                onEmitCompleted(particle);
        },
        [this, module, type, onComplete = std::move(onComplete)](Guid) {
            if (onComplete)
                onComplete();
            EndOutgoing(mainMenu->ParticlesManager(), *module, type);
        });
}

// Differs from the flight above in taking its module from the factory's particles manager,
// whatever the material, and in not asking the tutorial. The module has to go back to that same
// manager.
void CWarehouseHUD::EmitParticlesFromWarehouseToFactory(const CMaterialChangeData& data, float emitDuration,
                                                        float moveSpeedMod) {
    auto* const target = SourceRect(data.ParticleSourceOrTarget);
    OrvelEngine::CUiSheetParticleModule* const module =
        mainMenu && target ? mainMenu->FactoryParticlesManager()[EParticleModule::Materials] : nullptr;
    if (!module)
        return;
    activeModulesEmittingFromWarehouse.push_back(module);
    Dress(*module, data.Id);
    module->SetMoveSpeedMod(moveSpeedMod);
    module->Emit(CParticleAmounts::Convert(std::abs(data.Amount), EParticleModule::Materials), emitDuration,
                 warehouseIcon->Position(), Ref<Node>(target->Owner()), {}, [this, module](Guid) {
                     EndOutgoing(mainMenu->FactoryParticlesManager(), *module, EParticleModule::Materials);
                 });
}

// The module leaves the list before it returns to the pool; otherwise a later blend-out could hit
// it while it serves another flight.
void CWarehouseHUD::EndOutgoing(CParticlesManager& particles, OrvelEngine::CUiSheetParticleModule& module,
                                EParticleModule type) {
    std::erase(activeModulesEmittingFromWarehouse, &module);
    if (auto* const pooled = dynamic_cast<CUiSheetParticleModulePooled*>(&module))
        particles.ReturnModule(type, *pooled);
}

void CWarehouseHUD::BlendOutEmittingParticlesFromWarehouse() {
    // The loop runs over a copy, because a module that finishes during the call would remove
    // itself from the list through EndOutgoing.
    for (OrvelEngine::CUiSheetParticleModule* const module : std::vector(activeModulesEmittingFromWarehouse))
        module->SetForcedBlendOut(0.05f);
}

// Each landing plays the sound, but a pulse starts only when none is active, so landings within
// its 0.2 seconds share one. The scale is put back to exactly 1 at the end.
void CWarehouseHUD::PulseOnParticle() {
    firstParticleArrived = true;
    if (audio)
        audio->PlayClip(EAudioSound::Warehouse);
    if (!pulseTween.IsActive())
        pulseTween = Tweens::PunchScale(Owner(), Vec3(0.2f, 0.2f, 0), 0.2f).OnComplete(Action(this, [this] {
            Owner().SetLocalScale(Vec3(1));
        }));
}

// While hidden, the currencies sidebar shows the materials instead, and UpdateWarehouseValue
// starts no flights.
void CWarehouseHUD::OnHidden() {
    isHidden = true;
    if (mainMenu)
        mainMenu->CurrenciesSidebar().EnableCurrency(ESidebarCurrencyType::Materials);
}

void CWarehouseHUD::OnUnhidden() {
    isHidden = false;
    if (mainMenu)
        mainMenu->CurrenciesSidebar().DisableCurrency(ESidebarCurrencyType::Materials);
}

Routine CWarehouseHUD::CountToTotal(ServerData::EMaterialId changed, bool waitForParticles) {
    // Counting up starts when the first picture lands, or, for a flight that never came (no module for it), once a
    // whole count's time has passed, so that the counter is not held for good.
    const double giveUp = Time::Now() + static_cast<double>(updateDuration);
    if (waitForParticles && currentWarehouseValue < materials->GetTotalMaterialsAmount())
        while (!firstParticleArrived && Time::Now() <= giveUp)
            co_await NextFrame{};
    const int distance = std::abs(materials->GetTotalMaterialsAmount() - currentWarehouseValue);
    const bool upwards = currentWarehouseValue < materials->GetTotalMaterialsAmount();
    // The time grows with the distance up to the cap. With a cap of 100, a distance of 25 takes a
    // quarter of updateDuration, and 100 or 400 take all of it.
    const double target = Time::Now() + static_cast<double>(std::min(updateDurationUpperCap, distance)) /
                                            static_cast<double>(updateDurationUpperCap) *
                                            static_cast<double>(updateDuration);
    targetAnimationTime = std::max(targetAnimationTime, target);
    const bool countsAlong = isSpecificMaterialShown && changed == materialShownInAddition;
    // The direction is fixed at the start but the total is read again, so the loop also ends when
    // a step overshoots or the total moves to the other side.
    const auto onNearSide = [&] {
        const int total = materials->GetTotalMaterialsAmount();
        return upwards ? currentWarehouseValue < total : currentWarehouseValue > total;
    };
    while (onNearSide() && Time::Now() <= targetAnimationTime) {
        const auto step =
            static_cast<int>(increasePartialStep.Eased(materials->GetTotalMaterialsAmount() - currentWarehouseValue,
                                                       Time::Delta(), targetAnimationTime - Time::Now()));
        if (countsAlong) {
            currentMaterialValue += step;
            materialAmount.SetValue(currentMaterialValue);
        }
        SetMainValue(currentWarehouseValue + step);
        co_await NextFrame{};
    }
    // The steps follow the warehouse total, not this material's amount, so the panel is set to the
    // true amount at the end.
    if (countsAlong)
        UpdateAdditionalValue();
    increasePartialStep.Reset();
    // Whether the loop ended by time or by reaching its goal, the exact total is written last.
    SetMainValue(materials->GetTotalMaterialsAmount());
    firstActiveParticleModuleEmittingToWarehouse = nullptr;
}

void CWarehouseHUD::UpdateShownMaterial(ServerData::EMaterialId material, bool goingForMaterial) {
    // Set before UpdateAdditionalValue, which picks the colour by it.
    isGoingForMaterial = goingForMaterial;
    if (material != materialShownInAddition) {
        materialShownInAddition = material;
        const CResources* const resources = CResources::Instance();
        const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
        materialImage->SetSprite(config ? CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M) : nullptr);
    }
    UpdateAdditionalValue();
}

// An amount of 0 is shown in the alert colour, unless the player is going for the material; then 0
// is white like any other amount. Without the colour table the last colour stays.
void CWarehouseHUD::UpdateAdditionalValue() {
    currentMaterialValue = materials->GetMaterial(materialShownInAddition).Amount.LocalValue;
    materialAmount.SetValue(currentMaterialValue);
    const bool enough = isGoingForMaterial || currentMaterialValue > 0;
    if (enough)
        materialAmount.SetColor(Color(1, 1, 1, 1));
    else if (CResources* const resources = CResources::Instance(); resources && resources->ConfigColors())
        materialAmount.SetColor(resources->ConfigColors()->InsufficientAmount().Color());
}

// A panel already open only changes its contents. Otherwise the hide is killed first, or it would
// go on shrinking the panel and switch its groups off at the end. Widening starts from the current
// width, so an interrupted hide turns round without a jump.
void CWarehouseHUD::ShowSpecificMaterial(ServerData::EMaterialId material, bool goingForMaterial) {
    UpdateShownMaterial(material, goingForMaterial);
    if (isSpecificMaterialShown)
        return;
    hideSpecificMaterialSequence.Kill();
    isSpecificMaterialShown = true;
    SetEnableCanvas(*holderCg, true);
    showSpecificMaterialSequence =
        Sequence(*holder)
            .Append(Tweens::To(
                *holder, [this] { return holder->LocalScale().x; },
                [this](float x) { holder->SetLocalScale(Vec3(x, 1, 1)); }, 1.0f, TweenDuration))
            .Append(Tweens::FadeTo(*materialImageCg, 1, TweenDuration));
}

// Runs the show backwards: the picture fades, then the panel narrows. The groups are switched off
// in the last callback, since doing it earlier would cut the animation short.
void CWarehouseHUD::HideShownMaterial() {
    if (!isSpecificMaterialShown)
        return;
    isSpecificMaterialShown = false;
    showSpecificMaterialSequence.Kill();
    hideSpecificMaterialSequence =
        Sequence(*holder)
            .Append(Tweens::FadeTo(*materialImageCg, 0, TweenDuration))
            .Append(Tweens::To(
                *holder, [this] { return holder->LocalScale().x; },
                [this](float x) { holder->SetLocalScale(Vec3(x, 1, 1)); }, 0.0f, TweenDuration))
            .AppendCallback(Action(this, [this] {
                SetEnableCanvas(*holderCg, false);
                SetEnableCanvas(*materialImageCg, false);
            }));
}

}  // namespace Brinmoor

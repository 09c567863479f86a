/*
 * Lifts a HUD icon out of its layout while pictures fly into it, then puts it back. Run picks the
 * particle module for the icon's type and starts DOParticles, which emits the pictures through the
 * icon's value visual and then either joins the flight of that module already under way or opens a
 * new one. Arrivals come back through OnParticleArrived and advance the flight's counters, on
 * which the waiting routine polls frame by frame. Flights of different modules share one icon
 * through its lockers count, so it drops back when the last of them ends. Construct must come
 * before Init, which hooks up the events.
 */
#include "game/ui/popups/CPopUpIcons.h"

#include "engine/core/CExtension.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/HudParticleSource.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ECurrency;

DEFINE_COMPONENT(CPopUpIconValueVisualBase)
DEFINE_COMPONENT(CPopUpIconValueVisualScrew)
DEFINE_COMPONENT(CPopUpIconValueVisualBuilding)
DEFINE_COMPONENT(CPopUpIconsManager)
DEFINE_COMPONENT(CPopUpIconValueVisualDispatcher)

namespace {

/// The number of pictures of a run: one building or dispatcher, the converted amount of screws.
std::optional<int> PicturesOf(EPopUpIconType type, const CPopUpIconData& data) {
    // A flight ends when as many pictures have arrived as were counted here, so the screws' case
    // repeats the conversion with which the base visual emits, and a building counts 1 because its
    // visual emits 1. An empty result means a type without a flight, while 0 means nothing to fly.
    switch (type) {
    case EPopUpIconType::Dispatchers:
    case EPopUpIconType::Buildings: return 1;
    case EPopUpIconType::Screws: return CParticleAmounts::Convert(data.Amount, data.ParticleModule);
    default: return std::nullopt;
    }
}

}  // namespace

// The visuals.

void CPopUpIconValueVisualBase::EmitParticles(const CPopUpIconData& data) {
    CParticlesManager& particles = mainMenu->ParticlesManager();
    OrvelEngine::CUiSheetParticleModule* const module = particles[data.ParticleModule];
    // Run has tested the source already, but the emission may have waited some frames since then.
    if (!module || !data.Source)
        return;
    particles.ShowPopNumber("+" + CValueFormatter::FormatInt(data.Amount), *data.Source);
    module->Emit(CParticleAmounts::Convert(data.Amount, data.ParticleModule), 0, data.Source->Owner().Position(),
                 Owner());
}

void CPopUpIconValueVisualBuilding::EmitParticles(const CPopUpIconData& data) {
    // The building's id is needed to find its picture, so data of another class emits nothing.
    const auto* const building = dynamic_cast<const CPopUpBuildingData*>(&data);
    // The HUD comes from the base's Construct, which the building's own Construct hides and does
    // not call; both have to run before an emission.
    CParticlesManager& particles = MainMenu().ParticlesManager();
    OrvelEngine::CUiSheetParticleModule* const module = particles[data.ParticleModule];
    if (!building || !module || !data.Source)
        return;
    const CResources* const resources = CResources::Instance();
    if (const auto config = resources ? resources->CityBuildings().GetConfig(building->Id) : nullptr)
        module->SetSprite(CImageData::GetBestImage(config->BuildingImages(), EImageSize::S_or_M), true, false);
    // One picture whatever the amount, to match PicturesOf. The callback holds a copy of the audio
    // pointer instead of this visual, so the controller has to outlive the flight.
    module->Emit(1, 0, data.Source->Owner().Position(), Owner(), {}, [sound = audio](Guid) {
        if (sound)
            sound->PlayClip(EAudioSound::BuildingFromDaily);
    });
}

void CPopUpIconValueVisualScrew::Init() {
    canvasGroup = Owner().Get<Platform::CanvasGroup>();
}

void CPopUpIconValueVisualScrew::SetVisible(bool state) {
    // The canvas group is found in Init; before that, a call changes just the flag and raises the
    // event. The event is raised even when the state stays the same.
    if (canvasGroup)
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
    isVisible = state;
    OnVisibilityChanged.Invoke(state);
}

void CPopUpIconValueVisualScrew::SetInitial(EParticleModule module, int initialValue) {
    text->SetText(std::to_string(initialValue));
    ShowRarity(module);
}

void CPopUpIconValueVisualScrew::UpdateVisual(int particlesSoFar, int totalParticles, int startValue, int endValue,
                                              EParticleModule module) {
    // The value grows in proportion to the arrivals: from 40 to 70 with 3 pictures, the first
    // arrival shows 40 + 10 = 50. The last one takes the end value itself, so rounding cannot
    // leave the count short, and a total of 0 ends here too instead of dividing by zero.
    const int shown = particlesSoFar >= totalParticles
                          ? endValue
                          : startValue + static_cast<int>(std::lround(static_cast<double>(particlesSoFar) /
                                                                      totalParticles * (endValue - startValue)));
    text->SetText(std::to_string(shown));
    ShowRarity(module);
}

void CPopUpIconValueVisualScrew::ShowRarity(EParticleModule module) {
    // The picture's index is the distance from CommonScrew, which gives 0 for CommonScrew itself.
    // The screw modules must therefore stay contiguous up to LegendaryScrew, in the order of the
    // icon's images.
    const int index = static_cast<int>(module) - static_cast<int>(EParticleModule::CommonScrew);
    if (index < 0 ||
        index > static_cast<int>(EParticleModule::LegendaryScrew) - static_cast<int>(EParticleModule::CommonScrew))
        throw std::invalid_argument(fmt::format("Unknow particle type {0}", Platform::EnumName(module)));
    icon->SetImage(index);
}

void CPopUpIconValueVisualDispatcher::Init() {
    CResources* const resources = CResources::Instance();
    // The literal stands in when the resources or their colours are absent. The tag is built once,
    // so Set must come after Init for a temporary dispatcher to colour the total.
    const std::string code = resources && resources->ConfigColors()
                                 ? resources->ConfigColors()->TemporaryDispatcherText().Code()
                                 : std::string("2A7FC9FF");
    temporaryColor = "<color=#" + code + ">";
}

void CPopUpIconValueVisualDispatcher::Set(int busyDispatchers, int totalDispatchers, bool hasTemporary) {
    // Without a temporary dispatcher the tag is empty and the text is plain: 2 busy of 5 gives
    // 2/5.
    const std::string_view tag = hasTemporary ? std::string_view(temporaryColor) : std::string_view();
    text->SetText(fmt::format("{0}/{1}{2}{3}", busyDispatchers, tag, totalDispatchers, tag));
}

// A flight.

void CParticleContext::UpdateValues(int current, int total, int end) {
    // Everything is added, so a joining run stretches the same count: a flight from 40 with +10
    // that is joined by +5 ends at 55, and the joining run's own initial amount is not used.
    totalParticles += total;
    particlesSoFar += current;
    endValue += end;
    // With 3 pictures, absorbing is off at 0 of 3, on at 1 and 2, and off again at 3, while
    // Started stays set from the first arrival. A lone picture goes from 0 of 1 straight to 1 of
    // 1, so it has its own condition; without it Started would not be set.
    if ((totalParticles == 1 && particlesSoFar == 1) || (particlesSoFar != 0 && particlesSoFar != totalParticles)) {
        IsAbsorbingParticles = true;
        Started = true;
    } else {
        IsAbsorbingParticles = false;
    }
    if (valueVisual)
        valueVisual->UpdateVisual(particlesSoFar, totalParticles, startValue, endValue, module);
}

// An icon.

void CPopUpIcon::SaveDefaultPosition() {
    if (icon)
        defaultWorldPosition = icon->Position();
}

// The manager.

void CPopUpIconsManager::Construct(CPlayerDataCurrencyManager& currencies, IHudParticles& hud,
                                   CPlayerDataCityManager& city) {
    currencyManager = &currencies;
    mainMenu = &hud;
    cityManager = &city;
}

void CPopUpIconsManager::Init() {
    for (CPopUpIcon& icon : icons) {
        icon.contexts.clear();
        if (icon.valueVisual) {
            // The visual's Init comes first because SetVisible needs the canvas group that the
            // screws' visual looks up there.
            icon.valueVisual->Init();
            icon.valueVisual->SetVisible(false);
        }
    }
    Start(SaveDefaultPositions());
    // The screws' icon listens, but a gain of screws does not pop it up.
    for (const ECurrency screw : CPlayerDataCurrencyManager::screws) {
        currencyManager->OnChangeSpecificOf(screw).AddListener(this, [this] { OnScrewsUpdate(); });
        registeredScrewActions[screw] = true;
    }
    cityManager->OnBuildingAddedToStash.AddListener(this, &CPopUpIconsManager::OnBuildingAddedToStash);
}

void CPopUpIconsManager::Dispose() {
    // Asking for the game would make one where there is none, as on a page that stands alone.
    if (std::exchange(disposed, true) || CBaseGame::IsNull() || !currencyManager)
        return;
    // The listeners were added with this manager as their owner, which is how they are found again
    // here. Dispose may be called by hand and then again from OnDestroy; the second call stops at
    // the flag above.
    for (const auto& [screw, registered] : registeredScrewActions)
        currencyManager->OnChangeSpecificOf(screw).RemoveListenersOf(*this);
    registeredScrewActions.clear();
    cityManager->OnBuildingAddedToStash.RemoveListenersOf(*this);
}

Routine CPopUpIconsManager::SaveDefaultPositions() {
    co_await NextFrame{};  // after the HUD's layout has settled
    for (CPopUpIcon& icon : icons)
        icon.SaveDefaultPosition();
}

void CPopUpIconsManager::OnBuildingAddedToStash(ServerData::ECityBuildingId building, CParticleSource source) {
    // The stash shows no count, so the run goes from 0 by 1. A source without a rectangle ends
    // quietly in Run.
    Run(EPopUpIconType::Buildings,
        std::make_shared<CPopUpBuildingData>(building, Ref<RectTransform>(SourceRect(source)), 0, 1));
}

bool CPopUpIconsManager::IsLifted(EPopUpIconType type) const {
    const auto icon = std::ranges::find(icons, type, &CPopUpIcon::type);
    // True through the stay time as well, until the last flight has let go of the icon.
    return icon != icons.end() && icon->lockers > 0;
}

void CPopUpIconsManager::Run(EPopUpIconType type, std::shared_ptr<CPopUpIconData> data) {
    if (!data || !data->Source)
        return;
    const auto icon = std::ranges::find(icons, type, &CPopUpIcon::type);
    if (icon == icons.end()) {
        Log::Error("Requested pop up icon {0} not found", type);
        return;
    }
    switch (type) {
    case EPopUpIconType::Screws:
        // The rarity that flies follows from the currency; data of another class keeps the module
        // it came with.
        if (const auto* screws = dynamic_cast<const CPopUpScrewsData*>(data.get()))
            data->ParticleModule = CParticleAmounts::CurrencyToParticles(screws->Type);
        break;
    case EPopUpIconType::Dispatchers: data->ParticleModule = EParticleModule::Dispatchers; break;
    case EPopUpIconType::Buildings: data->ParticleModule = EParticleModule::Buildings; break;
    default: Log::Error("Pop up icon for type {0} not implemented", type); return;
    }
    // The routine gets an index and looks the icon up again after its waits, so it holds no
    // reference into the vector across them. The shared pointer keeps the data alive for as long
    // as the routine needs it.
    Start(DOParticles(static_cast<size_t>(icon - icons.begin()), std::move(data)));
}

Routine CPopUpIconsManager::DOEmitParticles(size_t iconIndex, std::shared_ptr<CPopUpIconData> data) {
    // At most one emission of an icon starts in a frame.
    while (icons[iconIndex].waitForNextFrame != 0)
        co_await NextFrame{};
    // Raised before the emission and lowered a frame later: of two runs started together, the
    // second waits in the loop above until the first has lowered it.
    icons[iconIndex].waitForNextFrame = 1;
    if (icons[iconIndex].valueVisual)
        icons[iconIndex].valueVisual->EmitParticles(*data);
    co_await NextFrame{};
    icons[iconIndex].waitForNextFrame = 0;
}

Routine CPopUpIconsManager::DOParticles(size_t iconIndex, std::shared_ptr<CPopUpIconData> data) {
    const EPopUpIconType type = icons[iconIndex].type;
    const std::optional<int> pictures = PicturesOf(type, *data);
    if (!pictures) {
        Log::Error("Pop up icon for type {0} not implemented", type);
        co_return;
    }
    if (*pictures <= 0)
        co_return;
    const EParticleModule module = data->ParticleModule;
    co_await DOEmitParticles(iconIndex, data);
    CPopUpIcon& icon = icons[iconIndex];
    // Looked up after the emission's waits, since another run of the module may have opened its
    // flight meanwhile.
    if (const auto running = icon.contexts.find(module); running != icon.contexts.end()) {
        // Another run of the module is in flight: it finishes both.
        running->second->UpdateValues(0, *pictures, data->Amount);
        co_return;
    }
    auto context = std::make_shared<CParticleContext>();
    context->module = module;
    context->valueVisual = icon.valueVisual.Get();
    // Both values start at the initial amount because UpdateValues adds to the end value: 40 and
    // an amount of 30 give a flight from 40 to 70.
    context->startValue = context->endValue = data->InitialAmount;
    context->UpdateValues(0, *pictures, data->Amount);
    context->particleModule = mainMenu->ParticlesManager()[module];
    // Without its module (logged) nothing flies, so the icon is not lifted: no picture would ever bring it back.
    if (!context->particleModule)
        co_return;
    context->particleModule->OnParticleFinished.AddListener(
        this, [this, iconIndex, module] { OnParticleArrived(iconIndex, module); });
    // The context has to be in the map before a picture lands, because OnParticleArrived finds it
    // by module and passes over an arrival without one.
    icon.contexts[module] = context;
    CaptureIcon(icon, module, data->InitialAmount);
    while (!context->Started)
        co_await NextFrame{};
    // A lone picture leaves IsAbsorbingParticles set at 1 of 1, so this wait would not end for it;
    // its arrival has already set Started, which is enough.
    if (context->TotalParticles() >= 2)
        while (context->IsAbsorbingParticles)
            co_await NextFrame{};
    context->particleModule->OnParticleFinished.RemoveListenersOf(*this);
    // The flight is closed before the stay, so a run that comes during the stay opens a new one
    // and takes its own lock: lockers go from 1 to 2, the first return leaves 1, and the icon
    // stays out until the second.
    icons[iconIndex].contexts.erase(module);
    co_await WaitSeconds{icons[iconIndex].stayTime};
    TryReturnIcon(icons[iconIndex]);
}

void CPopUpIconsManager::OnParticleArrived(size_t iconIndex, EParticleModule module) {
    CPopUpIcon& icon = icons[iconIndex];
    // A punch still running is left to finish, so quick arrivals do not pile up scale changes;
    // they are counted below all the same.
    if (!icon.pulseTween.IsActive() && icon.icon)
        icon.pulseTween = CTweenExtensions::DoSmallPunchScaleXY(*icon.icon, false, 0.2f);
    if (const auto context = icon.contexts.find(module); context != icon.contexts.end())
        context->second->UpdateValues(1, 0, 0);
}

void CPopUpIconsManager::CaptureIcon(CPopUpIcon& icon, EParticleModule module, int initialValue) {
    // Just the first lock records the icon's place. Recording again while it is lifted would save
    // the lifted place as the one to return to.
    if (icon.lockers == 0 && icon.icon) {
        Node& node = *icon.icon;
        icon.originalParent = node.Parent();
        icon.originalSiblingIndex = node.SiblingIndex();
        icon.originalLocalPosition = node.LocalPosition();
        node.SetParent(&Owner(), Keep::WorldPose);
        node.SetPosition(icon.defaultWorldPosition);
        if (icon.valueVisual) {
            icon.valueVisual->SetVisible(true);
            icon.valueVisual->SetInitial(module, initialValue);
        }
    }
    // Counted even when there is no node, because TryReturnIcon takes one off in that case too.
    ++icon.lockers;
}

void CPopUpIconsManager::TryReturnIcon(CPopUpIcon& icon) {
    if (--icon.lockers > 0 || !icon.icon)
        return;
    icon.lockers = 0;
    Node& node = *icon.icon;
    if (icon.originalParent) {
        // The sibling index refers to the parent's children, so it follows the reparenting. The
        // local position comes last and replaces the pose that SetParent kept.
        node.SetParent(icon.originalParent.Get(), Keep::WorldPose);
        node.SetSiblingIndex(icon.originalSiblingIndex);
    }
    node.SetLocalPosition(icon.originalLocalPosition);
    if (icon.valueVisual)
        icon.valueVisual->SetVisible(false);
}

}  // namespace Brinmoor

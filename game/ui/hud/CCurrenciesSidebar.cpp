/*
 * Routes gains to pooled items and lets each item count its gain up as its pictures land.
 * `Construct` collects the managers, then `Init` adds the particles and subscribes to currency,
 * league point and material changes; dispatchers and frames come by direct calls. The bar drops
 * gains it should not show, and `GetItemFromPool` picks the item. The item sets its number, starts
 * an emission and, if it is not in yet, the routine `DORun`. That routine waits for the last
 * picture and the pause, slides the item out, and `CleanUp` frees it for another kind.
 */
#include "game/ui/hud/CCurrenciesSidebar.h"

#include "engine/base/CDebug.h"
#include "engine/core/CExtension.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/base/CObjectList.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/HudParticleSource.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECurrency;
using EType = ESidebarCurrencyType;

DEFINE_COMPONENT(CCurrenciesSidebarItem)
DEFINE_COMPONENT(CCurrenciesSidebar)

SCENE_OBJECT(Base, CCurrenciesSidebar);

namespace {

constexpr float slideSeconds = 0.4f;
constexpr float slideDistance = 600;

/// The kinds fed by the currencies of the wallet, by currency.
constexpr std::pair<ECurrency, EType> currencyKinds[] = {
    {ECurrency::HardCurrency, EType::HardCurrency}, {ECurrency::SoftCurrency, EType::SoftCurrency},
    {ECurrency::CommonScrew, EType::Screw1},        {ECurrency::UncommonScrew, EType::Screw2},
    {ECurrency::RareScrew, EType::Screw3},          {ECurrency::EpicScrew, EType::Screw4},
    {ECurrency::LegendaryScrew, EType::Screw5},     {ECurrency::SoftKey, EType::SoftKey},
    {ECurrency::HardKey, EType::HardKey},           {ECurrency::TransportToken, EType::TransportToken},
    {ECurrency::LeagueCoin, EType::LeagueCoins},    {ECurrency::EventToken, EType::EventToken},
};

// The table read backwards. Kinds that are not fed by the wallet, such as `Frame`, give `None`.
ECurrency CurrencyOf(EType type) {
    const auto found = std::ranges::find(currencyKinds, type, &std::pair<ECurrency, EType>::second);
    return found == std::end(currencyKinds) ? ECurrency::None : found->first;
}

EParticleModule ModuleOf(EType type) {
    switch (type) {
    case EType::SoftCurrency: return EParticleModule::SoftCurrency;
    case EType::HardCurrency: return EParticleModule::HardCurrency;
    case EType::SoftKey: return EParticleModule::SilverKeys;
    case EType::HardKey: return EParticleModule::GoldKeys;
    case EType::Screw1: return EParticleModule::CommonScrew;
    case EType::Screw2: return EParticleModule::UncommonScrew;
    case EType::Screw3: return EParticleModule::RareScrew;
    case EType::Screw4: return EParticleModule::EpicScrew;
    case EType::Screw5: return EParticleModule::LegendaryScrew;
    case EType::Dispatcher: return EParticleModule::Dispatchers;
    case EType::TransportToken: return EParticleModule::TransportTokens;
    case EType::LeagueCoins: return EParticleModule::LeagueCoins;
    case EType::LeaguePoints: return EParticleModule::LeaguePoints;
    case EType::EventToken: return EParticleModule::EventTokens;
    case EType::Frame: return EParticleModule::Frames;
    case EType::Materials: return EParticleModule::Materials;
    default: return EParticleModule::None;
    }
}

}  // namespace

// An item.

void CCurrenciesSidebarItem::Init(float stay, const SSidebarPeers& collaborators) {
    stayDuration = stay;
    peers = collaborators;
    // Kept before any event can dress the button, so that `SetInitialValue` can put it back for
    // the other kinds.
    if (buttonImage)
        ownButtonSprite = buttonImage->GetSprite();
    SetEnableCanvas(*canvasGroup, false);
    dispatchersQueue.clear();
}

EParticleModule CCurrenciesSidebarItem::Module() const {
    return ModuleOf(CurrentType);
}

void CCurrenciesSidebarItem::Run(EType type, int amount, RectTransform& source) {
    CurrentType = type;
    Begin(amount, source);
}

void CCurrenciesSidebarItem::RunMaterial(ServerData::EMaterialId materialId, int amount, RectTransform& source) {
    CurrentType = EType::Materials;
    Material = materialId;
    Begin(amount, source);
}

void CCurrenciesSidebarItem::RunDispatcher(ServerData::EDispatcher dispatcherId, RectTransform& source) {
    CurrentType = EType::Dispatcher;
    // Queued before `Begin`, because the emission that `Begin` starts takes its dispatcher from
    // this queue.
    dispatchersQueue.push_back(dispatcherId);
    Begin(1, source);
}

void CCurrenciesSidebarItem::RunFrame(ServerData::ECompanyIconFrame frameId, RectTransform& source) {
    CurrentType = EType::Frame;
    frame = frameId;
    Begin(1, source);
}

void CCurrenciesSidebarItem::Begin(int amount, RectTransform& source) {
    // The type, material and frame must be set by now, since the pictures and the number are
    // chosen from them. The contents are renewed before the canvas is switched on, so the last
    // showing's do not appear.
    SetInitialValue(amount, source);
    SetEnableCanvas(*canvasGroup, true);
    hideTween.Kill();  // a gain during the slide-out brings the item back as it is
    // `DORun` clears `showing` before it starts the slide-out, so a gain during the slide-out
    // starts it again from where the item stands. While the item is in, a gain just adds to the
    // running counts.
    if (!showing.IsRunning())
        showing = Start(DORun());
}

void CCurrenciesSidebarItem::SetInitialValue(int amount, RectTransform& source) {
    // `None` has no picture: 0 - 1 wraps to the largest value, which fails the size check below.
    // `HardKey`, 4, takes picture 3.
    const auto index = static_cast<std::size_t>(CurrentType) - 1;
    // An event without pictures may have left the icon and the button clear, and an event with
    // them may have changed the button, so both are reset first.
    iconImage->SetAlpha(1);
    if (buttonImage) {
        buttonImage->SetSprite(ownButtonSprite);
        buttonImage->SetAlpha(1);
    }
    if (CurrentType == EType::EventToken)
        SetEventGraphics();
    else if (index < kindSprites.size())
        iconImage->SetSprite(kindSprites[index]);
    // The material's own picture replaces the one of the kind; without a config the picture of the
    // kind stays.
    if (CurrentType == EType::Materials)
        if (const CResources* const resources = CResources::Instance())
            if (const auto config = resources->Materials().GetConfig(Material))
                iconImage->SetSprite(CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M));
    if (frameBg)
        SetEnableCanvas(*frameBg, CurrentType == EType::Frame);
    finishTime = Time::Now() + stayDuration;
    // Counted before anything flies, and with the same conversion that the emission uses. An
    // emission still waiting for its frame therefore already keeps `DORun` from sliding the item
    // out.
    runningParticles += CParticleAmounts::Convert(amount, Module());
    runningAmount += amount;
    // The source goes in as a `Ref` because the emission may wait some frames, and it checks then
    // whether the source is still there.
    Start(DOEmitParticles(amount, Ref<RectTransform>(source)));
    SetValue();
}

void CCurrenciesSidebarItem::SetEventGraphics() {
    const ServerData::ELiveEvent event =
        peers.liveEvents ? peers.liveEvents->ActiveLiveEvent() : ServerData::ELiveEvent::None;
    const auto of = [event](const std::vector<CEventGraphics>& graphics) {
        return CEventGraphics::Find(graphics, event);
    };
    OrvelEngine::CUiSheetParticleModule* const module =
        peers.particles ? (*peers.particles)[EParticleModule::EventTokens] : nullptr;
    if (const std::shared_ptr<Sprite> flying = of(eventParticles)) {
        // Without a picture for the event the module keeps the one it has, and the error is
        // logged.
        if (module)
            module->SetSprite(flying, true, false);
    } else {
        OrvelEngine::CDebug::LogError(fmt::format("Particles for event {0} not set", Platform::EnumName(event)));
    }
    // Without a picture of the event the icon stays clear rather than show another event's token.
    const std::shared_ptr<Sprite> shown = of(eventIcons);
    if (shown)
        iconImage->SetSprite(shown);
    iconImage->SetAlpha(shown ? 1.f : 0.f);
    if (!buttonImage)
        return;
    const std::shared_ptr<Sprite> button = of(eventButtons);
    if (button)
        buttonImage->SetSprite(button);
    buttonImage->SetAlpha(button ? 1.f : 0.f);
}

int CCurrenciesSidebarItem::CountedValue() {
    switch (CurrentType) {
    case EType::Dispatcher: return peers.dispatchers ? peers.dispatchers->TotalDispatchersCount() : 0;
    case EType::LeaguePoints: return peers.league ? peers.league->LeaguePoints() : 0;
    case EType::Frame:
        // Read once a showing, whatever the frames do meanwhile.
        if (framesInitialValue < 0)
            framesInitialValue = (peers.profile ? peers.profile->GetUnlockedFrames() : 0) + 1;
        return framesInitialValue;
    case EType::Materials: return peers.materials ? peers.materials->GetMaterial(Material).Amount.LocalValue : 0;
    default:
        return peers.currencies ? peers.currencies->GetCurrencyAmount(CurrencyOf(CurrentType), EPlayerDataType::Local)
                                : 0;
    }
}

void CCurrenciesSidebarItem::SetValue() {
    // The managers have applied the gain already: the item shows the value before it and counts up.
    amountText->SetText(std::to_string(CountedValue() - runningAmount));
}

Routine CCurrenciesSidebarItem::DOEmitParticles(int amount, Ref<RectTransform> source) {
    // At most one emission of an item in a frame.
    while (waitForNextFrame != 0)
        co_await NextFrame{};
    waitForNextFrame = 1;
    CParticlesManager* const particles = peers.particles;
    OrvelEngine::CUiSheetParticleModule* const module = particles ? (*particles)[Module()] : nullptr;
    if (module && source) {
        // Dressed before `Emit`, so that the pictures of this emission carry the right sprite.
        DressModule(*module);
        particles->ShowPopNumber("+" + CValueFormatter::FormatInt(amount), *source);
        // Each emission reports its own pictures, and a pooled module goes back once all of them have landed.
        module->Emit(
            CParticleAmounts::Convert(amount, Module()), 0, source->Owner().Position(), iconImage->Owner(),
            [this](OrvelEngine::SParticleModuleData) { OnParticleFinished(); },
            [particles, module, type = Module()](Guid) {
                if (auto* const pooled = dynamic_cast<CUiSheetParticleModulePooled*>(module))
                    particles->ReturnModule(type, *pooled);
            });
    } else {
        // Nothing flies, so the gain is shown as arrived.
        runningAmount = 0;
        runningParticles = 0;
        SetValue();
    }
    co_await NextFrame{};
    waitForNextFrame = 0;
}

void CCurrenciesSidebarItem::DressModule(OrvelEngine::CUiSheetParticleModule& module) {
    const CResources* const resources = CResources::Instance();
    switch (CurrentType) {
    case EType::Dispatcher: {
        // Each emission flies the dispatcher it was queued for; pictures already on their way keep theirs.
        if (dispatchersQueue.empty())
            return;
        const ServerData::EDispatcher dispatcher = dispatchersQueue.front();
        // Taken off even when its config is not found, so that the next emission does not get this
        // dispatcher.
        dispatchersQueue.pop_front();
        if (const auto config = resources ? resources->Dispatchers().GetConfig(dispatcher) : nullptr)
            module.SetSprite(config->Sprite(), false, false);
        return;
    }
    case EType::Frame:
        if (const auto config = resources ? resources->PlayerFrames().GetConfig(frame) : nullptr)
            module.SetSprite(config->Frame(), false, true);
        return;
    case EType::Materials: CParticlesManager::DressForMaterial(module, Material); return;
    default: return;
    }
}

void CCurrenciesSidebarItem::OnParticleFinished() {
    // An emission with nothing to fly sets the count to 0 while earlier pictures may still be in
    // the air. Their landings are ignored here, which also keeps the division below from dividing
    // by zero.
    if (runningParticles == 0)
        return;
    if (CurrentType == EType::LeagueCoins && peers.audio)
        peers.audio->PlayClip(EAudioSound::Trophy);
    // Each picture takes its share of what has not arrived; the last takes the rest.
    runningAmount -= runningAmount / runningParticles;
    // Lowered after the division, so that the picture landing now counts in its own share. A gain
    // of 10 over 3 pictures leaves 7, then 4, then 0.
    --runningParticles;
    if (runningParticles == 0)
        runningAmount = 0;
    // Pictures that land during a punch do not start another, so the scales do not add up.
    if (!punchTween.IsActive())
        punchTween = Tweens::PunchScale(iconImage->Owner(), Vec3(0.2f, 0.2f, 0), 0.3f);
    // Each landing starts the pause anew: with a stay of 2 s, a last picture landing at second 5
    // keeps the item in until second 7.
    finishTime = Time::Now() + stayDuration;
    SetValue();
}

Routine CCurrenciesSidebarItem::DORun() {
    Node& node = Owner();
    // The resting place is read once, on the first run. Later runs may start halfway through a
    // slide-out, where the current x would be wrong. From x -500 the item slides to 100.
    if (std::exchange(firstRun, false)) {
        hiddenPosition = node.LocalPosition().x;
        shownPosition = hiddenPosition + slideDistance;
    }
    co_await Tweens::MoveLocalAxis(node, 0, shownPosition, slideSeconds);
    // Both conditions are checked every frame, because gains and landings move `finishTime` and
    // the count while this waits.
    while (Time::Now() < finishTime || runningParticles > 0)
        co_await NextFrame{};
    showing = {};
    hideTween =
        Tweens::MoveLocalAxis(node, 0, hiddenPosition, slideSeconds).OnComplete(Action(this, [this] { CleanUp(); }));
}

void CCurrenciesSidebarItem::CleanUp() {
    runningParticles = 0;
    runningAmount = 0;
    // This is what makes the item free for `GetItemFromPool`. It happens after the slide-out, so
    // until then a gain of the same kind still finds this item.
    CurrentType = EType::None;
    SetEnableCanvas(*canvasGroup, false);
    hideTween = {};
    dispatchersQueue.clear();
    Material = ServerData::EMaterialId::None;
    frame = {};
    // Below zero means not read yet, so the next showing of a frame asks the profile again.
    framesInitialValue = -1;
}

// The bar.

void CCurrenciesSidebar::Construct(CPlayerDataCurrencyManager& currencyManager, Container& container,
                                   CPlayerDataMaterialsManager& materialsManager,
                                   CPlayerDataLeagueManager* leagueManager,
                                   CPlayerDataDispatchersManager* dispatchersManager,
                                   CPlayerDataProfileManager* profileManager,
                                   CPlayerDataLiveEventsManager* liveEventsManager, CAudioController* audioController) {
    // The two managers taken by reference are used without a check; the others may be null and are
    // checked where they are used.
    peers.currencies = &currencyManager;
    peers.materials = &materialsManager;
    peers.league = leagueManager;
    peers.dispatchers = dispatchersManager;
    peers.profile = profileManager;
    peers.liveEvents = liveEventsManager;
    peers.audio = audioController;
    diContainer = &container;
}

void CCurrenciesSidebar::Init(CParticlesManager& particles) {
    // Set before an item is made ready, because each item keeps its own copy of `peers`.
    peers.particles = &particles;
    pool.clear();
    // This hides the template. It does not join the pool and serves just as the model for new
    // items.
    itemTemplate->Init(stayDuration, peers);
    for (const auto [currency, kind] : currencyKinds)
        peers.currencies->OnChangeSpecificOf(currency).AddListener(
            this, [this, kind](int amount, CParticleSource source) { Run(kind, amount, std::move(source)); });
    if (peers.league)
        peers.league->OnLeaguePointsChanged.AddListener(
            this, [this](int amount, CParticleSource source) { Run(EType::LeaguePoints, amount, std::move(source)); });
    peers.materials->OnMaterialChanged.AddListener(this, &CCurrenciesSidebar::RunMaterial);
}

void CCurrenciesSidebar::Dispose() {
    // A second call does nothing, and neither does one without `Construct`. Each subscription made
    // in `Init` has its removal below, so a new one needs both.
    if (std::exchange(disposed, true) || !peers.currencies)
        return;
    for (const auto [currency, kind] : currencyKinds)
        peers.currencies->OnChangeSpecificOf(currency).RemoveListenersOf(*this);
    if (peers.league)
        peers.league->OnLeaguePointsChanged.RemoveListenersOf(*this);
    peers.materials->OnMaterialChanged.RemoveListenersOf(*this);
}

ESidebarCurrencyType CCurrenciesSidebar::CurrencyToSidebarCurrency(ECurrency currency) {
    const auto found = std::ranges::find(currencyKinds, currency, &std::pair<ECurrency, EType>::first);
    return found == std::end(currencyKinds) ? EType::None : found->second;
}

void CCurrenciesSidebar::EnableCurrency(ECurrency currency) {
    if (const EType kind = CurrencyToSidebarCurrency(currency); kind != EType::None)
        EnableCurrency(kind);
}

void CCurrenciesSidebar::DisableCurrency(ECurrency currency) {
    if (const EType kind = CurrencyToSidebarCurrency(currency); kind != EType::None)
        DisableCurrency(kind);
}

// An item on its way out still counts, as its kind is cleared when the slide ends.
bool CCurrenciesSidebar::HasActiveItem() const {
    return std::ranges::any_of(
        pool, [](const Ref<CCurrenciesSidebarItem>& item) { return item && item->CurrentType != EType::None; });
}

void CCurrenciesSidebar::Run(EType type, int amount, CParticleSource source) {
    auto* const rect = SourceRect(source);
    // Losses, gains without a place to fly from and kinds switched off end here, before an item is
    // taken from the pool.
    if (amount <= 0 || !rect || disabled.contains(type))
        return;
    GetItemFromPool(type, ServerData::EMaterialId::None).Run(type, amount, *rect);
}

void CCurrenciesSidebar::RunMaterial(const CPlayerDataMaterialsManager::CMaterialChangeData& changeData) {
    auto* const rect = SourceRect(changeData.ParticleSourceOrTarget);
    if (changeData.Amount <= 0 || !rect || disabled.contains(EType::Materials))
        return;
    GetItemFromPool(EType::Materials, changeData.Id).RunMaterial(changeData.Id, changeData.Amount, *rect);
}

void CCurrenciesSidebar::RunDispatcher(ServerData::EDispatcher dispatcherId, RectTransform& source) {
    // Neither this nor `RunFrame` looks at `disabled`; the call itself decides that the item
    // appears.
    GetItemFromPool(EType::Dispatcher, ServerData::EMaterialId::None).RunDispatcher(dispatcherId, source);
}

void CCurrenciesSidebar::RunFrame(ServerData::ECompanyIconFrame frameId, RectTransform& source) {
    GetItemFromPool(EType::Frame, ServerData::EMaterialId::None).RunFrame(frameId, source);
}

CCurrenciesSidebarItem& CCurrenciesSidebar::GetItemFromPool(EType type, ServerData::EMaterialId material) {
    using ServerData::EMaterialId;
    // An item that already shows this kind wins over a free one, even a free one found earlier, so
    // the search goes on after noting the first free item. Materials also have to match by id:
    // while one material is showing, a gain of another takes a free item or a new one.
    CCurrenciesSidebarItem* free = nullptr;
    for (const Ref<CCurrenciesSidebarItem>& item : pool) {
        if (!item)
            continue;
        const bool sameMaterial = item->Material == material || item->Material == EMaterialId::None;
        if (item->CurrentType == type && (type != EType::Materials || sameMaterial))
            return *item;
        if (!free && item->CurrentType == EType::None && (type != EType::Materials || sameMaterial))
            free = item.Get();
    }
    if (free)
        return *free;
    CCurrenciesSidebarItem& made = Instantiate(*itemTemplate, &Owner(), diContainer);
    const Vec3 at = itemTemplate->Owner().LocalPosition();
    // Placed before it joins the pool, so the first item stands where the template does and the
    // third, with a spacing of 120, stands 240 lower. Entries whose item is gone still count, so a
    // new item does not take the place of one further down.
    made.Owner().SetLocalPosition(Vec3(at.x, at.y - spacing * static_cast<float>(pool.size()), 0));
    pool.emplace_back(made);
    made.Init(stayDuration, peers);
    return made;
}

}  // namespace Brinmoor

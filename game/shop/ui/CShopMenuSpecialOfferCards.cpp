/*
 * Fills three offer cards bought for money: a vehicle, the day's screws and an expansion pack.
 * Each looks up its product in the static config and the store's current offer for it, and the
 * offer's override may replace rewards or add amounts for the player's highest unlocked region.
 * Set writes the result into the card's pictures. After the purchase those pictures serve again as
 * the places that rewards fly from, and for the expansion pack also as the source of the amounts
 * credited. Each card does its own part of a validated purchase before handing the response to the
 * base.
 */
#include "game/shop/ui/CShopMenuSpecialOfferCards.h"

#include "engine/base/CDebug.h"
#include "engine/core/CExtension.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "engine/ui/CMenuParts.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigScene.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/motion/Animated.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;
using ServerData::CConfigStatic;
using ServerData::CProductStore;
using ServerData::CRewardConstant;
using ServerData::ECurrency;
using ServerData::EProductId;
using ServerData::ERegion;

DEFINE_COMPONENT(CShopMenuSpecialOfferVehicle)
DEFINE_COMPONENT(CShopMenuSpecialOfferScrews)
DEFINE_COMPONENT(CShopMenuSpecialOfferExpandPack)

namespace {

// May give null, so the callers check the result before they use it.
const CProductStore* StoreProduct(EProductId id) {
    return CConfigStatic::StoreSortiment().GetProduct<CProductStore>(id);
}

/// The override's reward list where it has a non-empty one, else the product's.
std::vector<ServerData::ERewardId> RewardList(const CDataSpecialOffer* offer, const CProductStore& product) {
    if (offer && offer->OverrideProduct && !offer->OverrideProduct->Rewards.empty())
        return offer->OverrideProduct->Rewards;
    return product.rewards;
}

// Null for `None`, for an id that the config does not define and for a reward that is not of the
// constant kind. The definition is checked first so that Get is not asked for an unknown id.
const CRewardConstant* ConstantReward(ServerData::ERewardId id) {
    const auto& rewards = CConfigStatic::Rewards();
    return id != ServerData::ERewardId::None && rewards.IsRewardDefined(id) ? rewards.Get<CRewardConstant>(id)
                                                                            : nullptr;
}

void KaChingCoins() {
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::KaChingCoins);
}

std::string AvailableCount(int remaining) {
    // A named local, because the span only points at it and it has to live until the text is made.
    const FormatArgument argument = remaining;
    return TextOrEmpty("Generic.AvailableCount", std::span(&argument, 1));
}

}  // namespace

// --- vehicle

void CShopMenuSpecialOfferVehicle::Construct(CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                                             CGameModeManager& gameModeManager,
                                             CPlayerDataProgressManager& playerDataProgressManager,
                                             CPlayerDataCurrencyManager& playerDataCurrencyManager,
                                             CMenuManagerGlobal& menuManager,
                                             OrvelEngine::CBundleManagerBase* bundleManager) {
    // Nothing here is owned. The bundle manager may be null; the checks for loaded bundles then
    // pass, and the particles are not created.
    queuedRewards = &queuedRewardsManager;
    gameModes = &gameModeManager;
    progress = &playerDataProgressManager;
    currencies = &playerDataCurrencyManager;
    menus = &menuManager;
    bundles = bundleManager;
}

void CShopMenuSpecialOfferVehicle::Init(CShopMenuSpecialOffersContent& content) {
    // Off until PlayLive turns it on, so the card does not animate before it is shown.
    if (anim)
        anim->SetEnabled(false);
    statsResizer = statsBg->Owner().GetInChildren<OrvelEngine::CUiResizableTextBg>(Search::IncludeInactive);
    boostedInfoButtonCG = boostedInfoButton->Owner().Get<CanvasGroup>();
    eyeButton->Clicked.Add(this, [this] { OnEyeButton(); });
    boostedInfoButton->Clicked.Add(this, [this] { OpenBoostedDescription(); });
    // Inactive nodes are included, since the panel may be switched off at this point. The number
    // found is the most extras that the card can show.
    extraRewards = extraRewardsBg->Owner().GetAllInChildren<CSpecialOfferRewardVisual>(Search::IncludeInactive);
    for (CSpecialOfferRewardVisual* visual : extraRewards)
        visual->Init();
    // Taken before SetExtraRewards can move the stats. Read later, it could be the moved place,
    // and the stats would not find their way back.
    statsOriginalPosition = statsBg->Owner().LocalPosition();
    InitBundledFX();
    inited = true;
    rarityIcon->Init();
    CShopMenuSpecialOfferForMoneyItem::Init(content);
}

void CShopMenuSpecialOfferVehicle::Dispose() {
    CShopMenuSpecialOfferForMoneyItem::Dispose();
    eyeButton->Clicked.RemoveAllOf(*this);
    boostedInfoButton->Clicked.RemoveAllOf(*this);
}

// Answers from the config, so it works before Init. No config means not loaded; one missing bundle
// is enough for false.
bool CShopMenuSpecialOfferVehicle::AllBundlesLoaded() const {
    const CResources* resources = CResources::Instance();
    const std::shared_ptr<CConfigSpecialOffer> config =
        resources ? resources->SpecialOffers().GetConfig(productId) : nullptr;
    if (!config)
        return false;
    for (const SBundleLink& link : config->GetBundleLinks())
        if (bundles && !bundles->IsBundleLoaded(link.BundleId))
            return false;
    return true;
}

// All or nothing: unless each linked bundle is loaded, no picture is set and `bundlesLoaded` stays
// false, which keeps a card that is not guaranteed invisible.
void CShopMenuSpecialOfferVehicle::InitBundledFX() {
    const CResources* resources = CResources::Instance();
    const std::shared_ptr<CConfigSpecialOffer> config =
        resources ? resources->SpecialOffers().GetConfig(productId) : nullptr;
    if (!config)
        return;
    for (const SBundleLink& link : config->GetBundleLinks())
        if (bundles && !bundles->IsBundleLoaded(link.BundleId)) {
            OrvelEngine::CDebug::LogError(
                fmt::format("Bundle {0} for offer {1} not loaded!", link.BundleId, EnumName(productId)),
                OrvelEngine::ELogCategory::None);
            return;
        }
    // Pairs pictures with sprites up to the shorter list: three pictures and two sprites leave the
    // third picture as it was.
    for (size_t i = 0; i < logo.size() && i < config->Logo().size(); ++i)
        logo[i]->SetSprite(CResourceLinks::LoadSprite(config->Logo()[i]));
    background->SetSprite(CResourceLinks::LoadSprite(config->Background()));
    // Bundle id 0 stands for no foreground. The picture then loses its sprite and turns fully
    // transparent, so that no blank rectangle covers the card.
    const bool hasForeground = config->Foreground().BundleId != 0;
    foreground->SetSprite(hasForeground ? CResourceLinks::LoadSprite(config->Foreground()) : nullptr);
    foreground->SetColor(hasForeground ? Color::white : Color(1, 1, 1, 0));
    for (size_t i = 0; i < vehicleVisual.size() && i < config->Vehicle().size(); ++i)
        vehicleVisual[i]->SetSprite(CResourceLinks::LoadSprite(config->Vehicle()[i]));
    if (bundles && config->FgParticles().BundleId != 0)
        fgParticles = bundles->Instantiate<Node>(config->FgParticles(), &fgParticleHolder->Owner());
    if (bundles && config->BgParticles().BundleId != 0)
        bgParticles = bundles->Instantiate<Node>(config->BgParticles(), &bgParticleHolder->Owner());
    for (Node* particles : {fgParticles, bgParticles})
        if (particles) {
            // Moved to its holder's origin and kept off; PlayLive starts the particles when the
            // card is on show.
            particles->SetLocalPosition(Vec3(0));
            PlayParticles(particles, false);
        }
    bundlesLoaded = true;
}

// Asked of a card that may not have been through Init, so it uses the content's store and the
// bundles themselves, not `storeManager` and `bundlesLoaded`. A guaranteed offer passes without
// either check.
bool CShopMenuSpecialOfferVehicle::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    return IsGuaranteedSpecialOffer(productId) ||
           (AllBundlesLoaded() && content.StoreManager().IsSpecialOfferAvailable(productId));
}

bool CShopMenuSpecialOfferVehicle::ShouldBeVisible() const {
    return IsGuaranteedSpecialOffer(productId) || (bundlesLoaded && storeManager->IsSpecialOfferAvailable(productId));
}

bool CShopMenuSpecialOfferVehicle::IsHidden() const {
    return overlay && overlay->IsAvailable();
}

// Decides whether the effects may run: the card has to be visible and inside the window, and not
// covered by its overlay. An overlay that is fading out no longer counts as cover, so the effects
// start under it.
bool CShopMenuSpecialOfferVehicle::IsLive() const {
    return ShouldBeVisible() && isInWindow && (!overlay || !overlay->IsAvailable() || overlay->IsFadingOut());
}

void CShopMenuSpecialOfferVehicle::Set(bool animate) {
    CShopMenuSpecialOfferForMoneyItem::Set(animate);
    const CProductStore* product = StoreProduct(productId);
    if (!product)
        return;
    const std::vector<ServerData::ERewardId> rewards = RewardList(storeManager->GetSpecialOffer(productId), *product);
    const CRewardConstant* reward = rewards.empty() ? nullptr : ConstantReward(rewards.front());
    // Kept in a member because the eye button opens this vehicle later. Without a constant reward
    // that holds a vehicle it is `None`, and the block below leaves its texts as they were.
    vehicleId = reward && !reward->vehicles.empty() ? reward->vehicles.front().vehicleId : ServerData::EVehicleId::None;
    const auto& vehicles = CConfigStatic::Vehicles();
    if (const ServerData::CConfigStaticVehicleItem* vehicle = vehicles.GetVehicle(vehicleId)) {
        // Initial capacity by rarity, then the vehicle's own maximum: 20 and 60 read "20/60".
        capacity->SetText(
            fmt::format("{0}/{1}", vehicles.GetInitialCapacity(vehicle->Rarity), vehicles.GetMaxCapacity(*vehicle)));
        if (boostedInfoButtonCG)
            OrvelEngine::CExtension::SetEnableCanvas(*boostedInfoButtonCG, vehicle->IsBoosted);
        boostedInfoButton->Owner().SetActive(vehicle->IsBoosted);
        const CResources* resources = CResources::Instance();
        const std::shared_ptr<CConfigRarity> rarityConfig =
            resources ? resources->Rarity().GetConfig(vehicle->Rarity) : nullptr;
        std::string name = rarityConfig ? rarityConfig->RarityName().value_or(std::string()) : std::string();
        // The unsigned parameter matters: std::toupper has undefined behaviour for negative
        // values, which a plain char may hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        rarity->SetText(name);
        rarityIcon->SetRarity(vehicle->Rarity, CUiRarityIconWithBg::EFlagType::Horizontal, *vehicle,
                              rarityConfig.get());
        const std::shared_ptr<CConfigVehicle> look = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr;
        if (title)
            title->SetText(look ? look->VehicleName() : std::string());
    }
    const CResources* resources = CResources::Instance();
    const std::shared_ptr<CConfigRegion> region =
        resources ? resources->Regions().GetConfig(progress->HighestUnlockedRegion()) : nullptr;
    regionNumber->SetText(region ? region->RegionNumber() : std::string());
    // After the texts, as the background is sized to them.
    if (statsResizer)
        statsResizer->Resize();
    SetExtraRewards();
}

void CShopMenuSpecialOfferVehicle::SetExtraRewards() {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    // Extras need an offer whose override lists some; a guaranteed offer shows none even then.
    const bool extras = !IsGuaranteedSpecialOffer(productId) && offer && offer->OverrideProduct &&
                        !offer->OverrideProduct->ExtraCurrencyRewards.empty();
    if (!extras) {
        extraRewardsBg->Owner().SetActive(false);
        // The stats take the panel's place.
        const Vec3 panel = extraRewardsBg->Owner().LocalPosition();
        // Keeps the stats' own x and takes only the height of the hidden panel.
        statsBg->Owner().SetLocalPosition(Vec3(statsOriginalPosition.x, panel.y, 0));
        return;
    }
    const COverrideProduct& override = *offer->OverrideProduct;
    const ERegion region = progress->HighestUnlockedRegion();
    size_t used = 0;
    for (const ServerData::SCurrencyReward& extra : override.ExtraCurrencyRewards) {
        // More extras than pictures is logged and the rest are left out: with three pictures, a
        // fourth extra is not shown.
        if (used >= extraRewards.size()) {
            OrvelEngine::CDebug::LogError(fmt::format("Too many extra rewards for offer {0}", EnumName(productId)),
                                          OrvelEngine::ELogCategory::None);
            break;
        }
        CSpecialOfferRewardVisual& visual = *extraRewards[used++];
        visual.SetVisible(true);
        // The amount comes from the override for the highest unlocked region, not straight from
        // the entry in the list.
        visual.Set(extra.currency, override.GetOverrideCurrency(extra.currency, region, true), EImageSize::Xs, false);
    }
    // Pictures left from an earlier, longer list have to go. Their visibility also counts after
    // the purchase, when a visible picture is looked up by currency.
    for (size_t i = used; i < extraRewards.size(); ++i)
        extraRewards[i]->SetVisible(false);
    extraRewardsBg->Owner().SetActive(true);
    OrvelEngine::CExtension::SetEnableCanvas(*extraRewardsBg, true);
    // Undoes the move made when there were no extras.
    statsBg->Owner().SetLocalPosition(statsOriginalPosition);
}

// Ignores both animation arguments. During a fade-in the canvas is left to the fade and the
// effects stay off. The result tells whether the offer is there at all, so a card scrolled out of
// the window still gives true.
bool CShopMenuSpecialOfferVehicle::SetVisible(bool, bool) {
    const bool visible = ShouldBeVisible();
    if (!isFadingIn)
        EnableCanvas(visible && isInWindow);
    PlayLive(IsLive() && !isFadingIn);
    return visible;
}

// The one switch for the animation, both particle systems and the mask, so they run and stop
// together. Parts that the card does not have are skipped.
void CShopMenuSpecialOfferVehicle::PlayLive(bool state) {
    if (anim)
        anim->SetEnabled(state);
    PlayParticles(fgParticles, state);
    PlayParticles(bgParticles, state);
    if (mask)
        mask->SetEnabled(state);
}

void CShopMenuSpecialOfferVehicle::SetActive(bool state) {
    CShopMenuSpecialOfferForMoneyItem::SetActive(state);
    // Turns the effects off only. Turning them on is left to SetVisible, which also knows about
    // the window and the overlay.
    if (!state && inited && bundlesLoaded)
        PlayLive(false);
}

void CShopMenuSpecialOfferVehicle::PlayParticles(Node* particles, bool state) {
    if (particles)
        particles->SetActive(state);
}

void CShopMenuSpecialOfferVehicle::OnBuyButton() {
    // Set before the base starts the purchase, so the response finds it whenever it arrives.
    boughtFromShop = true;
    CShopMenuSpecialOfferForMoneyItem::OnBuyButton();
}

void CShopMenuSpecialOfferVehicle::ExpectRewards() {
    CCurrencyParticleSources sources;
    // Each currency gets the card itself as its source, so whatever the reward brings flies from
    // here.
    for (const ECurrency currency : EnumValues<ECurrency>())
        sources[currency] = Ref<Tracked>(&RectTransform());
    queuedRewards->SetLastSource(sources);
}

void CShopMenuSpecialOfferVehicle::OnEyeButton() {
    // A purchase made from the crate opening reports to this same card. With the flag down, the
    // response credits no extras from the card's pictures.
    boughtFromShop = false;
    auto data =
        std::make_shared<CGameModeDataCrateOpening>(vehicleId, progress->HighestUnlockedRegion(), nullptr, true);
    data->SetVehicleForRealMoney(productId, {this, [this](const ServerData::CValidatePurchaseResponse& response) {
                                                 ValidatePurchaseResponseCallback(response);
                                             }});
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

void CShopMenuSpecialOfferVehicle::ValidatePurchaseResponseCallback(
    const ServerData::CValidatePurchaseResponse& response) {
    // The exchange reads and clears the flag in one step, so a second response does not credit the
    // extras again. For a guaranteed offer the first test fails and the flag is not touched.
    if (!IsGuaranteedSpecialOffer(productId) && std::exchange(boughtFromShop, false)) {
        // The server credits the extras into the delta; what the card showed flies from its pictures meanwhile.
        const std::vector<ServerData::SCurrency> credit =
            SpecialOfferCredit(*storeManager, productId, progress->HighestUnlockedRegion());
        // The queued rewards are held back only when extras are about to fly.
        if (!credit.empty())
            queuedRewards->InsertDelay(2);
        // Finds the visible picture of the currency as the starting place. A currency without one
        // gets an empty reference.
        CreditSpecialOffer(*currencies, credit, [this](ECurrency currency) {
            for (CSpecialOfferRewardVisual* visual : extraRewards)
                if (visual->IsVisible() && visual->CurrencyType() == currency)
                    return Ref<Tracked>(&visual->RectTransform());
            return Ref<Tracked>();
        });
    }
    CShopMenuSpecialOfferForMoneyItem::ValidatePurchaseResponseCallback(response);
}

void CShopMenuSpecialOfferVehicle::OpenBoostedDescription() {
    menus->OpenDescriptionMenu(EMenuDescriptionId::BoostedRarity, false);
}

// --- screws

void CShopMenuSpecialOfferScrews::Construct(CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                                            CPlayerDataProgressManager& playerDataProgressManager) {
    queuedRewards = &queuedRewardsManager;
    progress = &playerDataProgressManager;
}

// Walks the store's generated offers and takes the first whose config is a screw set; offers
// without a config are passed over. `None` means that no screw offer is running.
EProductId CShopMenuSpecialOfferScrews::GetActiveProductId(const CPlayerDataStoreManager& store) {
    const auto& sets = CConfigStatic::SpecialOffers();
    for (const CDataSpecialOffer& offer : store.GeneratedSpecialOffers()) {
        const ServerData::CStaticSpecialOffersSet* set = sets.GetOfferConfig(offer.Id);
        if (set && set->Type == ServerData::ESpecialOfferType::Screw)
            return offer.Id;
    }
    return EProductId::None;
}

void CShopMenuSpecialOfferScrews::Init(CShopMenuSpecialOffersContent& content) {
    // Before the base Init, so that the base is set up with the day's product.
    productId = GetActiveProductId(content.StoreManager());
    CShopMenuSpecialOfferForMoneyItem::Init(content);
    // A picture shows once a reward takes it: a day's offer with fewer screws than pictures leaves the rest empty.
    for (const Ref<CSpecialOfferRewardVisual>& visual : screwsVisuals) {
        visual->Init();
        visual->SetVisible(false);
    }
    coinsVisual->Init();
    coinsVisual->SetVisible(false);
    resizableTextBgs = Owner().GetAllInChildren<OrvelEngine::CUiResizableTextBg>(Search::IncludeInactive);
}

// Until the store manager is set there is nothing to ask, and the product kept in the card is
// given instead.
EProductId CShopMenuSpecialOfferScrews::GetId() const {
    return storeManager ? GetActiveProductId(*storeManager) : productId;
}

bool CShopMenuSpecialOfferScrews::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    const EProductId active = GetActiveProductId(content.StoreManager());
    // Being in the list is not enough: an offer can be generated and no longer available.
    return active != EProductId::None && content.StoreManager().IsSpecialOfferAvailable(active);
}

bool CShopMenuSpecialOfferScrews::ShouldBeVisible() const {
    // The day's screw offer may have changed since the card was set; `GetId` and `Set` follow it too.
    const EProductId active = GetActiveProductId(*storeManager);
    return active != EProductId::None && storeManager->IsSpecialOfferAvailable(active);
}

bool CShopMenuSpecialOfferScrews::IsHidden() const {
    return overlay && overlay->IsAvailable();
}

void CShopMenuSpecialOfferScrews::SetActive(bool state) {
    CShopMenuSpecialOfferForMoneyItem::SetActive(state);
    for (OrvelEngine::CUiResizableTextBg* bg : resizableTextBgs)
        bg->SetEnabled(state);
}

void CShopMenuSpecialOfferScrews::Set(bool animate) {
    // The order matters: first the new product, then the overlay for it, then the base, then the
    // count and the pictures, which look up the offer by this id.
    productId = GetActiveProductId(*storeManager);
    if (overlay)
        overlay->Init(productId);
    CShopMenuSpecialOfferForMoneyItem::Set(animate);
    SetRemainingCount();
    if (const CProductStore* product = StoreProduct(productId))
        SetRewardVisuals(*product);
}

void CShopMenuSpecialOfferScrews::SetRemainingCount() {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    // An offer that is gone reads as 0 left.
    numberLeft->SetText(AvailableCount(offer ? offer->RemainingCount.LocalValue : 0));
}

// Soft currency goes to the coins picture and uses up no screw picture. For screws, coins, other
// screws, the pictures are screw 0, coins, screw 1, and the index ends at 2. Null means that the
// screw pictures have run out.
CSpecialOfferRewardVisual* CShopMenuSpecialOfferScrews::VisualFor(ECurrency currency, size_t& screwIndex) const {
    if (currency == ECurrency::SoftCurrency)
        return coinsVisual.Get();
    return screwIndex < screwsVisuals.size() ? screwsVisuals[screwIndex++].Get() : nullptr;
}

void CShopMenuSpecialOfferScrews::SetRewardVisuals(const CProductStore&) {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    const COverrideProduct* override = offer && offer->OverrideProduct ? &*offer->OverrideProduct : nullptr;
    const ServerData::ERewardId rewardId = GetRewardId();
    // An offer may consist of extras alone. Without a reward and without an override the pictures
    // stay as they are.
    if (rewardId == ServerData::ERewardId::None) {
        if (override)
            SetOnlyExtra(*override);
        return;
    }
    const CRewardConstant* reward = ConstantReward(rewardId);
    if (!reward)
        return;
    const ERegion region = progress->HighestUnlockedRegion();
    size_t screwIndex = 0;
    for (const ServerData::SCurrencyReward& currency : reward->reward) {
        CSpecialOfferRewardVisual* visual = VisualFor(currency.currency, screwIndex);
        // Goes on instead of stopping, as soft currency later in the list still has its own
        // picture.
        if (!visual)
            continue;
        // The override's amount is added to the region's regular one: 500 and 100 show as 600.
        // Without an override the extra is 0.
        const int extra = override ? override->GetOverrideCurrency(currency.currency, region, true) : 0;
        visual->SetVisible(true);
        visual->Set(currency.currency, currency.GetCurrency(region, true).Value() + extra, EImageSize::S_or_M, false);
    }
}

// The counterpart for offers without a reward: the same choice of pictures, but the override's
// amount stands alone.
void CShopMenuSpecialOfferScrews::SetOnlyExtra(const COverrideProduct& override) {
    const ERegion region = progress->HighestUnlockedRegion();
    size_t screwIndex = 0;
    for (const ServerData::SCurrencyReward& currency : override.ExtraCurrencyRewards) {
        CSpecialOfferRewardVisual* visual = VisualFor(currency.currency, screwIndex);
        if (!visual)
            continue;
        visual->SetVisible(true);
        visual->Set(currency.currency, override.GetOverrideCurrency(currency.currency, region, true),
                    EImageSize::S_or_M, false);
    }
}

void CShopMenuSpecialOfferScrews::ExpectRewards() {
    CCurrencyParticleSources sources;
    // A picture that no reward has taken has currency `None` and gives no source. If two pictures
    // share a currency, the later one becomes its source.
    for (const Ref<CSpecialOfferRewardVisual>& visual : screwsVisuals)
        if (visual->CurrencyType() != ECurrency::None)
            sources[visual->CurrencyType()] = Ref<Tracked>(&visual->RectTransform());
    sources[ECurrency::SoftCurrency] = Ref<Tracked>(&coinsVisual->RectTransform());
    queuedRewards->SetLastSource(sources);
}

void CShopMenuSpecialOfferScrews::ValidatePurchaseResponseCallback(
    const ServerData::CValidatePurchaseResponse& response) {
    // The screws come through the queued rewards, which take every validated purchase after this card.
    KaChingCoins();
    CShopMenuSpecialOfferForMoneyItem::ValidatePurchaseResponseCallback(response);
}

// --- expand pack

void CShopMenuSpecialOfferExpandPack::Construct(CPlayerDataMaterialsManager& materialsManager,
                                                CPlayerDataProgressManager& playerDataProgressManager,
                                                CPlayerDataCurrencyManager& playerDataCurrencyManager) {
    materials = &materialsManager;
    progress = &playerDataProgressManager;
    currencies = &playerDataCurrencyManager;
}

void CShopMenuSpecialOfferExpandPack::Init(CShopMenuSpecialOffersContent& content) {
    CShopMenuSpecialOfferForMoneyItem::Init(content);
    // Inactive or not, the pictures are set up here once; Set then shows those that the reward
    // fills.
    for (const Ref<CSpecialOfferRewardVisual>& visual : itemsVisuals)
        visual->Init();
    coinsVisual->Init();
    resizableBgs = Owner().GetAllInChildren<OrvelEngine::CUiResizableTextBg>(Search::IncludeInactive);
}

bool CShopMenuSpecialOfferExpandPack::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    // Uses the content's store, since the card's own may not be set before Init. ShouldBeVisible
    // asks the same question later through `storeManager`.
    return IsGuaranteedSpecialOffer(productId) || content.StoreManager().IsSpecialOfferAvailable(productId);
}

bool CShopMenuSpecialOfferExpandPack::ShouldBeVisible() const {
    return IsGuaranteedSpecialOffer(productId) || storeManager->IsSpecialOfferAvailable(productId);
}

bool CShopMenuSpecialOfferExpandPack::IsHidden() const {
    return overlay && overlay->IsAvailable();
}

void CShopMenuSpecialOfferExpandPack::SetActive(bool state) {
    CShopMenuSpecialOfferForMoneyItem::SetActive(state);
    for (OrvelEngine::CUiResizableTextBg* bg : resizableBgs)
        bg->SetEnabled(state);
}

void CShopMenuSpecialOfferExpandPack::Set(bool animate) {
    // The base first, then the count and the pictures, both of which read the store's current
    // offer afresh.
    CShopMenuSpecialOfferForMoneyItem::Set(animate);
    SetRemainingCount();
    if (const CProductStore* product = StoreProduct(productId))
        SetRewardVisuals(*product);
}

void CShopMenuSpecialOfferExpandPack::SetRemainingCount() {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    numberLeft->SetText(AvailableCount(offer ? offer->RemainingCount.LocalValue : 0));
}

// Shows the first reward of the list, and of that the first currency and the first group of
// special items. Without a constant reward the pictures keep what they had.
void CShopMenuSpecialOfferExpandPack::SetRewardVisuals(const CProductStore& product) {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    const std::vector<ServerData::ERewardId> rewards = RewardList(offer, product);
    const CRewardConstant* reward = rewards.empty() ? nullptr : ConstantReward(rewards.front());
    if (!reward)
        return;
    const ERegion region = progress->HighestUnlockedRegion();
    if (!reward->reward.empty()) {
        const ServerData::SCurrencyReward& first = reward->reward.front();
        const int extra = offer && offer->OverrideProduct
                              ? offer->OverrideProduct->GetOverrideCurrency(first.currency, region, true)
                              : 0;
        coinsVisual->SetVisible(true);
        coinsVisual->Set(first.currency, first.GetCurrency(region, true).Value() + extra, EImageSize::S_or_M, false);
    }
    // A reward of currency alone ends here and leaves the item pictures untouched.
    if (reward->specialItems.empty())
        return;
    const float modifier =
        CConfigStatic::Regions().GetRegion(region).IncomeShopSpecialItemsAmountModificatorForSpecialOffers;
    const auto& items = reward->specialItems.front().Materials;
    for (size_t i = 0; i < items.size() && i < itemsVisuals.size(); ++i) {
        itemsVisuals[i]->SetVisible(true);
        // Rounded down after the region's modifier: 5 items at 1.5 make 7.5 and show as 7. The
        // credit after the purchase reads this number back, so the rounding decides what is added
        // too.
        itemsVisuals[i]->Set(items[i].MaterialId, int(std::floor(modifier * float(items[i].Count))));
    }
}

void CShopMenuSpecialOfferExpandPack::ValidatePurchaseResponseCallback(
    const ServerData::CValidatePurchaseResponse& response) {
    // Credits what the pictures hold, so the player gets the amounts last shown. Empty pictures
    // are skipped, as are amounts of 0, which the rounding down can produce: one item at 0.5 gives
    // 0.
    for (const Ref<CSpecialOfferRewardVisual>& visual : itemsVisuals)
        if (visual->MaterialId() != ServerData::EMaterialId::None && visual->Amount() > 0)
            materials->AddMaterial(visual->MaterialId(), visual->Amount(), Ref<Tracked>(&visual->RectTransform()));
    if (coinsVisual->CurrencyType() != ECurrency::None)
        currencies->AddCurrencyAmount(coinsVisual->CurrencyType(), coinsVisual->Amount(),
                                      Ref<Tracked>(&coinsVisual->RectTransform()));
    KaChingCoins();
    // Comes last, after the amounts have been read from the pictures and credited.
    CShopMenuSpecialOfferForMoneyItem::ValidatePurchaseResponseCallback(response);
}

}  // namespace Brinmoor

/*
 * Runs the shared widgets of the gallery on sample data, in place of a running game. An installer
 * creates the wallet, the progress and the city, binds them in the container and then fills the
 * presentation tables; components take what they need of these through Construct. After that each
 * component initialises its widget, puts it in a first state and hooks its buttons, and the
 * handlers pass new values to the widget. The pooled list works the other way round: it calls its
 * rows when they enter use, get an entry or leave.
 */
#include "tools/gallery/GalleryWidgets.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "tools/gallery/GalleryResources.h"

#include <array>

namespace Tools {

DEFINE_COMPONENT(CGalleryDeliveryRow)
DEFINE_COMPONENT(CGalleryDeliveryList)
DEFINE_COMPONENT(CGalleryCarousel)
DEFINE_COMPONENT(CGalleryMarkers)
DEFINE_COMPONENT(CGalleryPulseButton)
DEFINE_COMPONENT(CGalleryWave)

void CGalleryDeliveryRow::OnCollect() {
    Owner().SetActive(true);
    OrvelEngine::CExtension::SetEnableCanvas(*group, true);
}

// Undoes OnCollect in reverse order. Rows are used again and again, so a switch flipped in only
// one of the two methods would carry its last state into the row's next use.
void CGalleryDeliveryRow::OnRecycle() {
    OrvelEngine::CExtension::SetEnableCanvas(*group, false);
    Owner().SetActive(false);
}

void CGalleryDeliveryRow::Set(const CGalleryDelivery& entry) {
    if (!goodsKeys.empty()) {
        // Spreads the goods over the rows in turn: with three keys, number 7 gives kind 1, and the
        // row reads 8, since the shown number counts from one. The check above keeps the remainder
        // from dividing by zero.
        const size_t kind = static_cast<size_t>(entry.number) % goodsKeys.size();
        goods->SetKey(goodsKeys[kind]);
        // Keys and sprites pair up by index. The sprites may be fewer, and a good past their end
        // leaves the picture as it was.
        if (kind < goodsSprites.size())
            picture->SetSprite(goodsSprites[kind]);
    }
    number->SetText(std::to_string(entry.number + 1));
}

Platform::RectTransform& CGalleryDeliveryRow::GetTransform() {
    return Platform::RectTransform::Of(Owner());
}

void CGalleryDeliveryList::OnCreate() {
    // `count` must not be negative, as the cast would turn it into a huge size.
    deliveries.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        deliveries[static_cast<size_t>(i)].number = i;
    // The entries are numbered before the list gets them.
    Init(container, deliveries);
    SetActive(true);
}

void CGalleryCarousel::OnStart() {
    carousel->Init();
    carousel->SetActive(true);
}

void CGalleryMarkers::OnStart() {
    manager->Init();
    add->Clicked.Add(this, [this] {
        ++waiting;
        Refresh();
    });
    clear->Clicked.Add(this, [this] {
        waiting = 0;
        Refresh();
    });
    Refresh();
}

void CGalleryMarkers::Refresh() {
    using Brinmoor::EUiMarkerTextType;
    using Brinmoor::EUiMarkerType;
    // The badge gets a function instead of a number, which reads `waiting` whenever it is called.
    // It captures this component, so it must not be called once the component is gone. The other
    // two badges always report 1 and do not depend on the taps.
    manager->SetMarker([this] { return waiting; }, countBadge, *countHolder, EUiMarkerType::Critical,
                       EUiMarkerTextType::Number);
    manager->SetMarker([] { return 1; }, noticeBadge, *noticeHolder, EUiMarkerType::Noteworthy,
                       EUiMarkerTextType::ExclamationMark);
    manager->SetMarker([] { return 1; }, dotBadge, *dotHolder, EUiMarkerType::Info, EUiMarkerTextType::None);
}

void CGalleryPulseButton::OnCreate() {
    pulses->Initialize();
    button->Clicked.Add(this, [this] { pulses->Pulse(Brinmoor::EPulseTarget::Level); });
}

void CGalleryWave::OnCreate() {
    wave = &Owner().Require<Brinmoor::CTextWave>();
    wave->Init();
    // The wave writes tagged texts of its own; any other text is a new translation, whose letters wave from now on.
    wave->TargetText()->Changed.Add(this, [this](const std::string& text) {
        // Without this test the wave's own writes would come back through Changed and be waved
        // again, without end.
        if (!text.starts_with("<voffset"))
            wave->SetText(text);
    });
}

void CGalleryWave::OnStart() {
    // Feeds in the text that is already there, because the handler set up in OnCreate hears only
    // of changes.
    wave->SetText(wave->TargetText()->GetText());
    wave->SetAnimationActive(true);
}

}  // namespace Tools

namespace Tools {

DEFINE_COMPONENT(CGalleryGoodsHeader)
DEFINE_COMPONENT(CGalleryGoodsElement)
DEFINE_COMPONENT(CGalleryGoodsTable)
DEFINE_COMPONENT(CGalleryGoodsMenu)
DEFINE_COMPONENT(CGalleryControlsInstaller)
DEFINE_COMPONENT(CGalleryMaterials)
DEFINE_COMPONENT(CGalleryRegions)
DEFINE_COMPONENT(CGalleryPopUps)
DEFINE_COMPONENT(CGalleryPadlock)
DEFINE_COMPONENT(CGalleryCrateReward)
DEFINE_COMPONENT(CGalleryPopNumber)
DEFINE_COMPONENT(CGalleryShade)

namespace {

/// The goods' words and pictures go by the material's name.
void ShowGoods(ServerData::EMaterialId id, Platform::Text& name, Platform::Image& picture) {
    // One spelling serves both lookups: coal asks for the key "Gallery.Goods.Coal" and the sprite
    // "Coal", so renaming a material means renaming both. Without an asset source or a matching
    // sprite the picture stays as it is.
    const std::string spelling = Platform::EnumName(id);
    name.SetKey("Gallery.Goods." + spelling);
    if (auto* const assets = Platform::Stage::Current().Find<Platform::AssetSource>())
        if (std::shared_ptr<Platform::Sprite> sprite = assets->Find<Platform::Sprite>(spelling))
            picture.SetSprite(std::move(sprite));
}

}  // namespace

void CGalleryGoodsHeader::UpdateGraphics(ServerData::EMaterialId id) {
    // The base class does its own part first; the name and picture are added on top.
    CDropdownHeaderBase::UpdateGraphics(id);
    ShowGoods(id, *goodsName, *picture);
}

void CGalleryGoodsElement::UpdateGraphics(ServerData::EMaterialId id) {
    ShowGoods(id, *goodsName, *picture);
}

void CGalleryGoodsMenu::OnStart() {
    Init();
    Enable(ServerData::EMaterialId::Coal);
}

void CGalleryControlsInstaller::InstallBindings(Platform::Container& container) {
    // Each data object is created before the manager built on it. The header declares them in the
    // same order, so members are destroyed the other way round, manager before data; keep it so
    // when adding a pair.
    wallet = std::make_unique<Brinmoor::CPlayerDataCurrencies>(std::vector<ServerData::SCurrency>{});
    currencies = std::make_unique<Brinmoor::CPlayerDataCurrencyManager>(*wallet);
    progressData = std::make_unique<Brinmoor::CPlayerDataProgress>(
        ServerData::CPlayerDataProgressDto{.HighestUnlockedRegion = highestRegion});
    progress = std::make_unique<Brinmoor::CPlayerDataProgressManager>(*progressData);
    ServerData::CPlayerDataCityDto emptyCity;
    emptyCity.CityHall = std::make_shared<ServerData::CCityHallDto>();
    cityData = std::make_unique<Brinmoor::CPlayerDataCity>(emptyCity, nullptr);
    city = std::make_unique<Brinmoor::CPlayerDataCityManager>(*cityData);
    // The installer itself answers for the HUD's particles. The container is given references to
    // objects that the members here own, so the installer has to outlive their users.
    container.Add<Brinmoor::IHudParticles>(*this);
    container.Bind<Brinmoor::CPlayerDataCurrencyManager>(*currencies);
    container.Bind<Brinmoor::CPlayerDataProgressManager>(*progress);
    container.Bind<Brinmoor::CPlayerDataCityManager>(*city);
    // Leads a choice in the dropdown to ChangeWheelRegion of the page's own component.
    container.Bind<Brinmoor::ICrateWheelRegion>(*wheel);
}

void CGalleryControlsInstaller::Initialize() {
    // Goes first, since the pictures that fly come from these tables.
    resources->Fill();
    particles->Init();
}

void CGalleryMaterials::OnStart() {
    // Stops at the shorter list, so an icon without a material is left alone.
    for (size_t i = 0; i < icons.size() && i < materials.size(); ++i)
        icons[i]->Set(materials[i]);
    if (fly)
        fly->Clicked.Add(this, &CGalleryMaterials::Fly);
}

void CGalleryMaterials::Fly() {
    // `flights` is null until Construct has run, and an empty list would make the remainder below
    // divide by zero.
    if (!flights || icons.empty() || materials.empty())
        return;
    // Uses the same bound as the loop in OnStart, so only icons that were given a material are
    // chosen. With three icons and four materials the taps go 0, 1, 2, 0.
    const size_t index = next++ % std::min(icons.size(), materials.size());
    using Brinmoor::EParticleModule;
    Brinmoor::CParticlesManager& particles = flights->ParticlesManager();
    auto* const module = dynamic_cast<Brinmoor::CUiSheetParticleModulePooled*>(particles[EParticleModule::Materials]);
    if (!module)
        return;
    // Dressed for each flight, because a module from the pool may have flown another material
    // before.
    Brinmoor::CParticlesManager::DressForMaterial(*module, materials[index]);
    // The callback runs only later, so it holds a reference that it can test, in case the module
    // is gone by then. It copies `flights` too and needs nothing of this component.
    const Platform::Ref<Brinmoor::CUiSheetParticleModulePooled> flying(module);
    module->Emit(1, 0, fly->Owner().Position(), &icons[index]->IconRectTransform().Owner(), {},
                 [flights = flights, flying](Platform::Guid) {
                     if (flying)
                         flights->ParticlesManager().ReturnModule(EParticleModule::Materials, *flying);
                 });
}

void CGalleryRegions::OnStart() {
    dropdown->Init();
    dropdown->Enable(ServerData::ERegion::Region1);
}

void CGalleryRegions::ChangeWheelRegion(ServerData::ERegion region) {
    const Brinmoor::CResources* const resources = Brinmoor::CResources::Instance();
    const auto config = resources ? resources->Regions().GetConfig(region) : nullptr;
    // Without tables or a config for the region, the enum's name stands in. The line below the
    // dropdown then falls back to this bare name if its own translation is missing.
    const std::string name = config ? config->LocalizedName().value_or("") : std::string(Platform::EnumName(region));
    const OrvelEngine::CTranslation* const words = OrvelEngine::CTranslation::Instance();
    turned->SetText(words->GetText("Gallery.Widgets.Controls.Wheel", name).value_or(name));
}

namespace {

/// The screws in the order of their rarity.
constexpr std::array screwRarities{ServerData::ECurrency::CommonScrew, ServerData::ECurrency::UncommonScrew,
                                   ServerData::ECurrency::RareScrew, ServerData::ECurrency::EpicScrew,
                                   ServerData::ECurrency::LegendaryScrew};

Platform::Ref<Platform::RectTransform> SourceOf(Platform::Button& button) {
    return &Platform::RectTransform::Of(button.Owner());
}

}  // namespace

void CGalleryPopUps::OnStart() {
    icons->Init();
    dispatchers->Init();
    // The last argument is false here and true after a hire, which gives the total its temporary
    // colour.
    dispatchers->Set(busy, total, false);
    // The city raises this when a building goes into the stash; the page's stash is that city's.
    building->Clicked.Add(this, [this] {
        city->OnBuildingAddedToStash.Invoke(ServerData::ECityBuildingId::ClassicTownhouse,
                                            Brinmoor::CParticleSource(&Platform::RectTransform::Of(building->Owner())));
    });
    screws->Clicked.Add(this, &CGalleryPopUps::FlyScrews);
    hire->Clicked.Add(this, &CGalleryPopUps::Hire);
}

void CGalleryPopUps::FlyScrews() {
    // Goes through the five rarities in turn; the sixth tap flies common screws again.
    const ServerData::ECurrency rarity = screwRarities[screwRarity++ % screwRarities.size()];
    icons->Run(Brinmoor::EPopUpIconType::Screws,
               std::make_shared<Brinmoor::CPopUpScrewsData>(rarity, screwsHeld, screwsAmount, SourceOf(*screws)));
    // Added only after the flight has its data, which takes the count held before it: the first
    // tap passes 0 and 12, the second 12 and 12.
    screwsHeld += screwsAmount;
}

void CGalleryPopUps::Hire() {
    icons->Run(Brinmoor::EPopUpIconType::Dispatchers, std::make_shared<Brinmoor::CPopUpDispatcherData>(
                                                          ServerData::EDispatcher::Jacob, SourceOf(*hire), total, 1));
    // The flight above gets the total before the hire, and the count shows the one after: 3 and
    // then 4 on the first tap. `busy` stays at 1.
    dispatchers->Set(busy, ++total, true);
}

void CGalleryPadlock::OnStart() {
    padlock->Init();
    // The same call closes the padlock at the start and on `relock`, so both begin from one state.
    padlock->Rewind();
    unlock->Clicked.Add(this, [this] { padlock->PlayUnlockAnim(nullptr); });
    relock->Clicked.Add(this, [this] { padlock->Rewind(); });
}

void CGalleryCrateReward::OnStart() {
    crate->Init();
    Show();
    claim->Clicked.Add(this, [this] { crate->AnimateClaim(0, nullptr); });
    again->Clicked.Add(this, [this] { Show(); });
}

void CGalleryCrateReward::Show() {
    // Sets the same crate each time, which is how `again` brings it back after a claim.
    crate->Set(ServerData::ERewardId::VehicleBox, ServerData::ERegion::Region2, 3);
}

void CGalleryPopNumber::OnStart() {
    particles->Init();
    // The amount is text and is shown as written, sign included. It is read at the click, not at
    // the start.
    button->Clicked.Add(this,
                        [this] { particles->ShowPopNumber(amount, Platform::RectTransform::Of(button->Owner())); });
}

void CGalleryShade::OnStart() {
    // Done once at the start; nothing here sets the material again if `bottom` changes later.
    bar->SetMaterial(Platform::UiMaterials::Gradient(bottom));
}

}  // namespace Tools

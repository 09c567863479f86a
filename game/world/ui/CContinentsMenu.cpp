/*
 * Fills the continents menu from configuration and player data, and turns taps into travel. Each
 * opening rebuilds the list of continents and hands it to the pool; a row then gives its tiles
 * their regions, and each tile works out its progress, raw materials and lock before the row
 * averages the progress. Taps on material icons go up to their tile, which alone decides between
 * travelling and showing a refusal. The managers are kept as plain pointers and mostly used
 * unchecked, so `Construct` has to come before `Init`, and `Init` before `Set`.
 */
#include "game/world/ui/CContinentsMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CPulseController.h"
#include "game/world/ui/WorldUi.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CMaterialInRegion)
DEFINE_COMPONENT(CRegionInContinentItem)
DEFINE_COMPONENT(CContinentsMenuItem)
DEFINE_COMPONENT(CContinentsPool)
DEFINE_COMPONENT(CContinentsMenu)

namespace {

/// A share from 0 to 1 as a whole percentage, halves rounded up.
std::string Percent(float share) {
    // A share of 0.125 gives 12.5 + 0.5 = 13, and 0.996 gives 100, so 100 can show slightly before
    // everything is done.
    const FormatArgument arguments[] = {int(std::floor(share * 100 + 0.5f))};
    return TextOrEmpty("ContinentsMenu.Percent", arguments);
}

void ShowLocalized(std::string_view key, int number) {
    const FormatArgument arguments[] = {number};
    CUiSimpleTooltip::ShowMain(key, arguments);
}

}  // namespace

// --- a material of a tile

void CMaterialInRegion::Construct(CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress) {
    materialsManager = &materials;
    progressManager = &progress;
}

// The tile is kept for its region and its travel checks. Each call adds a click listener, which
// `Dispose` takes off again.
void CMaterialInRegion::Init(CRegionInContinentItem& tile) {
    regionItem = &tile;
    button->Clicked.Add(this, &CMaterialInRegion::OnClick);
}

void CMaterialInRegion::Dispose() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

// A material whose picture isn't loaded looks as blank as `None`, but its id is kept, so it still
// reacts to taps and can show its padlock. `SetLocked` comes last because it reads the new id.
void CMaterialInRegion::Set(EMaterialId material) {
    id = material;
    const bool shown = material != EMaterialId::None && WorldUi::IsMaterialImageLoaded(material, false);
    image->SetSprite(shown ? WorldUi::MaterialImage(material, EImageSize::S_or_M) : nullptr);
    image->SetColor(shown ? Color::white : Color(1, 1, 1, 0));
    SetLocked();
}

// Locked when no building yields the material, when the player's building is still locked, or when
// the player's level doesn't reach the tile's region. The last test compares enum values, so
// regions must be numbered in the order they open. An empty icon may count as locked, but its
// padlock stays hidden.
void CMaterialInRegion::SetLocked() {
    const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(id);
    const ERegion reach = CConfigStatic::Regions().GetPlayerHighestAvailableRegion(progressManager->Level());
    locked = !building || materialsManager->IsWorldBuildingLocked(building->Id) ||
             (regionItem && reach < regionItem->RegionId());
    SetEnableCanvas(*lockedCG, locked && id != EMaterialId::None);
}

// The icon's own lock isn't tested here: the tile makes the checks, so that a refused tap can tell
// the player why.
void CMaterialInRegion::OnClick() {
    if (regionItem && id != EMaterialId::None)
        regionItem->GoToMaterial(id);
}

// --- a region's tile

void CRegionInContinentItem::Construct(CPlayerDataProgressManager& progressData, CPlayerDataContractsManager& contracts,
                                       CGameModeManager& modes, CMenuManagerGlobal& menus,
                                       CPlayerDataMaterialsManager& materialsData, CPulseController* pulse) {
    progressManager = &progressData;
    contractsManager = &contracts;
    gameModeManager = &modes;
    menuManagerGlobal = &menus;
    materialsManager = &materialsData;
    pulseController = pulse;
}

// The tile and its padlock have separate buttons with one handler, which picks travel or refusal
// from `locked`.
void CRegionInContinentItem::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    for (OrvelEngine::CUiText* text : {&regionNumber, &title, &progress, &lockedText})
        text->Init();
    btn->Clicked.Add(this, &CRegionInContinentItem::OnClick);
    lockedBtn->Clicked.Add(this, &CRegionInContinentItem::OnClick);
    for (const Ref<CMaterialInRegion>& material : materials)
        material->Init(*this);
}

void CRegionInContinentItem::Dispose() {
    for (Button* button : {btn.Get(), lockedBtn.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
    for (const Ref<CMaterialInRegion>& material : materials)
        if (material)
            material->Dispose();
}

// The region is stored first because the steps below, and the icons' lock test, read it back.
// `None` returns before any configuration lookup, and its share of 1 is what the row's average
// counts for a hidden tile.
void CRegionInContinentItem::Set(ERegion region) {
    regionId = region;
    if (region == ERegion::None) {
        SetEnableCanvas(*canvasGroup, false);
        percentageFinished = 1;
        return;
    }
    SetEnableCanvas(*canvasGroup, true);
    const int number = int(region);
    regionNumber.SetValue(number);
    title.SetValue(TextOrEmpty(fmt::format("Region.{0}.Name", number), {}));
    const CResources* const resources = CResources::Instance();
    if (const auto config = resources ? resources->Regions().GetConfig(region) : nullptr)
        background->SetSprite(config->ContinentsMenuImage());
    SetProgress();
    SetMaterials();
    SetLock();
}

void CRegionInContinentItem::SetProgress() {
    percentageFinished = contractsManager->GetRegionCompleteness(regionId);
    progress.SetValue(Percent(percentageFinished));
}

// Raw materials fill the icons in configuration order. With two raw materials and three icons the
// third gets `None`; raw materials beyond the number of icons aren't shown.
void CRegionInContinentItem::SetMaterials() {
    std::vector<EMaterialId> raw;
    for (const CConfigStaticMaterialItem* material : CConfigStatic::Materials().GetMaterialsFromRegion(regionId))
        if (material->Raw)
            raw.push_back(material->MaterialId);
    for (size_t i = 0; i < materials.size(); ++i)
        materials[i]->Set(i < raw.size() ? raw[i] : EMaterialId::None);
}

// Reaching the required level is enough: if it is 12, level 11 is locked and level 12 is open. The
// result is kept until the next `Set`, and taps rely on it.
void CRegionInContinentItem::SetLock() {
    const int required = CConfigStatic::Regions().GetRegion(regionId).RequiredPlayerLevel;
    locked = progressManager->Level() < required;
    SetEnableCanvas(*lockedCg, locked);
    const FormatArgument arguments[] = {required};
    lockedText.SetValue(TextOrEmpty("ContinentsMenu.Level", arguments));
}

void CRegionInContinentItem::Travel(std::shared_ptr<CGameModeDataWorld> data) {
    menuManagerGlobal->CloseMenu(int(EGlobalMenuId::Continents));
    gameModeManager->LoadGameMode(EGameMode::World, std::move(data));
}

void CRegionInContinentItem::RefuseByLevel(int level) {
    ShowLocalized("Generic.UnlockAt", level);
    if (pulseController)
        pulseController->Pulse(EPulseTarget::Level);
}

void CRegionInContinentItem::OnClick() {
    if (regionId == ERegion::None)
        return;
    if (!locked) {
        auto data = std::make_shared<CGameModeDataWorld>();
        data->SetRegion(regionId);
        Travel(std::move(data));
        return;
    }
    RefuseByLevel(CConfigStatic::Regions().GetRegion(regionId).RequiredPlayerLevel);
}

// Regions are compared by enum value: with 3 as the highest unlocked, a material of region 4 is
// refused and the tooltip gets the number 4.
bool CRegionInContinentItem::PassesRegionCheck(EMaterialId material) const {
    const auto* config = CConfigStatic::Materials().GetMaterial(material);
    const ERegion region = config ? config->Region : ERegion::None;
    if (region <= progressManager->HighestUnlockedRegion())
        return true;
    ShowLocalized("Region.Locked", int(region));
    WorldUi::PlayFailedClick();
    return false;
}

// Only a locked building that is the final reward of a story contract can be refused here. The
// level is tested before the contract: with an opening level of 20, a player at 18 is told the
// level, while one at 20 with the contract unfinished gets the contract message.
bool CRegionInContinentItem::PassesStoryCheck(EMaterialId material) {
    const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
    if (!building || building->Id == EWorldBuildingId::None || !materialsManager->IsWorldBuildingLocked(building->Id))
        return true;
    const auto* story = CConfigStatic::StoryContracts().GetStoryContractWithFinalRewardAsWorldBuilding(building->Id);
    if (!story)
        return true;
    if (progressManager->Level() < story->OpenLevel) {
        RefuseByLevel(story->OpenLevel);
        WorldUi::PlayFailedClick();
        return false;
    }
    if (contractsManager->IsStoryContractFinished(story->StoryContract))
        return true;
    CUiSimpleTooltip::ShowMain("StoryContract.Locked");
    WorldUi::PlayFailedClick();
    return false;
}

// On a locked tile `OnClick` shows the level needed instead of travelling. Otherwise the region
// check runs first and stops the story check when it fails, so one tap gives at most one refusal.
void CRegionInContinentItem::GoToMaterial(EMaterialId material) {
    if (locked) {
        OnClick();
        return;
    }
    if (!PassesRegionCheck(material) || !PassesStoryCheck(material))
        return;
    auto data = std::make_shared<CGameModeDataWorld>();
    data->SetMaterial(material);
    Travel(std::move(data));
}

// --- a continent's row

void CContinentsMenuItem::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    title.Init();
    progress.Init();
    for (const Ref<CRegionInContinentItem>& region : regions)
        region->Init();
}

void CContinentsMenuItem::OnCollect() {
    SetEnableCanvas(*canvasGroup, true);
}

void CContinentsMenuItem::OnRecycle() {
    SetEnableCanvas(*canvasGroup, false);
}

RectTransform& CContinentsMenuItem::GetTransform() {
    return RectTransform::Of(Owner());
}

// Empty configuration entries are skipped, so later regions move up a tile. Regions beyond the
// number of tiles are dropped, and spare tiles are hidden.
void CContinentsMenuItem::Set(const CContinentsMenu::CContinentData& entry) {
    title.SetValue(TextOrEmpty(fmt::format("Continent.{0}.Name", int(entry.Id)), {}));
    std::vector<ERegion> shown;
    if (const CResources* resources = CResources::Instance())
        if (const auto config = resources->Continents().GetConfig(entry.Id))
            for (const auto& region : config->Regions())
                if (region)
                    shown.push_back(region->Id());
    // The average runs over all tiles, hidden ones counting as 1: shares of 0.5 and 0 beside one
    // hidden tile give 1.5 / 3, shown as 50. Each tile must be set before its share is read. A row
    // without tiles shows 100, which also avoids dividing by zero.
    float sum = 0;
    for (size_t k = 0; k < regions.size(); ++k) {
        regions[k]->Set(k < shown.size() ? shown[k] : ERegion::None);
        sum += regions[k]->PercentageFinished();
    }
    progress.SetValue(Percent(regions.empty() ? 1 : sum / float(regions.size())));
}

// --- the menu

OrvelEngine::CMenuBase& CContinentsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The listener is registered under this menu, which lets `Dispose` remove it although it is a
    // lambda.
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    data.clear();
    pool->Init(*diContainer, data);
    pool->SetActive(false);
    return CMenuQuentaBase::Init(owner);
}

CContinentsPool& CContinentsMenu::Pool() const {
    return *pool;
}

int CContinentsMenu::GetPreloadLevel() const {
    return CConfigStatic::Regions().GetRegion(ERegion::Region4).RequiredPlayerLevel;
}

// The list is cleared first, or a second opening would show each continent twice. Without
// resources it stays empty.
void CContinentsMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    data.clear();
    if (const CResources* resources = CResources::Instance())
        for (const auto& continent : resources->Continents().GetAllConfigs())
            if (continent)
                data.emplace_back().Id = continent->Id();
    pool->Init(*diContainer, data);
    pool->SetActive(true);
}

// The rows are switched off at the end of closing, not at its start, so they stay in place while
// the menu closes.
void CContinentsMenu::MenuCloseEnd() {
    pool->SetActive(false);
    CMenuQuentaBase::MenuCloseEnd();
}

void CContinentsMenu::Dispose() {
    if (closeButton)
        closeButton->Clicked.RemoveAllOf(*this);
}

void CContinentsMenu::OnDestroy() {
    Dispose();
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor

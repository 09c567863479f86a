/*
 * Fills and drives three tags: a region's lock, a way back to the city, and a marker over a world
 * building. Init comes first and takes from the manager what the tag needs later; the spawn record
 * then tells the region or building tag which place it stands for, and that stored id decides what
 * a tap does. A record of another type leaves that id as it was. The city and building tags find
 * their peers by casting the owner to CUiNameTagManagerWorld, so under another manager their taps
 * do nothing.
 */
#include "game/ui/nametags/CUiNameTagRegion.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::ERegion;

DEFINE_COMPONENT(CUiNameTagRegion)
DEFINE_COMPONENT(CUiNameTagPlayerCity)
DEFINE_COMPONENT(CUiNameTagWorldBuilding)

namespace {

std::string RequiredLevelText(int level) {
    // With no translation object, or no text under the key, the label is empty rather than an
    // error.
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    const FormatArgument arguments[] = {level};
    return translation ? translation->GetTextWithArguments("NameTag.RegionLevel", arguments).value_or(std::string())
                       : std::string();
}

}  // namespace

// --- region

void CUiNameTagRegion::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    numberText = owner.CreateNameTagText(ENameTagTextType::Outline, *numberTransform);
    if (numberText) {
        // DrawnSize of 2 makes these 60 and 56, so at the smallest scale of 0.5 the number reads
        // as 30 and 28.
        numberText->SetTextSize(30 * DrawnSize, 28 * DrawnSize);
        numberText->SetTextColor(Color::white);
    }
    if (nameTagText) {
        nameTagText->SetTextSize(27 * DrawnSize, 23 * DrawnSize);
        nameTagText->SetTextColor(Color::white);
    }
    // Only the texts that were really made go into the list, so the base class gets no null among
    // them.
    std::vector<CUiNameTagText*> texts;
    for (CUiNameTagText* text : {nameTagText, numberText})
        if (text)
            texts.push_back(text);
    SetNameTagTexts(std::move(texts));
}

void CUiNameTagRegion::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    const auto* record = dynamic_cast<const CNameTagDataRegion*>(&data);
    if (!record)
        return;
    region = record->WorldRegion;
    // May be null. The icon then keeps its sprite, and the number falls back to the numeric value
    // of the region's id.
    const std::shared_ptr<CConfigRegion> config = GetRegionConfig(region);
    if (config && icon) {
        icon->SetSprite(config->NameTagBackground());
        // Comes after SetSprite, since the native size is that of the sprite now set.
        icon->SetNativeSize();
    }
    // The first region is open from the start: its tag stands for the player's city, which opens at level 12.
    const bool first = region == ERegion::Region1;
    // The first region's level comes from the constant, not from the region table, so this tag and
    // the tooltip in OnButtonClick name the same level.
    const int level =
        first ? CityUnlockLevel : ServerData::CConfigStatic::Regions().GetRegion(region).RequiredPlayerLevel;
    SetNameTagText(RequiredLevelText(level));
    if (numberText)
        numberText->SetText(first ? std::string() : config ? config->RegionNumber() : std::to_string(int(region)));
    // Set both ways on each spawn, because a reused tag may have stood for another region before:
    // the cloud is off for Region1 and on for the others.
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupCloud, !first);
}

std::shared_ptr<CConfigRegion> CUiNameTagRegion::GetRegionConfig(ServerData::ERegion region) {
    const CResources* const resources = CResources::Instance();
    return resources ? resources->Regions().GetConfig(region) : nullptr;
}

// The formula comes to 30 / distance in the city and 150 / distance on the world map, held between
// 0.5 and 1. On the map the tag is full size up to 150 units, 0.75 at 200, and half size from 300
// on; in the city those limits are 30 and 60. At distance 0 the quotient is infinite and clamps to
// 1.
float CUiNameTagRegion::TargetScale(float distance, bool worldMode) {
    const float factor = worldMode ? 0.2f : 1.0f;
    return std::clamp(3.0f / (factor * distance * 0.1f), 0.5f, 1.0f);
}

void CUiNameTagRegion::UpdateElement() {
    CUiNameTagBaseText::UpdateElement();
    // With no camera there is no distance to measure, so the scale's target and the number's
    // position are left alone for this update.
    const Node* camera = Manager().CameraController().CameraTransform();
    if (!camera)
        return;
    const IGameModeState* modes = Manager().GameModeManager();
    // The active mode decides the factor; the owner's own mode stands in only when there is no
    // mode manager.
    const bool worldMode = (modes ? modes->ActiveGameMode() : Manager().GameMode()) == EGameMode::World;
    EaseScale(TargetScale(glm::length(camera->Position() - WorldPosition()), worldMode));
    if (numberText)
        numberText->UpdateScreenPosition();
}

void CUiNameTagRegion::SetActive(bool active) {
    CUiNameTagBaseText::SetActive(active);
    if (numberText)
        numberText->SetActive(active);
}

// Here true means hidden, the reverse of SetActive, so the number gets the negated state.
void CUiNameTagRegion::Hide(bool state, bool force) {
    CUiNameTagBaseText::Hide(state, force);
    if (numberText)
        numberText->SetActive(!state);
}

void CUiNameTagRegion::OnButtonClick() {
    // Region1 stands for the city, so it has a message of its own with the level filled in; the
    // other regions look theirs up by id.
    if (region == ERegion::Region1) {
        const FormatArgument arguments[] = {CityUnlockLevel};
        CUiSimpleTooltip::ShowMain("City.RequiredLevel", arguments);
    } else if (CUiSimpleTooltip* const tooltip = CUiSimpleTooltip::Main()) {
        tooltip->Show(CTranslationRegionUnlockAtLevel::GetLocalizedTextWithDetail(region).value_or(std::string()));
    }
    // Outside both branches, so the level pulses even when there was no tooltip to show.
    if (CPulseController* const pulse = Manager().PulseController())
        pulse->Pulse(EPulseTarget::Level);
}

// --- player's city

void CUiNameTagPlayerCity::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    // Under a manager of another type both pointers stay null, which OnButtonClick tests before it
    // does anything.
    if (const auto* world = dynamic_cast<const CUiNameTagManagerWorld*>(&owner)) {
        menuManagerWorld = world->MenuManagerWorld();
        gameModeManager = world->ModeManager();
    }
}

void CUiNameTagPlayerCity::OnButtonClick() {
    // Only from the map's idle state: another world menu keeps the player where they are.
    if (!menuManagerWorld || !gameModeManager || !menuManagerWorld->IsOpenedMenu(int(EWorldMenuId::Materials)))
        return;
    gameModeManager->LoadGameMode(EGameMode::City, nullptr);
}

// --- world building

void CUiNameTagWorldBuilding::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    if (const auto* world = dynamic_cast<const CUiNameTagManagerWorld*>(&owner))
        worldController = world->GameModeControllerWorld();
}

void CUiNameTagWorldBuilding::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBase::OnNameTagSpawned(data);
    const auto* record = dynamic_cast<const CNameTagDataBuildingMaterial*>(&data);
    if (!record)
        return;
    // Stored before the lookup of the picture, so a tap still reaches the right building when it
    // has no config or the tag has no icon.
    worldBuilding = record->WorldBuildingId;
    if (const auto config = GetNameTagConfig(worldBuilding); config && icon) {
        icon->SetSprite(CResourceLinks::LoadSprite(config->SpriteNameTagIcon()));
        icon->SetNativeSize();
    }
}

// Null when the resources are not there; the caller then leaves the icon as it is.
std::shared_ptr<CConfigWorldBuilding> CUiNameTagWorldBuilding::GetNameTagConfig(ServerData::EWorldBuildingId id) {
    const CResources* const resources = CResources::Instance();
    return resources ? resources->WorldBuildings().GetConfig(id) : nullptr;
}

void CUiNameTagWorldBuilding::OnButtonClick() {
    // JumpToWorld is asked for at the tap rather than kept from Init, and a null result makes the
    // tap do nothing.
    if (worldController && worldController->JumpToWorld())
        worldController->JumpToWorld()->OnWorldBuildingClick(worldBuilding);
}

}  // namespace Brinmoor

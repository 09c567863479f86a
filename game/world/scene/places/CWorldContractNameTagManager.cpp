/*
 * Keeps a map from contract id to the handle of its name tag, and builds what the tag shows from
 * the contract, its place on the map, the story config and the dispatch menu. `SpawnNameTags`
 * refills the map when the world mode is enabled; after that, events add, refresh or release
 * single tags through the methods that take an id. Spawning and refreshing share
 * `GetNameTagContractData`, so a tag is recomputed whole, never patched. The subscriptions made in
 * `Init` outlast the mode, while the handles are dropped whenever it is disabled, so an id without
 * a tag is an ordinary case throughout.
 */
#include "game/world/scene/places/CWorldContractNameTagManager.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CModeSteps.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/ui/nametags/CUiNameTagContract.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/places/CContractPosition.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EContractType;

DEFINE_COMPONENT(CWorldContractNameTagManager)

SCENE_OBJECT(World, CWorldContractNameTagManager);
MODE_STEP(World, Initialize, CWorldContractNameTagManager, Init);
MODE_STEP(World, Enabled, CWorldContractNameTagManager, SpawnNameTags);
MODE_STEP(World, Disabled, CWorldContractNameTagManager, OnWorldGameModeDisabled);

// The dispatchers manager and the hint arrows may be null and are checked where they are used; the
// others are required.
void CWorldContractNameTagManager::Construct(CUiNameTagManagerWorld& nameTags, CRegionManager& regions,
                                             CContractsPositionsManager& positions,
                                             CPlayerDataContractsManager& contracts,
                                             CGameModeControllerWorld& controller,
                                             CPlayerDataDispatchersManager* dispatchers, CMenuManagerWorld& menus,
                                             CHintArrowController* hintArrows) {
    nameTagManager = &nameTags;
    regionManager = &regions;
    contractsPositionsManager = &positions;
    contractsManager = &contracts;
    gameModeControllerWorld = &controller;
    dispatchersManager = dispatchers;
    menuManagerWorld = &menus;
    hintArrowController = hintArrows;
}

void CWorldContractNameTagManager::Init() {
    // Subscribes once for the object's lifetime, however often the mode starts; `OnDestroy` reads
    // the same flag to know whether there is anything to undo.
    if (listening)
        return;
    listening = true;
    contractsManager->SubscribeForContractsChange(*this);
    if (dispatchersManager)
        dispatchersManager->OnChange.AddListener(this, &CWorldContractNameTagManager::OnDispatcherChanged);
    // The listener is a lambda, which can't be named again for removal, so `OnDestroy` drops it by
    // its owner instead.
    menuManagerWorld->OnDispatchForContractMenuChanged.AddListener(
        this, [this](const std::string& id) { UpdateNameTag(id); });
}

void CWorldContractNameTagManager::OnDestroy() {
    if (!listening)
        return;
    contractsManager->UnsubscribeFromContractsChange(*this);
    if (dispatchersManager)
        dispatchersManager->OnChange.RemoveListener(this, &CWorldContractNameTagManager::OnDispatcherChanged);
    menuManagerWorld->OnDispatchForContractMenuChanged.RemoveListenersOf(*this);
}

void CWorldContractNameTagManager::SpawnNameTags() {
    // Handles still in the map belong to live tags, since disabling the mode empties it. They are
    // released before the map is cleared, or nothing would be left to release them by.
    for (const auto& [id, tag] : contractNameTags)
        nameTagManager->ReleaseNameTag(tag);
    contractNameTags.clear();
    for (const CContractDecoratorPtr& held : contractsManager->GetAllContracts())
        SpawnNameTag(held->Id());
}

void CWorldContractNameTagManager::SpawnNameTag(const std::string& id) {
    const CContractDecoratorPtr held = contractsManager->GetContract(id, true);
    // The check for an existing entry matters because both `OnContractAdded` and
    // `OnContractIsAvailable` can ask for the same id: a second spawn would overwrite the first
    // handle and leave that tag on screen with no one to release it.
    if (!held || contractNameTags.contains(id) || !regionManager->IsRegionActive(held->Contract->Region) ||
        !contractsManager->IsContractAvailable(id))
        return;
    const std::optional<CNameTagDataContract> data = GetNameTagContractData(id);
    if (!data)
        return;
    const ENameTagType type =
        held->Contract->Type == EContractType::Story ? ENameTagType::StoryContract : ENameTagType::Contract;
    // The entry is written only once the data is known, so a contract whose place is missing gets
    // no entry and can be tried again by a later event.
    contractNameTags[id] = nameTagManager->SpawnNameTag(type, *data);
}

void CWorldContractNameTagManager::ReleaseNameTag(const std::string& id) {
    const auto found = contractNameTags.find(id);
    if (found == contractNameTags.end())
        return;
    nameTagManager->ReleaseNameTag(found->second);
    contractNameTags.erase(found);
}

// Never spawns: an id without a tag is ignored. If the data can't be built, because the place is
// gone for instance, the tag keeps what it last showed.
void CWorldContractNameTagManager::UpdateNameTag(const std::string& id) {
    const auto found = contractNameTags.find(id);
    if (found == contractNameTags.end() || !contractsManager->GetContract(id, true))
        return;
    if (const std::optional<CNameTagDataContract> data = GetNameTagContractData(id))
        nameTagManager->UpdateNameTag(found->second, *data);
}

int CWorldContractNameTagManager::FindNameTag(const std::string& id) const {
    const auto found = contractNameTags.find(id);
    return found == contractNameTags.end() ? -1 : found->second;
}

Platform::RectTransform* CWorldContractNameTagManager::GetNameTagTutorialRectTransform(const std::string& id) const {
    const auto found = contractNameTags.find(id);
    if (found == contractNameTags.end())
        return nullptr;
    // The handle may lead to no tag or to one of another kind; the cast gives null for both.
    auto* const tag = dynamic_cast<CUiNameTagContract*>(nameTagManager->GetNameTag(found->second));
    return tag ? &tag->TutorialRectTransform() : nullptr;
}

void CWorldContractNameTagManager::PulseContractNameTag(const std::string& id) {
    const auto found = contractNameTags.find(id);
    // Without the arrow controller the tag doesn't pulse either: the two hints come together or
    // not at all.
    if (found == contractNameTags.end() || !hintArrowController)
        return;
    auto* const tag = dynamic_cast<CUiNameTagContract*>(nameTagManager->GetNameTag(found->second));
    if (!tag)
        return;
    hintArrowController->ShowAt(tag->TutorialRectTransform().Owner(), EArrowDirection::Down);
    tag->Pulse();
}

bool CWorldContractNameTagManager::IsContractDone(const std::string& id) const {
    return contractsManager->IsContractFullyTransported(id);
}

std::optional<CNameTagDataContract> CWorldContractNameTagManager::GetNameTagContractData(const std::string& id) const {
    const CContractDecoratorPtr held = contractsManager->GetContract(id, true);
    // A place missing from the scene is logged, so that it shows as more than a tag that is not there.
    const Node* const anchor =
        held ? contractsPositionsManager->GetContractNameTagPosition(held->Contract->ContractPosition) : nullptr;
    if (!anchor)
        return std::nullopt;
    const CContractItem& contract = *held->Contract;
    // Contracts that aren't story contracts stay `Unlocked`; only stories can be shown as locked.
    ENameTagContractState state = ENameTagContractState::Unlocked;
    const ServerData::CConfigStaticStoryContractItem* story = nullptr;
    if (contract.Type == EContractType::Story) {
        const ServerData::EStoryContract storyId = contract.ContractStoryContext.Story;
        story = ServerData::CConfigStatic::StoryContracts().GetStoryContract(storyId);
        // `LockedLevel` is shown only when the level is the sole obstacle. A story that is behind
        // its level and also has a dependent contract gives `LockedStory`, as does one that isn't
        // behind its level; the level is named only when `GetDependentContract` gives nothing.
        if (!contractsManager->ShouldBeUnlocked(storyId))
            state = !contractsManager->GetDependentContract(storyId) && contractsManager->IsLockedBehindLevel(storyId)
                        ? ENameTagContractState::LockedLevel
                        : ENameTagContractState::LockedStory;
    }
    const bool done = contractsManager->IsContractFullyTransported(id);
    const bool menuShowsIt = menuManagerWorld->IsDispatchForContractMenuActive(id);
    Vec3 point = anchor->Position();
    // A story task can set its own tag height, measured from the anchor's parent and not from the
    // anchor. With the parent at y = 10, the anchor at y = 18 and a height of 5, the tag stands at
    // y = 15; x and z remain the anchor's. Without a parent the height counts from 0.
    if (story)
        if (const auto* task = story->GetTask(contract.ContractStoryContext.Task); task && task->NameTagHeight) {
            const Node* parent = anchor->Parent();
            point.y = (parent ? parent->Position().y : 0) + *task->NameTagHeight;
        }
    CNameTagDataContract data;
    // The claim is offered only when everything is transported and the dispatch menu isn't open
    // for this contract. That is why a change of that menu has to refresh the tag.
    data.SetContractId(id)
        .SetState(state)
        .SetDone(done)
        .SetNew(!contract.SeenContract.LocalValue)
        .SetClaimActive(done && !menuShowsIt);
    data.SetWorldPosition(point);
    return data;
}

void CWorldContractNameTagManager::OnContractAdded(const std::string& contractId,
                                                   [[maybe_unused]] const std::optional<std::string>& replacedId) {
    if (contractsManager->IsContractAvailable(contractId))
        SpawnNameTag(contractId);
}

void CWorldContractNameTagManager::OnContractRemoved(const CContractDecoratorPtr& decorator) {
    ReleaseNameTag(decorator->Id());
}

void CWorldContractNameTagManager::OnContractMaterialChanged(const std::string& contractId,
                                                             [[maybe_unused]] int materialCarried) {
    UpdateNameTag(contractId);
}

// Covers a contract that was added before it was available, which `OnContractAdded` passed over.
void CWorldContractNameTagManager::OnContractIsAvailable(const std::string& contractId) {
    SpawnNameTag(contractId);
}

void CWorldContractNameTagManager::OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher,
                                                       [[maybe_unused]] const SDispatcherItemPrototype& before) {
    // Only a dispatcher now in `GoForContract` matters here; other changes leave the tags alone.
    if (dispatcher.CurrentStatus() != ServerData::EDispatcherStatus::GoForContract)
        return;
    // Refreshes all tags, as the contract isn't looked up from the dispatcher. `UpdateNameTag`
    // leaves the map itself untouched; releasing a tag inside this loop would invalidate the
    // iterator.
    for (const auto& [id, tag] : contractNameTags)
        UpdateNameTag(id);
}

}  // namespace Brinmoor

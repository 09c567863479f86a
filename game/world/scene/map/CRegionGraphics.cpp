/*
 * Shows and hides the clouds, outskirts and contract-bound objects over a continent's regions. The
 * continent manager's Init hides each graphic and gives it the manager; Enable then lets each work
 * out its own state, and Release hides them all. Init has to come first, because the graphics read
 * progress and contracts through that manager. A cloud also ties a name tag to its state, and a
 * dependent graphic listens for contract changes between those calls.
 */
#include "game/world/scene/map/CRegionGraphics.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ERegion;

DEFINE_COMPONENT(CRegionGraphicsCloud)
DEFINE_COMPONENT(CRegionGraphicsOutskirt)
DEFINE_COMPONENT(CRegionGraphicsDependent)
DEFINE_COMPONENT(CContinentGraphicsManager)

void CRegionGraphicsBase::Init(CContinentGraphicsManager& graphicsManager) {
    manager = &graphicsManager;
    SetState(false);
}

bool CRegionGraphicsBase::IsRegionLocked() const {
    // Compares the regions' numbers, so these must rise in the order of unlocking: with 3 as the
    // highest unlocked, region 3 is open and region 4 is locked.
    return int(manager->ProgressManager().HighestUnlockedRegion()) < int(region);
}

void CRegionGraphicsBase::ProcessState() {
    SetState(IsRegionLocked());
}

void CRegionGraphicsBase::SetState(bool state) {
    isActive = state;
    Owner().SetActive(state);
}

void CRegionGraphicsCloud::Init(CContinentGraphicsManager& graphicsManager) {
    // Inactive children are searched too, so the clip is found even when its object starts out
    // switched off.
    dissolveAnimation = Owner().GetInChildren<ClipPlayer>(Search::IncludeInactive);
    CRegionGraphicsBase::Init(graphicsManager);
}

void CRegionGraphicsCloud::SetState(bool state) {
    CRegionGraphicsBase::SetState(state);
    if (!state) {
        ReleaseNameTag();
        return;
    }
    // A cloud that already has its tag keeps it, so showing it twice, as when Dissolve follows
    // Enable, spawns no second tag that nobody would release.
    if (nameTagIndex)
        return;
    CNameTagDataRegion data;
    data.SetWorldRegion(Region()).SetWorldPosition(nameTagTransform->Position());
    nameTagIndex = nameTagManager->SpawnNameTag(ENameTagType::Region, data);
}

void CRegionGraphicsCloud::ReleaseNameTag() {
    if (!nameTagIndex)
        return;
    nameTagManager->ReleaseNameTag(*nameTagIndex);
    nameTagIndex.reset();
}

void CRegionGraphicsCloud::Dissolve() {
    // The region may already count as unlocked and its cloud be hidden, so the cloud is switched
    // on here whatever the progress says. This also spawns the name tag if it is gone.
    SetState(true);
    if (dissolveAnimation && !dissolveAnimation->clips.empty()) {
        dissolveAnimation->Sample({}, 0);
        dissolveAnimation->Play();
    }
    Start(ReleaseNameTagLater());
}

Routine CRegionGraphicsCloud::ReleaseNameTagLater() {
    co_await WaitSeconds(NameTagReleaseDelay);
    // Does nothing if the tag was already released, for example because the continent was hidden
    // during the wait.
    ReleaseNameTag();
}

void CRegionGraphicsDependent::Init(CContinentGraphicsManager& graphicsManager) {
    CRegionGraphicsBase::Init(graphicsManager);
    manager->ContractManager().OnContractChanged.AddListener(this, &CRegionGraphicsDependent::OnContractChanged);
}

void CRegionGraphicsDependent::OnDestroy() {
    // Without a manager Init never ran, so there is no listener to take off.
    if (manager)
        manager->ContractManager().OnContractChanged.RemoveListener(this, &CRegionGraphicsDependent::OnContractChanged);
}

void CRegionGraphicsDependent::ProcessState() {
    const CPlayerDataContractsManager& contracts = manager->ContractManager();
    // In a locked region the contract does not matter. In an open one the object stands only while
    // the contract is neither finished nor available, so either of the two is enough to hide it.
    SetState(IsRegionLocked() || (!contracts.IsStoryContractFinished(dependentContract) &&
                                  !contracts.IsContractAvailable(dependentContract)));
}

void CRegionGraphicsDependent::OnContractChanged([[maybe_unused]] const CContractDecoratorPtr& decorator,
                                                 [[maybe_unused]] const CContractDataPrototype& prototype) {
    // Once hidden it stays so until the continent is shown again.
    if (IsActive())
        ProcessState();
}

void CContinentGraphicsManager::Construct(CPlayerDataProgressManager& progress,
                                          CPlayerDataContractsManager& contracts) {
    progressManager = &progress;
    contractsManager = &contracts;
}

void CContinentGraphicsManager::Init() {
    continentGraphics = continentGraphicsData;
    for (const Ref<CRegionGraphicsBase>& graphic : continentGraphics) {
        if (!graphic)
            continue;
        graphic->Init(*this);
        switch (graphic->Type()) {
        case ERegionGraphicsType::Cloud:
            // The first cloud listed for a region wins. Another for the same region is still shown
            // and hidden with the rest, but GetCloud does not return it.
            clouds.try_emplace(graphic->Region(), graphic.As<CRegionGraphicsCloud>());
            break;
        case ERegionGraphicsType::Outskirt:
            outskirts[graphic->Region()].emplace_back(graphic.As<CRegionGraphicsOutskirt>());
            break;
        default: break;
        }
    }
}

void CContinentGraphicsManager::Enable() {
    for (const Ref<CRegionGraphicsBase>& graphic : continentGraphics)
        if (graphic)
            graphic->ProcessState();
}

void CContinentGraphicsManager::Release() {
    for (const Ref<CRegionGraphicsBase>& graphic : continentGraphics)
        if (graphic)
            graphic->Release();
}

CRegionGraphicsCloud* CContinentGraphicsManager::GetCloud(ERegion region) const {
    const auto found = clouds.find(region);
    return found == clouds.end() ? nullptr : found->second.Get();
}

}  // namespace Brinmoor

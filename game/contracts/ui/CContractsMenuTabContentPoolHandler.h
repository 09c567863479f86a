/// One tab of the contracts menu: a horizontal, virtualised list of the cards of one contract type. It remembers where
/// each card stood, so that a collected or discarded contract leaves a placeholder in its slot until its replacement
/// arrives and takes the same slot; it sorts once per showing; and it scrolls to, pulses and points at cards for the
/// tutorial and for go-to requests.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/contracts/ui/CContractsComparers.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CContractsMenu;
class CContractsMenuComingSoon;
class CPlayerDataContractsManager;
class CPlayerDataDispatchersManager;
class CPlayerDataProgressManager;

/// Where each card of a tab stands, kept across refreshes; observes the contracts while the tab is hidden.
class CContractsMenuTabContentReplacementManager final : public IContractAdded, public IContractRemoved {
public:
    /// One slot of the tab.
    class CContractPositionData {
    public:
        CContractPositionData() = default;
        CContractPositionData(std::string contractId, bool pendingReplacement, bool replacing)
            : ContractId(std::move(contractId)),
              PendingReplacement(pendingReplacement),
              ReplacingFinishedNonStoryContract(replacing) {}

        void ReplaceWithNewData(std::string id, bool pending, bool replacing) {
            ContractId = std::move(id);
            PendingReplacement = pending;
            ReplacingFinishedNonStoryContract = replacing;
        }
        void SetPendingReplacement(bool state, bool removedContractSuccessfullyFinished) {
            PendingReplacement = state;
            ReplacingFinishedNonStoryContract = removedContractSuccessfullyFinished;
        }
        void ClearReplacingFinishedContract() { ReplacingFinishedNonStoryContract = false; }

        /// For a placeholder, the id of the contract that left.
        std::string ContractId;
        /// The contract left and the slot waits for its replacement, showing a placeholder.
        bool PendingReplacement = false;
        /// The slot's contract has just replaced another while the tab showed; its card rises in once.
        bool ReplacingFinishedNonStoryContract = false;
    };

    CContractsMenuTabContentReplacementManager(CContractsMenuTabContentPoolHandler& poolHandler,
                                               CPlayerDataContractsManager& contracts, ServerData::EContractType type);
    ~CContractsMenuTabContentReplacementManager() override;

    /// The list's refresh applies a removal and an addition here, while the tab shows.
    void UpdateOnRemoveOrAddContract(const CContractDecoratorPtr& removedContract, const CContractDecoratorPtr& added,
                                     const std::optional<std::string>& replacedContractId);
    /// The slots follow the list's new order; those that stand where they stood keep their object.
    void UpdateContractPositions(const std::vector<CContractsMenuItemData>& menuContracts);
    void OnLeagueReset(const std::vector<CContractDecoratorPtr>& removedLeagueContracts);

    void OnContractAdded(const std::string& contractId, const std::optional<std::string>& replacedId) override;
    void OnContractRemoved(const CContractDecoratorPtr& decorator) override;

    std::vector<CContractPositionData>& ContractsPositions() { return contractsPositions; }
    const std::vector<CContractPositionData>& ContractsPositions() const { return contractsPositions; }

private:
    void OnContractRemovedInternal(const CPlayerDataContractDecorator& removed);
    void OnContractAddedInternal(const std::string& contractId, const std::optional<std::string>& replacedId);
    /// The slot of `contractId` and true, or the shared empty slot and false.
    std::pair<CContractPositionData&, bool> TryGetPosition(const std::string& contractId);
    void RemovePosition(const std::string& contractId);
    bool PlaceholderIsNotNeeded() const;

    CContractsMenuTabContentPoolHandler* poolHandler;
    CPlayerDataContractsManager* contracts;
    ServerData::EContractType type;
    std::vector<CContractPositionData> contractsPositions;
    CContractPositionData emptyPosition;
};

class CContractsMenuTabContentPoolHandler final : public CUiPooledLayout<CContractsMenuItemData>,
                                                  public OrvelEngine::IMenuPartOpenStart,
                                                  public OrvelEngine::IMenuPartCloseStart {
public:
    NESTED_ENUM(EPointAtTarget, None = 0, GoTo = 1, Discard = 2, Contract = 3, Collect = 4);

    void Construct(CPlayerDataContractsManager& contractsManager, CPlayerDataDispatchersManager& dispatchersManager,
                   CPlayerDataProgressManager& progressManager);
    void Init(CContractsMenu& menu, std::shared_ptr<Pool> sharedPool);

    bool HoldsContractType(ServerData::EContractType type) const { return type == tabContentContractType; }
    /// The refresh of the shown tab: applies a removal or an addition, rebuilds the entries and the list.
    void UpdateItems(const CContractDecoratorPtr& removedContract,
                     const std::optional<std::string>& replacedContractId);
    /// Switched away or the menu closed: the cards go back to the pool, and the next showing sorts afresh.
    void DeactivatePool();
    /// Shows or hides the coming-soon panel after a refresh.
    void AddComingSoon(bool doAnimation);
    void MoveToTheStartOfContracts();
    void SetSortingBlock(bool state) { sortingBlocked = state; }

    // Go-to and tutorial.
    void PointArrowsAtContracts(EPointAtTarget target, ServerData::ERegion region,
                                ServerData::ESpecialItemType rewardItemType);
    void PulseContract(const std::string& contractId, bool includeLockedContracts);
    void PulseDiscard();
    /// The normalised horizontal position that shows the card at `index` of `count`.
    static float ScrollPositionFor(int index, int count);

    const CContractsMenuItemData* GetActiveContract(const std::string& contractId);
    /// A card that recycles itself inside its own click goes back at the end of the frame, not under its caller.
    void RecycleLater(CContractsMenuItem& card);
    /// Whether `rect` lies wholly inside the list's visible window.
    bool IsFullyVisible(const Platform::RectTransform& rect) const;

    /// The most contracts of the tab's type that `region` allows; 0 for the story tab.
    int GetMaxNonStoryContractsCount(ServerData::ERegion region) const;
    ServerData::EContractType ContractsType() const { return tabContentContractType; }
    CContractsMenu* Menu() const { return contractsMenu; }
    CPlayerDataContractsManager& ContractsManager() const { return *contracts; }
    CPlayerDataProgressManager& ProgressManager() const { return *progress; }
    CContractsMenuComingSoon* ComingSoon() const { return comingSoon.Get(); }

    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;

protected:
    void OnDestroy() override;

private:
    bool CanPointAtContract(const CContractsMenuItemData& card, bool includeLocked, bool mustBeAvailable,
                            ServerData::ERegion region, ServerData::ESpecialItemType rewardItemType) const;
    /// The target used, or none when the card does not suit `target`.
    std::optional<EPointAtTarget> TryAdjustTarget(const CContractsMenuItemData& card, EPointAtTarget target) const;
    Platform::RectTransform* TargetRect(CContractsMenuItem& card, EPointAtTarget target) const;
    void ScrollToContract(const std::string& contractId, Platform::Action onComplete);
    bool IsShownTab() const;
    void WriteTabCount();
    void OnContractChanged(const CContractDecoratorPtr& decorator, const CContractDataPrototype& prototype);
    Platform::Routine RecycleAtEndOfFrame(Platform::Ref<CContractsMenuItem> card);
    Platform::Routine AfterScroll(float seconds, Platform::Action onComplete);

    ServerData::EContractType tabContentContractType = ServerData::EContractType::Story;
    Platform::OptionalRef<CContractsMenuComingSoon> comingSoon;
    Platform::OptionalRef<Platform::Text> tabButtonSumOfContractsText;
    COMPONENT(CContractsMenuTabContentPoolHandler, CUiPooledLayout<CContractsMenuItemData>, tabContentContractType,
              comingSoon, tabButtonSumOfContractsText)

    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CContractsMenu* contractsMenu = nullptr;
    std::unique_ptr<CContractsMenuTabContentSortingManager> sortingManager;
    std::unique_ptr<CContractsMenuTabContentReplacementManager> replacementManager;
    std::vector<CContractsMenuItemData> activeContracts;
    bool sortingBlocked = false;
    /// On while the menu is open.
    OrvelEngine::CListening listening;
    float totalAnimationDelay = 0;
    float defaultPadding = 0;
    Platform::RoutineHandle scrollWait;
};

}  // namespace Brinmoor

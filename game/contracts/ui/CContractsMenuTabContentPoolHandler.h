/// One tab of the contracts menu: a horizontal, virtualised list of the cards of one contract type. It remembers where
/// each card stood, so that a collected or discarded contract leaves a placeholder in its slot until its replacement
/// arrives and takes the same slot; it sorts once per showing; and it scrolls to, pulses and points at cards for the
/// tutorial and for go-to requests.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <memory>
#include <optional>
#include <string>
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
    struct SSlot {
        std::string ContractId;
        bool PendingReplacement = false;
        bool ReplacingFinishedNonStoryContract = false;
    };

    CContractsMenuTabContentReplacementManager(CContractsMenuTabContentPoolHandler& list,
                                               CPlayerDataContractsManager& contracts, ServerData::EContractType type);
    ~CContractsMenuTabContentReplacementManager() override;

    void OnContractRemovedInternal(const CPlayerDataContractDecorator& removed);
    void OnContractAddedInternal(const std::string& contractId, const std::optional<std::string>& replacedId);
    void OnLeagueReset(const std::vector<CContractDecoratorPtr>& removed);

    void OnContractAdded(const std::string& contractId, const std::optional<std::string>& replacedId) override;
    void OnContractRemoved(const CContractDecoratorPtr& decorator) override;

    std::vector<SSlot>& Slots() { return slots; }
    const std::vector<SSlot>& Slots() const { return slots; }

private:
    SSlot* Find(const std::string& contractId);
    bool PlaceholderIsNotNeeded() const;

    CContractsMenuTabContentPoolHandler* list;
    CPlayerDataContractsManager* contracts;
    ServerData::EContractType type;
    std::vector<SSlot> slots;
};

class CContractsMenuTabContentPoolHandler final : public CUiPooledLayout<CContractsMenuItemData>,
                                                  public OrvelEngine::IMenuPartOpenStart,
                                                  public OrvelEngine::IMenuPartCloseStart {
public:
    NESTED_ENUM(EPointAtTarget, None = 0, GoTo = 1, Discard = 2, Contract = 3, Collect = 4);

    void Construct(CPlayerDataContractsManager& contractsManager, CPlayerDataDispatchersManager& dispatchersManager,
                   CPlayerDataProgressManager& progressManager);
    void Init(CContractsMenu& menu, std::shared_ptr<Pool> sharedPool);

    /// The refresh of the shown tab: applies a removal or an addition, rebuilds the entries and the list.
    void UpdateItems(const CContractDecoratorPtr& removedContract,
                     const std::optional<std::string>& replacedContractId);
    /// Switched away or the menu closed: the cards go back to the pool, and the next showing sorts afresh.
    void DeactivatePool();
    /// Shows or hides the coming-soon panel after a refresh.
    void AddComingSoon(bool doAnimation);
    void ScrollToStart();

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

    int MaxNonStoryContractsCount(ServerData::ERegion region) const;
    ServerData::EContractType ContractsType() const { return contractsType; }
    const std::vector<CContractsMenuItemData>& ActiveContracts() const { return activeContracts; }
    CContractsMenuTabContentReplacementManager* ReplacementManager() const { return replacementManager.get(); }
    CContractsMenu* Menu() const { return contractsMenu; }
    CPlayerDataContractsManager& ContractsManager() const { return *contracts; }
    CPlayerDataProgressManager& ProgressManager() const { return *progress; }
    float TotalAnimationDelay() const { return totalAnimationDelay; }
    bool IsSortingBlocked() const { return sortingBlocked; }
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

    ServerData::EContractType contractsType = ServerData::EContractType::Story;
    Platform::OptionalRef<CContractsMenuComingSoon> comingSoon;
    Platform::OptionalRef<Platform::Text> tabButtonSumOfContractsText;
    COMPONENT(CContractsMenuTabContentPoolHandler, CUiPooledLayout<CContractsMenuItemData>, contractsType, comingSoon,
              tabButtonSumOfContractsText)

    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CContractsMenu* contractsMenu = nullptr;
    std::unique_ptr<CContractsMenuTabContentReplacementManager> replacementManager;
    std::vector<CContractsMenuItemData> activeContracts;
    bool sortingBlocked = false;
    bool subscribedToChanges = false;
    float totalAnimationDelay = 0;
    float defaultPadding = 0;
    Platform::RoutineHandle scrollWait;
};

}  // namespace Brinmoor

/// The city hall's tab of the building window: the city's population, the tax elements with their sums, and either
/// the claim buttons or the time to the next claim. A claim waits four hours after the last, but the advert's extra
/// claim is offered at once after a plain one.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/city/ui/CMenuBuildingDetail.h"

#include <optional>
#include <vector>

namespace Platform {
class Behaviour;
}

namespace Brinmoor {

class CCityHallElementBase;
class CCityHallMenuButtons;
class CPlayerDataCityManager;
class CPlayerDataProgressManager;

class CCityHallMenu final : public CMenuBuildingDetailTab,
                            public OrvelEngine::IMenuPartOpenStart,
                            public OrvelEngine::IMenuPartCloseEnd {
public:
    void Construct(CPlayerDataCityManager& cityManager, CPlayerDataProgressManager& progress) {
        city = &cityManager;
        progressManager = &progress;
    }
    void Init(CMenuBuildingDetail& menu) override;
    void Repaint() override { UpdateCityHallData(); }
    bool CanShow(const CPlayerDataBuildingDecorator& building) const override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The advert's extra claim while it is offered; a plain claim only once four hours have passed since the last.
    bool IsClaimAvailable() const;
    void SetCityHallState(bool state);
    void UpdateCityHallData();
    /// Through the city's manager, with the coins flying from `target`; then the tab again.
    void ClaimCityHall(ServerData::ECityHallVariant variant, bool adSeen, Platform::Node& target);
    static int64_t GetNextClaimDuration();
    int GetCurrentCityPopulation() const;

    // The go-to's hooks: an arrow at the claim button, or at the population, once the window is open.
    void PointAtClaimButton();
    void PointAtPopulation();

    CPlayerDataCityManager& CityManager() const { return *city; }
    CPlayerDataProgressManager& PlayerDataProgressManager() const { return *progressManager; }
    bool ClaimState() const { return claimState; }
    double BonusPercentSum() const { return bonusPercentSum; }
    int BonusCoinsSum() const { return bonusCoinsSum; }
    int64_t RemainingTime() const { return remainingTime; }

    std::vector<Platform::Ref<CCityHallElementBase>> elements;
    Platform::Ref<Platform::Text> populationText;
    Platform::Ref<Platform::Text> bonusSumText;
    Platform::Ref<Platform::Text> coinsSumText;
    Platform::Ref<Platform::Text> remainingTimeText;
    Platform::Ref<Platform::Button> unavailableButton;
    Platform::Ref<Platform::CanvasGroup> availableCanvasGroup;
    Platform::Ref<Platform::CanvasGroup> unavailableCanvasGroup;

protected:
    void OnUpdate() override;
    bool UpdatesWhileHidden() const override { return updating; }

private:
    /// The local copy's last claim.
    int64_t lastClaimTime() const;
    void UpdateRemainingTime();
    /// Once the window is open: at once, or when its opening ends.
    void WhenOpen(Platform::Action action);
    void OnDetailMenuOpenEnd(OrvelEngine::CMenuBase& menu);

    COMPONENT(CCityHallMenu, CMenuBuildingDetailTab, elements, populationText, bonusSumText, coinsSumText,
              remainingTimeText, unavailableButton, availableCanvasGroup, unavailableCanvasGroup)

    Platform::Ref<CCityHallMenuButtons> cityHallButtons;
    CPlayerDataCityManager* city = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    OrvelEngine::CListening listening;
    /// What waits for the window's opening to end.
    std::vector<Platform::Action> whenOpen;
    double bonusPercentSum = 0;
    int bonusCoinsSum = 0;
    bool claimState = false;
    /// From the window's opening to its close: the countdown runs whichever tab shows.
    bool updating = false;
    int64_t remainingTime = 0;
    std::optional<int64_t> shownRemainingTime;
    int64_t nextClaimDuration = 0;
};

}  // namespace Brinmoor

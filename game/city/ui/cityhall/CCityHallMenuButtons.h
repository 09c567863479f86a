/// The claim area of the city hall's tab in the set of buttons that the player's variant shows: a claim button, and
/// after a claim without an advert the advert's button for the extra claim.
#pragma once

#include "game/services/model/CAdsManagerBQ.h"
#include "platform/base/Enum.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/City.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CCityHallMenu;

/// One variant's buttons.
struct SCityHallButtonVariant {
    ServerData::ECityHallVariant Type = ServerData::ECityHallVariant::None;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Button> ButtonClaim;
    Platform::Ref<Platform::Button> ButtonAd;
    FIELDS(Type, canvasGroup, ButtonClaim, ButtonAd)
};

class CCityHallMenuButtons final : public Platform::Component {
public:
    /// The extra claim pays the last reward again, whole or by half.
    static constexpr int SeriesGraphicsExtraPercent = 100;
    static constexpr int SeriesExtraPercent = 50;

    void Construct(CAdsManagerFacade* adsManager) { ads = adsManager; }
    void Init(CCityHallMenu& owner);
    /// The current variant's buttons, with its numbers.
    void UpdateGraphics();
    void UpdateVariant(ServerData::ECityHallVariant type);
    /// The button that a claim takes now: none while no coins wait or the variant has no buttons.
    Platform::Button* GetActiveButton() const;
    void SetClaimTweenState(bool on);
    int GetRewardApproximation() const;
    void Dispose() { UnregisterEvents(); }
    bool IsProcessing() const { return isProcessing; }

    std::vector<SCityHallButtonVariant> buttonData;
    std::vector<Platform::Ref<OrvelEngine::CTweener>> claimTweens;
    Platform::OptionalRef<Platform::CanvasGroup> seriesCanvasClaim;
    Platform::OptionalRef<Platform::CanvasGroup> seriesCanvasAd;
    Platform::OptionalRef<Platform::CanvasGroup> seriesGraphicsCanvasClaim;
    Platform::OptionalRef<Platform::CanvasGroup> seriesGraphicsCanvasAd;
    Platform::OptionalRef<Platform::CanvasGroup> seriesTimeCanvasClaim;
    Platform::OptionalRef<Platform::CanvasGroup> seriesTimeCanvasAd;
    Platform::OptionalRef<Platform::Text> seriesGraphicsClaimText;
    Platform::OptionalRef<Platform::Text> seriesGraphicsAdText;
    Platform::OptionalRef<Platform::Text> seriesGraphicsExtraText;
    Platform::OptionalRef<Platform::Text> seriesTimeClaimText;
    Platform::OptionalRef<Platform::Text> seriesTimeAdText;
    Platform::OptionalRef<Platform::Text> seriesTimeExtraText;
    Platform::OptionalRef<Platform::Text> seriesTimeClaimSecText;
    Platform::OptionalRef<Platform::Text> seriesClaimText;
    Platform::OptionalRef<Platform::Text> seriesAdText;
    Platform::OptionalRef<Platform::Text> seriesExtraText;

protected:
    void OnDestroy() override { UnregisterEvents(); }

private:
    void WriteExtraTexts();
    void OnClaimButtonClick(ServerData::ECityHallVariant type, Platform::Button& target);
    void OnAdButtonClick(ServerData::ECityHallVariant type, Platform::Button& target);
    void UnregisterEvents();
    const SCityHallButtonVariant* Variant(ServerData::ECityHallVariant type) const;

    COMPONENT(CCityHallMenuButtons, Platform::Component, buttonData, claimTweens, seriesCanvasClaim, seriesCanvasAd,
              seriesGraphicsCanvasClaim, seriesGraphicsCanvasAd, seriesTimeCanvasClaim, seriesTimeCanvasAd,
              seriesGraphicsClaimText, seriesGraphicsAdText, seriesGraphicsExtraText, seriesTimeClaimText,
              seriesTimeAdText, seriesTimeExtraText, seriesTimeClaimSecText, seriesClaimText, seriesAdText,
              seriesExtraText)

    std::map<ServerData::ECityHallVariant, SCityHallButtonVariant> variants;
    CCityHallMenu* menu = nullptr;
    CAdsManagerFacade* ads = nullptr;
    bool isProcessing = false;
    std::optional<int64_t> seriesTime;
};

}  // namespace Brinmoor

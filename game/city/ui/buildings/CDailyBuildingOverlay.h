/// The cover over a day's building offer that the player has not looked at yet. A tap on it pays a small reward, which
/// flies out from the finger, uncovers the offer for good and tells the server; the cover then fades away. While it
/// covers an offer on screen, its text pulses and an exclamation badge asks for the tap.
#pragma once

#include "game/city/ui/buildings/CBuildingsMenuItem.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CMainMenu;
class CUiMarker;

class CDailyBuildingOverlay final : public Platform::Component, public IDailyBuildingOverlay {
public:
    /// Without the HUD there is no badge.
    void Construct(CPlayerDataCityManager& city, CMainMenu* hud) {
        cityManager = &city;
        mainMenu = hud;
    }

    void Init(const std::string& guid) override;
    void SetActive(bool state) override;
    bool IsAvailable() const override;
    OrvelEngine::CEvent<>& OnFadeOut() override { return fadeOut; }
    void OnButtonClick();

    bool IsFading() const { return fadeOutTween.IsActive(); }
    bool IsPulsing() const { return textPulse.IsActive(); }
    bool HasMarker() const { return marker != nullptr; }
    const std::string& OfferGuid() const { return offerGuid; }

private:
    void Refresh();
    void SetPulse(bool state);
    int MarkerValue() const;
    void RefreshMarker();
    void FadeOut();
    void MoveSparkUnderPointer();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> textTransform;
    Platform::Ref<Platform::RectTransform> particleStart;
    Platform::OptionalRef<Platform::CanvasGroup> obscuredCG;
    Platform::Ref<Platform::RectTransform> markerHolder;
    COMPONENT(CDailyBuildingOverlay, Platform::Component, textTransform, particleStart, obscuredCG, markerHolder)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Button* button = nullptr;
    CUiMarker* marker = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    OrvelEngine::CEvent<> fadeOut;
    std::string offerGuid;
    bool inited = false;
    bool isActive = false;
    Platform::Tween fadeOutTween;
    Platform::Sequence textPulse;
};

}  // namespace Brinmoor

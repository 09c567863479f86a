/// The headquarters' tab of the building window: the company's name, its logo in its frame with the rows that open
/// the picker, and ten statistics with what they gained since the last look. From the level at which logos can be
/// chosen, its tab button carries the number of logos and frames not seen yet.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/city/ui/CMenuBuildingDetail.h"

namespace Brinmoor {

class CHeadquartersMenuCompanyLogo;
class CHeadquartersMenuCompanyName;
class CHeadquartersMenuCompanyStatistics;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CUiMarker;

class CHeadquartersMenu final : public CMenuBuildingDetailTab,
                                public OrvelEngine::IMenuPartOpenStart,
                                public OrvelEngine::IMenuPartOpenEnd,
                                public OrvelEngine::IMenuPartCloseStart {
public:
    /// The badge and the picker's rows wait for this level.
    static constexpr int MarkerLevel = 27;

    void Construct(CPlayerDataProfileManager& profile, CPlayerDataProgressManager& progress,
                   CMenuManagerCity* cityMenus, CMainMenu* hud) {
        profileManager = &profile;
        progressManager = &progress;
        menus = cityMenus;
        mainMenu = hud;
    }
    void Init(CMenuBuildingDetail& menu) override;
    void Repaint() override;
    bool CanShow(const CPlayerDataBuildingDecorator& building) const override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;

    void RepaintCompanyLogoVisuals();
    void RefreshMarker();
    /// When the picker has closed: what it changed, and what is still new.
    void RefreshMarkers(OrvelEngine::CMenuBase& menu);
    int UpdateMarkerValue() const;
    /// The badge on the headquarters' tab button; null while there is none.
    const CUiMarker* Marker() const { return marker; }
    /// The logo the company shows now, for the picker of frames.
    ServerData::ECompanyIcon ActiveIcon() const;

    CHeadquartersMenuCompanyName& CompanyName() const { return *companyName; }
    CHeadquartersMenuCompanyStatistics& Statistics() const { return *statistics; }

    Platform::Ref<CHeadquartersMenuCompanyName> companyName;
    Platform::Ref<CHeadquartersMenuCompanyLogo> companyLogo;
    Platform::Ref<CHeadquartersMenuCompanyStatistics> statistics;

protected:
    void OnDestroy() override;

private:
    bool IsHeadquartersShown() const;
    void TryTweenObtainedValues();
    void ClearMarker();

    COMPONENT(CHeadquartersMenu, CMenuBuildingDetailTab, companyName, companyLogo, statistics)

    CPlayerDataProfileManager* profileManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerCity* menus = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    bool listensToPicker = false;
};

}  // namespace Brinmoor

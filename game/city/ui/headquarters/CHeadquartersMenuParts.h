/// The parts of the headquarters' tab: the row that names a thing with its edit button and badge, the company's name
/// field, the logo in its frame with the rows that open the picker, and the ten statistics whose gains since the
/// last look count up once.
#pragma once

#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Company.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
class TextInput;
}  // namespace Platform

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

class CMenuBuildingDetail;
class CMenuManagerCity;
class CPlayerDataCityManager;
class CPlayerDataContractsManager;
class CPlayerDataHyperloopManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CTextValidationQuenta;
class CUiMarker;
class CMainMenu;

/// A labelled row with an edit button and a badge of what is new.
class CHeadquartersMenuCompanyLogoEditingTemplate final : public Platform::Component {
public:
    void Construct(CMainMenu* hud) { mainMenu = hud; }
    void Init(Platform::Action action);
    void SetText(std::string_view key);
    void Repaint(std::string_view key) { SetText(key); }
    /// A number badge; none for 0.
    void SetMarker(int value);
    void ClearMarker();
    int MarkerValue() const { return markerValue; }

    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Button> editButton;
    Platform::Ref<Platform::Node> markerHolder;

private:
    COMPONENT(CHeadquartersMenuCompanyLogoEditingTemplate, Platform::Component, text, editButton, markerHolder)

    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    int markerValue = 0;
};

/// The company's name: typed into the field, kept until the window starts to close, then sent once.
class CHeadquartersMenuCompanyName final : public Platform::Component {
public:
    void Construct(CPlayerDataProfileManager& profile, CTextValidationQuenta* validation,
                   OrvelEngine::CBundleManagerBase* bundleManager) {
        profileManager = &profile;
        textValidation = validation;
        bundles = bundleManager;
    }
    void Init(CMenuBuildingDetail& menu);
    /// Once the fonts beyond the Latin script are loaded, the field takes the font that covers every script, as the
    /// tags over the city do, for a name may be written in any.
    void InitUniversalFont();
    void SetCompanyName();
    /// Whether the character may go in at `index`; 0 refuses it.
    char32_t OnInputValidation(std::u32string_view text, size_t index, char32_t character) const;
    void OnNameSubmit(const std::string& text);
    void RequestNameChange();
    const std::optional<std::string>& NewName() const { return newName; }

    Platform::Ref<CHeadquartersMenuCompanyLogoEditingTemplate> companyTitleNameRow;
    Platform::Ref<Platform::TextInput> companyNameInputField;

private:
    COMPONENT(CHeadquartersMenuCompanyName, Platform::Component, companyTitleNameRow, companyNameInputField)

    CPlayerDataProfileManager* profileManager = nullptr;
    CTextValidationQuenta* textValidation = nullptr;
    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    CMenuBuildingDetail* buildingDetail = nullptr;
    std::optional<std::string> newName;
};

/// The logo, its frame and its mask, and the region's number on a completionist's logo.
class CHeadquartersMenuCompanyLogoVisuals final : public Platform::Component {
public:
    void SetLogo(std::shared_ptr<Platform::Sprite> sprite);
    void SetFrame(std::shared_ptr<Platform::Sprite> frame, std::shared_ptr<Platform::Sprite> mask);
    void SetNumber(bool state, int number);

    Platform::Ref<Platform::Image> logoImage;
    Platform::Ref<Platform::Image> frameImage;
    Platform::Ref<Platform::Image> logoMask;
    Platform::Ref<Platform::Text> regionNumber;

private:
    COMPONENT(CHeadquartersMenuCompanyLogoVisuals, Platform::Component, logoImage, frameImage, logoMask, regionNumber)
};

/// Paints a logo in a frame: the logo's picture, the frame's with its mask, the completionist's region.
void PaintCompanyLogo(CHeadquartersMenuCompanyLogoVisuals& visuals, ServerData::ECompanyIcon icon,
                      std::optional<ServerData::ECompanyIconFrame> frame);

class CHeadquartersMenuCompanyLogo final : public Platform::Component {
public:
    void Construct(CPlayerDataProfileManager& profile, CMenuManagerCity* cityMenus) {
        profileManager = &profile;
        menus = cityMenus;
    }
    void Init(CMenuBuildingDetail& menu);
    void Repaint(ServerData::ECompanyIcon icon, ServerData::ECompanyIconFrame frame);
    void OnMenuCloseStart();

    Platform::Ref<CHeadquartersMenuCompanyLogoVisuals> visuals;
    Platform::Ref<CHeadquartersMenuCompanyLogoEditingTemplate> editLogoRow;
    Platform::Ref<CHeadquartersMenuCompanyLogoEditingTemplate> editFrameRow;

private:
    COMPONENT(CHeadquartersMenuCompanyLogo, Platform::Component, visuals, editLogoRow, editFrameRow)

    CPlayerDataProfileManager* profileManager = nullptr;
    CMenuManagerCity* menus = nullptr;
};

/// The ten statistics, in the order shown.
ENUM(EStatisticsRow, VehiclesOwned = 1, MailGenerated = 2, Population = 3, ContractsFinished = 4,
     TransportPassesFinished = 5, TransportPassesPremiumFinished = 6, LeaguesWon = 7, HyperloopsFinished = 8,
     ContainersClaimed = 9, WasteDumpsClaimed = 10);

/// One statistic's row: its label, its number and, once, the gain since it was last shown.
class CHeadquartersMenuCompanyStatisticsRow final : public Platform::Component {
public:
    struct SData {
        std::string LocalizedName;
        int Value = 0;
        int PreviousValue = 0;
        bool ShowBg = false;
    };

    void PoolInit();
    void SetValue(SData rowData);
    /// Counts from the previous value to the value, the gain down to 0, then fades the gain.
    void TryTweenValues();
    /// Ends a running count at once.
    void Disable();
    /// The number is as wide as its text, so that a long one is never cut and the gain keeps beside it.
    void ResizeText();
    bool IsTweening() const { return sequence.IsActive(); }
    const SData& Data() const { return data; }
    /// "+3" or "-3".
    static std::string GainText(int gain);

    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Text> value;
    Platform::Ref<Platform::Text> obtainedValue;
    Platform::Ref<Platform::Image> bg;
    Platform::Color positiveBonusColor = Platform::Color::white;
    Platform::Color negativeBonusColor = Platform::Color::white;

private:
    COMPONENT(CHeadquartersMenuCompanyStatisticsRow, Platform::Component, text, value, obtainedValue, bg,
              positiveBonusColor, negativeBonusColor)

    SData data;
    Platform::Tween sequence;
};

class CHeadquartersMenuCompanyStatistics final : public Platform::Component {
public:
    static constexpr std::array<EStatisticsRow, 10> Rows{EStatisticsRow::VehiclesOwned,
                                                         EStatisticsRow::MailGenerated,
                                                         EStatisticsRow::Population,
                                                         EStatisticsRow::ContractsFinished,
                                                         EStatisticsRow::TransportPassesFinished,
                                                         EStatisticsRow::TransportPassesPremiumFinished,
                                                         EStatisticsRow::LeaguesWon,
                                                         EStatisticsRow::HyperloopsFinished,
                                                         EStatisticsRow::ContainersClaimed,
                                                         EStatisticsRow::WasteDumpsClaimed};

    void Construct(CPlayerDataCityManager& cityManager, CPlayerDataProgressManager& progress,
                   CPlayerDataContractsManager* contractsManager, CPlayerDataHyperloopManager* hyperloopManager) {
        city = &cityManager;
        progressManager = &progress;
        contracts = contractsManager;
        hyperloops = hyperloopManager;
    }
    void Init(CMenuBuildingDetail& menu);
    /// With `initValuesOnly`, only what each statistic was when last shown; otherwise the rows, which then show it
    /// as seen.
    void RepaintRows(bool initValuesOnly);
    void TryTweenObtainedValues();
    void ReturnAllItemsToPool();
    void SaveValues() const;
    int CurrentValue(EStatisticsRow row) const;
    std::string Label(EStatisticsRow row) const;
    const std::vector<Platform::Ref<CHeadquartersMenuCompanyStatisticsRow>>& ShownRows() const { return rows; }

    Platform::Ref<CHeadquartersMenuCompanyStatisticsRow> rowTemplate;
    Platform::Ref<Platform::RectTransform> content;
    float spacing = 8;

protected:
    void OnDestroy() override { SaveValues(); }

private:
    COMPONENT(CHeadquartersMenuCompanyStatistics, Platform::Component, rowTemplate, content, spacing)

    void CalculateContentSize();

    CPlayerDataCityManager* city = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataHyperloopManager* hyperloops = nullptr;
    std::vector<Platform::Ref<CHeadquartersMenuCompanyStatisticsRow>> rows;
    std::map<EStatisticsRow, int> valuesDb;
};

}  // namespace Brinmoor

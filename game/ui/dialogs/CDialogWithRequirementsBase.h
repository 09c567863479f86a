/// The base of the dialogs that list what an action costs, one row per requirement (an amount of a currency or a
/// material, or a population), each with a check mark or an exclamation mark, and a confirm button that acts only
/// when every row is met. The land purchase, the vehicle evolution and repair and the warehouse upgrade derive from it
/// and put their action in `Confirm`.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {
class CanvasGroup;
class Sprite;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace Brinmoor {

class CDialogWithRequirementsBase;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CResources;

class CDialogRequirementRowData {
public:
    virtual ~CDialogRequirementRowData() = default;
};

class CDialogRequirementCurrencyData final : public CDialogRequirementRowData {
public:
    explicit CDialogRequirementCurrencyData(ServerData::SCurrency needed) : currency(needed) {}
    ServerData::SCurrency currency;
};

class CDialogRequirementMaterialData final : public CDialogRequirementRowData {
public:
    CDialogRequirementMaterialData(ServerData::EMaterialId id, int amount) : Id(id), Amount(amount) {}
    ServerData::EMaterialId Id;
    int32_t Amount;
};

class CDialogRequirementPopulationData final : public CDialogRequirementRowData {
public:
    explicit CDialogRequirementPopulationData(int population) : Population(population) {}
    int32_t Population;
};

/// One requirement of a dialog: what is needed, what the player has, and whether it is enough.
class CDialogRequirementRow final : public Platform::Component {
public:
    void Construct(CPlayerDataCurrencyManager& currencies, CPlayerDataMaterialsManager& materials,
                   CPlayerDataCityManager& city, CResources* resources);
    void Init(CDialogWithRequirementsBase& parent);
    /// Null empties the row. With `animate` a changed row's marks and value give a small punch.
    void Set(std::shared_ptr<const CDialogRequirementRowData> data, bool animate);
    void Refresh() { Set(data, true); }
    void SetVisible(bool state);
    void PulseOnCheck();

    bool Fulfilled = false;
    bool Visible = false;
    bool IsMaterialRequirementRow() const;

private:
    /// Whether the text or the fulfilment changed.
    bool Fill(int owned, int needed, const std::shared_ptr<Platform::Sprite>& icon);
    void Punch(Platform::Node* node) const;
    /// The colour of an amount that is short.
    Platform::Color Insufficient() const;

    Platform::OptionalRef<Platform::Node> nonMaterialHolder;
    Platform::OptionalRef<Platform::Image> nonMaterialIcon;
    /// Stands for the material's widget.
    Platform::OptionalRef<Platform::Image> materialIcon;
    Platform::Ref<Platform::Text> value;
    Platform::OptionalRef<Platform::CanvasGroup> checkmark;
    Platform::OptionalRef<Platform::CanvasGroup> exclamationMark;
    Platform::OptionalRef<Platform::CanvasGroup> buttonsCG;
    std::shared_ptr<Platform::Sprite> populationSprite;
    COMPONENT(CDialogRequirementRow, Platform::Component, nonMaterialHolder, nonMaterialIcon, materialIcon, value,
              checkmark, exclamationMark, buttonsCG, populationSprite)

    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CResources* resources = nullptr;
    Platform::Ref<CDialogWithRequirementsBase> parentMenu;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    std::shared_ptr<const CDialogRequirementRowData> data;
};

class CDialogWithRequirementsBase : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// More entries than rows is a programming error.
    void SetRequirements(std::span<const std::shared_ptr<const CDialogRequirementRowData>> requirements);
    void RefreshRequirements();
    /// Every visible row is met; with `animate` every unmet one pulses.
    bool CheckFulfilled(bool animate);
    /// The confirm button looks enabled or not; it stays clickable.
    void EnableButton(bool state);
    const std::vector<Platform::Ref<CDialogRequirementRow>>& Rows() const { return rows; }

protected:
    /// The dialog's action, once every row is met.
    virtual void Confirm() {}
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnButtonConfirm();

    Platform::OptionalRef<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> confirmButton;
    std::vector<Platform::Ref<CDialogRequirementRow>> rows;
    std::vector<Platform::Ref<Platform::Image>> dividers;
    COMPONENT(CDialogWithRequirementsBase, CMenuQuentaBase, closeButton, confirmButton, rows, dividers)

    OrvelEngine::CMultiImageBase* confirmButtonImage = nullptr;
    Platform::Color originalDividerColor;
};

}  // namespace Brinmoor

#include "game/core/ui/CDialogWithRequirementsBase.h"

#include "engine/ui/CUiWrappers.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CResourceManagers.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMenuBase;

DEFINE_COMPONENT(CDialogRequirementRow)

namespace {

void Show(CanvasGroup* group, bool state) {
    if (!group)
        return;
    group->SetAlpha(state ? 1 : 0);
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
}

std::string HexOf(Color color) {
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void CDialogRequirementRow::Construct(CPlayerDataCurrencyManager& currencies, CPlayerDataMaterialsManager& materials,
                                      CPlayerDataCityManager& city, CResources* presentation) {
    currencyManager = &currencies;
    materialsManager = &materials;
    cityManager = &city;
    resources = presentation;
}

void CDialogRequirementRow::Init(CDialogWithRequirementsBase& parent) {
    canvasGroup = Owner().Get<CanvasGroup>();
    parentMenu = parent;
    // TODO(tutorial): the go-to button leads to what is missing, and the help button to the warehouse's description.
    // TODO(services): the watch-advert button buys one unit of a missing material.
}

bool CDialogRequirementRow::IsMaterialRequirementRow() const {
    return dynamic_cast<const CDialogRequirementMaterialData*>(data.get()) != nullptr;
}

void CDialogRequirementRow::Set(std::shared_ptr<const CDialogRequirementRowData> requirement, bool animate) {
    data = std::move(requirement);
    bool changed = false;
    if (const auto* const currency = dynamic_cast<const CDialogRequirementCurrencyData*>(data.get())) {
        std::shared_ptr<Sprite> icon;
        if (resources)
            if (const auto config = resources->Currencies().GetConfig(currency->currency.Id))
                icon = CImageData::GetImage(config->UnitImages(), EImageSize::Xs);
        changed = Fill(currencyManager->GetCurrencyAmount(currency->currency.Id, EPlayerDataType::Local),
                       currency->currency.Value, icon);
    } else if (const auto* const material = dynamic_cast<const CDialogRequirementMaterialData*>(data.get())) {
        // TODO(ui): the material's widget shows the material, with its stars for a special item.
        changed = Fill(materialsManager->GetAmount(material->Id), material->Amount, nullptr);
    } else if (const auto* const population = dynamic_cast<const CDialogRequirementPopulationData*>(data.get())) {
        changed = Fill(cityManager->Population(), population->Population, populationSprite);
    } else {
        return;
    }
    if (changed && animate) {
        Punch(checkmark ? &checkmark->Owner() : nullptr);
        Punch(exclamationMark ? &exclamationMark->Owner() : nullptr);
        Punch(&value->Owner());
    }
}

bool CDialogRequirementRow::Fill(int owned, int needed, const std::shared_ptr<Sprite>& icon) {
    const bool isMaterial = IsMaterialRequirementRow();
    if (nonMaterialHolder)
        nonMaterialHolder->SetActive(!isMaterial);
    if (materialIcon)
        materialIcon->Owner().SetActive(isMaterial);
    if (nonMaterialIcon && icon) {
        nonMaterialIcon->SetSprite(icon);
        nonMaterialIcon->SetNativeSize();
    }
    const bool met = owned >= needed;
    // Materials show plain numbers; currencies and the population group their digits.
    const auto number = [isMaterial](int amount) {
        return isMaterial ? std::to_string(amount) : CValueFormatter::FormatInt(amount);
    };
    std::string text =
        met ? fmt::format("{} / {}", number(owned), number(needed))
            : fmt::format("<color=#{}>{}</color> / {}", HexOf(Insufficient()), number(owned), number(needed));
    Show(checkmark.Get(), met);
    Show(exclamationMark.Get(), !met);
    Show(buttonsCG.Get(), !met);
    const bool changedText = value->GetText() != text;
    if (changedText)
        value->SetText(text);
    const bool changedState = Fulfilled != met;
    Fulfilled = met;
    return changedText || changedState;
}

Color CDialogRequirementRow::Insufficient() const {
    if (resources && resources->ConfigColors())
        return resources->ConfigColors()->InsufficientAmount().Color();
    return *Color::Parse("#D2493F");
}

void CDialogRequirementRow::SetVisible(bool state) {
    Visible = state;
    Show(canvasGroup.Get(), state);
}

void CDialogRequirementRow::PulseOnCheck() {
    Punch(materialIcon ? &materialIcon->Owner() : nullptr);
    Punch(&value->Owner());
}

void CDialogRequirementRow::Punch(Node* node) const {
    if (node)
        Tweens::PunchScale(*node, Vec3(0.15f), 0.25f);
}

CMenuBase& CDialogWithRequirementsBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (closeButton)
        closeButton->Clicked.Add(this, &CDialogWithRequirementsBase::QueuCloseThisMenu);
    confirmButton->Clicked.Add(this, &CDialogWithRequirementsBase::OnButtonConfirm);
    confirmButtonImage = confirmButton->Owner().Get<OrvelEngine::CMultiImageBase>();
    if (confirmButtonImage)
        confirmButtonImage->Init();
    if (!dividers.empty() && dividers.front())
        originalDividerColor = dividers.front()->GetColor();
    for (const Ref<CDialogRequirementRow>& row : rows)
        row->Init(*this);
    return CMenuQuentaBase::Init(owner);
}

void CDialogWithRequirementsBase::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    if (closeButton)
        closeButton->Clicked.Remove(this, &CDialogWithRequirementsBase::QueuCloseThisMenu);
    if (confirmButton)
        confirmButton->Clicked.Remove(this, &CDialogWithRequirementsBase::OnButtonConfirm);
}

void CDialogWithRequirementsBase::SetRequirements(
    std::span<const std::shared_ptr<const CDialogRequirementRowData>> requirements) {
    if (requirements.size() > rows.size())
        throw std::invalid_argument("Too many requirements");
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < requirements.size();
        if (i < dividers.size() && dividers[i])
            dividers[i]->SetColor(used ? originalDividerColor : Color::clear);
        rows[i]->SetVisible(used);
        if (used)
            rows[i]->Set(requirements[i], false);
    }
    EnableButton(CheckFulfilled(false));
}

void CDialogWithRequirementsBase::RefreshRequirements() {
    for (const Ref<CDialogRequirementRow>& row : rows)
        if (row->Visible)
            row->Refresh();
    EnableButton(CheckFulfilled(false));
}

bool CDialogWithRequirementsBase::CheckFulfilled(bool animate) {
    bool fulfilled = true;
    for (const Ref<CDialogRequirementRow>& row : rows) {
        if (!row->Visible || row->Fulfilled)
            continue;
        fulfilled = false;
        if (animate)
            row->PulseOnCheck();
    }
    return fulfilled;
}

void CDialogWithRequirementsBase::EnableButton(bool state) {
    if (confirmButtonImage)
        confirmButtonImage->SetImage(state ? 0 : 1);
}

void CDialogWithRequirementsBase::OnButtonConfirm() {
    if (CheckFulfilled(true))
        Confirm();
    // TODO(audio): the failed click's sound, while the missing rows pulse.
}

void CDialogWithRequirementsBase::OnOtherMenuClosed(CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    // What the player got in those menus shows at once.
    const int id = closedMenu.GetMenuId();
    const bool global = dynamic_cast<const CMenuManagerGlobal*>(closedMenu.Manager()) != nullptr;
    if (IsActive() && global &&
        (id == int(EGlobalMenuId::NeedMoreResources) || id == int(EGlobalMenuId::CurrencyExchange)))
        RefreshRequirements();
}

void CDialogWithRequirementsBase::MenuCloseEnd() {
    for (const Ref<CDialogRequirementRow>& row : rows)
        row->SetVisible(false);
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor

/*
 * Compares what the player owns with what an action costs, shows each cost as a row, and lets the
 * confirm button through only when every visible row is met. SetRequirements hands each row its
 * data, the row reads the owned amount from the player data managers and stores the result in
 * Fulfilled, and the dialog reads that flag to style and guard the button. Amounts are not
 * watched: they are read again on RefreshRequirements, which runs after a successful material
 * purchase and after certain other menus close. Rows can also send pictures flying to a target and
 * report the first arrival. Construct has to come before Init on both classes, and Init before the
 * rows are filled.
 */
#include "game/ui/dialogs/CDialogWithRequirementsBase.h"

#include "engine/render/CUiSheetParticleModule.h"
#include "engine/ui/CUiWrappers.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CGoToData.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResourceManagers.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/effects/IHudParticles.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "platform/base/Guid.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMenuBase;

DEFINE_COMPONENT(CDialogRequirementRow)

namespace {

// Fades by alpha and leaves the node active, so a hidden group also has to give up input and
// raycasts or it would still catch taps. A null group is accepted, which lets optional parts be
// passed without a check.
void Show(CanvasGroup* group, bool state) {
    if (!group)
        return;
    group->SetAlpha(state ? 1 : 0);
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
}

// Gives six hex digits for the rich text tag in Fill and drops alpha. Channels are clamped and
// rounded to the nearest step: 0.5 gives 127.5 + 0.5 = 128, written as 80.
std::string HexOf(Color color) {
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

// The row keeps plain pointers, so all of these must outlive it. The three references are used
// without checks later; the pointers may be null, and the feature behind a null one is skipped.
void CDialogRequirementRow::Construct(CPlayerDataCurrencyManager& currencies, CPlayerDataMaterialsManager& materials,
                                      CPlayerDataCityManager& city, CPlayerDataAdsManager* adsData,
                                      CAdsManagerFacade* ads, IHudParticles* hud, CGoToController* goTo,
                                      CResources* presentation) {
    currencyManager = &currencies;
    materialsManager = &materials;
    cityManager = &city;
    playerDataAdsManager = adsData;
    adsManager = ads;
    mainMenu = hud;
    gotoController = goTo;
    resources = presentation;
}

// Needs the services from Construct. SetVisible can fade the row only after this call, because the
// canvas group is looked up here.
void CDialogRequirementRow::Init(CDialogWithRequirementsBase& parent, ServerData::EAdType adType) {
    canvasGroup = Owner().Get<CanvasGroup>();
    if (gotoButton && gotoController)
        gotoButton->Init(*gotoController);
    if (adButton) {
        if (adType == ServerData::EAdType::None)
            adButton->Owner().SetActive(false);
        else if (playerDataAdsManager && adsManager)
            adButton->Init(*playerDataAdsManager, adType, CAdsManagerFacade::GetRewardedVideoSourceFromAdType(adType),
                           *adsManager, EAdUnit::Rewarded, {this, &CDialogRequirementRow::OnAdSeen}, nullptr, true);
    }
    if (helpButton) {
        helpButton->Init();
        helpButton->AddListener({this, &CDialogRequirementRow::OnPopulationHelp});
    }
    // OnAdSeen buys through this dialog and does nothing until it is set.
    parentMenu = parent;
}

void CDialogRequirementRow::Dispose() {
    if (helpButton)
        helpButton->RemoveListener();
}

RectTransform* CDialogRequirementRow::AdButtonRectTransform() const {
    return adButton ? &adButton->Rect() : nullptr;
}

// Grants one unit per advert, whatever the shortfall: with 2 of 5 owned the row goes to 3 of 5 and
// stays unmet. The purchase goes through the dialog so that a success refreshes all rows and the
// confirm button, not just this one. Rows of another kind ignore the call.
void CDialogRequirementRow::OnAdSeen() {
    if (const auto* const material = dynamic_cast<const CDialogRequirementMaterialData*>(data.get());
        material && parentMenu)
        parentMenu->RequestBuyMaterial(material->Id, 1, CParticleSource(AdButtonRectTransform()), true);
}

void CDialogRequirementRow::OnPopulationHelp() {
    if (gotoController)
        gotoController->DoAction(std::make_shared<CGoToWarehouseUpgradeDescription>());
}

bool CDialogRequirementRow::IsMaterialRequirementRow() const {
    return dynamic_cast<const CDialogRequirementMaterialData*>(data.get()) != nullptr;
}

// The concrete type of the data chooses the source of the owned amount, the icon and the buttons.
// Null data or another type returns early and leaves the row's look and Fulfilled as they were. A
// new kind of requirement needs its own branch here, and one in AnimateFlyingItem if it should
// fly.
void CDialogRequirementRow::Set(std::shared_ptr<const CDialogRequirementRowData> requirement, bool animate) {
    data = std::move(requirement);
    bool changed = false;
    if (const auto* const currency = dynamic_cast<const CDialogRequirementCurrencyData*>(data.get())) {
        std::shared_ptr<Sprite> icon;
        if (resources)
            if (const auto config = resources->Currencies().GetConfig(currency->currency.Id))
                icon = CImageData::GetImage(config->UnitImages(), EImageSize::Xs);
        const int owned = currencyManager->GetCurrencyAmount(currency->currency.Id, EPlayerDataType::Local);
        changed = Fill(owned, currency->currency.Value, icon, {.goTo = true});
        // The link gets the whole price here, while the material branch passes only what is
        // missing: with 30 of 100 owned, a currency sends 100 and a material 70.
        if (gotoButton && owned < currency->currency.Value)
            gotoButton->SetGoTo(currency->currency.Id, currency->currency.Value);
    } else if (const auto* const material = dynamic_cast<const CDialogRequirementMaterialData*>(data.get())) {
        if (materialIconWrapper)
            materialIconWrapper->Set(material->Id);
        const int owned = materialsManager->GetAmount(material->Id);
        // No icon is passed because a material's picture comes from its own wrapper, set just
        // above. The advert is offered only while the amount falls short.
        changed = Fill(owned, material->Amount, nullptr, {.goTo = true, .ad = owned < material->Amount});
        if (gotoButton && owned < material->Amount)
            gotoButton->SetGoTo(material->Id, material->Amount - owned);
    } else if (const auto* const population = dynamic_cast<const CDialogRequirementPopulationData*>(data.get())) {
        changed = Fill(cityManager->Population(), population->Population, populationSprite, {.help = true});
    } else {
        return;
    }
    // Punches only when Fill reports a difference, so a refresh with the same amounts stays still.
    // Both marks are punched, though Fill leaves just one of them visible.
    if (changed && animate) {
        Punch(checkmark ? &checkmark->Owner() : nullptr);
        Punch(exclamationMark ? &exclamationMark->Owner() : nullptr);
        Punch(&value->Owner());
    }
}

// Returns whether the text or the met state differs from what the row showed before. An empty icon
// keeps the current picture.
bool CDialogRequirementRow::Fill(int owned, int needed, const std::shared_ptr<Sprite>& icon, SRowButtons buttons) {
    const bool isMaterial = IsMaterialRequirementRow();
    if (nonMaterialHolder)
        nonMaterialHolder->SetActive(!isMaterial);
    if (materialIconWrapper)
        materialIconWrapper->SetActive(isMaterial);
    if (gotoButton)
        gotoButton->SetActive(buttons.goTo);
    // Without the dialog's advert type the button stays hidden.
    if (adButton)
        adButton->SetActiveObject(buttons.ad);
    if (helpButton) {
        helpButton->Owner().SetActive(buttons.help);
        helpButton->SetActive(buttons.help);
    }
    if (nonMaterialIcon && icon) {
        nonMaterialIcon->SetSprite(icon);
        nonMaterialIcon->SetNativeSize();
    }
    // Owning exactly the needed amount counts as met, and so does a need of zero.
    const bool met = owned >= needed;
    // Materials show plain numbers; currencies and the population group their digits.
    const auto number = [isMaterial](int amount) {
        return isMaterial ? std::to_string(amount) : CValueFormatter::FormatInt(amount);
    };
    // Only the owned number is coloured, and only when it falls short: 3 of 5 with the fallback
    // colour gives "<color=#D2493F>3</color> / 5", while 5 of 5 gives the plain "5 / 5".
    std::string text =
        met ? fmt::format("{} / {}", number(owned), number(needed))
            : fmt::format("<color=#{}>{}</color> / {}", HexOf(Insufficient()), number(owned), number(needed));
    Show(checkmark.Get(), met);
    Show(exclamationMark.Get(), !met);
    Show(buttonsCG.Get(), !met);
    const bool changedText = value->GetText() != text;
    if (changedText)
        value->SetText(text);
    // Has to be compared before Fulfilled is overwritten on the next line.
    const bool changedState = Fulfilled != met;
    Fulfilled = met;
    return changedText || changedState;
}

// The configured colour wins; the fixed one serves when there are no resources or no colour
// config.
Color CDialogRequirementRow::Insufficient() const {
    if (resources && resources->ConfigColors())
        return resources->ConfigColors()->InsufficientAmount().Color();
    return *Color::Parse("#D2493F");
}

// Visible is more than a look: the dialog skips rows without it when it refreshes, checks and
// points arrows. Hiding switches the help and advert buttons off as well, and showing does not
// bring them back; that is left to Fill, which knows the kind of row.
void CDialogRequirementRow::SetVisible(bool state) {
    Visible = state;
    Show(canvasGroup.Get(), state);
    if (!state) {
        if (helpButton) {
            helpButton->SetActive(false);
            helpButton->Owner().SetActive(false);
        }
        if (adButton)
            adButton->Owner().SetActive(false);
    }
}

void CDialogRequirementRow::PulseOnCheck() {
    Punch(materialIconWrapper ? &materialIconWrapper->Owner() : nullptr);
    Punch(&value->Owner());
}

// True means the flight was taken on and firstArrival belongs to this row; it may even have run
// before the return. False means it will not be called, so the caller must carry on by itself: the
// row is hidden, there is no HUD, or the requirement is neither a material nor a currency.
bool CDialogRequirementRow::AnimateFlyingItem(Node& target, Action firstArrival) {
    if (!Visible || !mainMenu)
        return false;
    // Stored before the flight starts, because a missing particle module makes the Fly methods
    // call it immediately. A new flight replaces an action that is still waiting.
    onFirstArrival = std::move(firstArrival);
    if (const auto* const material = dynamic_cast<const CDialogRequirementMaterialData*>(data.get()))
        return FlyMaterial(*material, target);
    if (const auto* const currency = dynamic_cast<const CDialogRequirementCurrencyData*>(data.get()))
        return FlyCurrency(currency->currency, target);
    onFirstArrival = nullptr;
    return false;
}

bool CDialogRequirementRow::FlyMaterial(const CDialogRequirementMaterialData& material, Node& target) {
    CParticlesManager& particles = mainMenu->ParticlesManager();
    const EParticleModule type = ServerData::CConfigStatic::Materials().IsMaterialSpecialItemType(material.Id)
                                     ? EParticleModule::SpecialItems
                                     : EParticleModule::Materials;
    OrvelEngine::CUiSheetParticleModule* const module = particles[type];
    if (!module) {
        // Logged by the manager. With no pictures to arrive, the caller is told at once rather than never.
        OnFirstArrival();
        return true;
    }
    if (materialIconWrapper)
        module->SetSprite(materialIconWrapper->MaterialSprite(), true, false);
    // Only pooled modules show evolution stars and go back to the manager afterwards; for other
    // kinds this is null and both steps are skipped.
    auto* const pooled = dynamic_cast<CUiSheetParticleModulePooled*>(module);
    if (pooled)
        pooled->SetEvolutionStarsToShow(material.Id);
    const Vec3 start = materialIconWrapper ? materialIconWrapper->Owner().Position() : Owner().Position();
    module->Emit(
        material.Amount, 0, start, target, [this](OrvelEngine::SParticleModuleData) { OnFirstArrival(); },
        [particles = Ref<CParticlesManager>(particles), type,
         pooled = Ref<CUiSheetParticleModulePooled>(pooled)](Guid) {
            if (particles && pooled)
                particles->ReturnModule(type, *pooled);
        });
    return true;
}

bool CDialogRequirementRow::FlyCurrency(ServerData::SCurrency currency, Node& target) {
    const EParticleModule type = CParticleAmounts::CurrencyToParticles(currency.Id);
    OrvelEngine::CUiSheetParticleModule* const module = mainMenu->ParticlesManager()[type];
    if (!module) {
        OnFirstArrival();
        return true;
    }
    const Vec3 start = nonMaterialIcon ? nonMaterialIcon->Owner().Position() : Owner().Position();
    // The price is converted to a number of pictures for this particle type, whereas a material
    // emits its plain amount.
    module->Emit(CParticleAmounts::Convert(currency.Value, type), 0, start, target,
                 [this](OrvelEngine::SParticleModuleData) { OnFirstArrival(); });
    return true;
}

// Emptying the member before the call makes the action run once, however many pictures report in.
// It also lets the action start another flight without its new callback being wiped.
void CDialogRequirementRow::OnFirstArrival() {
    if (Action arrived = std::exchange(onFirstArrival, nullptr))
        arrived();
}

void CDialogRequirementRow::Punch(Node* node) const {
    if (node)
        CTweenExtensions::DoSmallPunchScaleXY(*node, false);
}

void CDialogWithRequirementsBase::Construct(CPlayerDataMaterialsManager& materials, CAudioController* audioController) {
    materialsManager = &materials;
    audio = audioController;
}

// The confirm button is required and used unchecked; the close button, the button's image and its
// canvas group are optional.
CMenuBase& CDialogWithRequirementsBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (closeButton)
        CButtonDebugger::OnClickAddListener(*closeButton, {this, &CDialogWithRequirementsBase::QueuCloseThisMenu});
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CDialogWithRequirementsBase::OnButtonConfirm});
    // The button's own picture or that of its face.
    confirmButtonImage = confirmButton->Owner().GetInChildren<OrvelEngine::CMultiImageBase>(Search::IncludeInactive);
    if (confirmButtonImage)
        confirmButtonImage->Init();
    confirmButtonGroup = confirmButton->Owner().Get<CanvasGroup>();
    // Must be read before SetRequirements first paints unused dividers clear. The first divider's
    // colour then serves for all of them.
    if (!dividers.empty() && dividers.front())
        originalDividerColor = dividers.front()->GetColor();
    for (const Ref<CDialogRequirementRow>& row : rows)
        row->Init(*this, adType);
    return CMenuQuentaBase::Init(owner);
}

// Removes the same object and method pairs that Init added. Unlike Init it checks the confirm
// button and each row, because it also runs from OnDestroy, when they may already be gone.
void CDialogWithRequirementsBase::Dispose() {
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CDialogWithRequirementsBase::QueuCloseThisMenu});
    if (confirmButton)
        CButtonDebugger::OnClickRemoveListener(*confirmButton, {this, &CDialogWithRequirementsBase::OnButtonConfirm});
    for (const Ref<CDialogRequirementRow>& row : rows)
        if (row)
            row->Dispose();
}

void CDialogWithRequirementsBase::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    Dispose();
}

void CDialogWithRequirementsBase::SetRequirements(
    std::span<const std::shared_ptr<const CDialogRequirementRowData>> requirements) {
    // Thrown before any row is touched, so a list that is too long leaves the dialog as it was.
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
    // Comes after the loop because the check reads Visible and Fulfilled, which the loop has just
    // set. Nothing is pulsed while filling.
    EnableButton(CheckFulfilled(false));
}

void CDialogWithRequirementsBase::RefreshRequirements() {
    for (const Ref<CDialogRequirementRow>& row : rows)
        if (row->Visible)
            row->Refresh();
    EnableButton(CheckFulfilled(false));
}

// Reads the state stored by the last Fill and does not fetch amounts, so call RefreshRequirements
// first if they may have changed. Hidden rows do not count, and with no visible rows the result is
// true. The loop runs on after the first unmet row so that every missing one pulses.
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

// Changes only the look, with image 0 for ready and 1 for not ready. The button still takes taps,
// which is how OnButtonConfirm gets to pulse the missing rows and play the failure sound.
void CDialogWithRequirementsBase::EnableButton(bool state) {
    if (confirmButtonImage)
        confirmButtonImage->SetImage(state ? 0 : 1);
    if (confirmButtonGroup)
        confirmButtonGroup->SetAlpha(state ? 1.0f : DisabledAlpha);
}

void CDialogWithRequirementsBase::OnButtonConfirm() {
    if (CheckFulfilled(true))
        Confirm();
    else if (audio)
        audio->PlayClipOnFailedButtonClick();
}

// Any result other than EverythingOk leaves the rows as they are.
void CDialogWithRequirementsBase::RequestBuyMaterial(ServerData::EMaterialId materialId, int amount,
                                                     CParticleSource source, bool forAd) {
    if (materialsManager->RequestBuyMaterialForHc(materialId, amount, std::move(source), forAd, {}) ==
        EMaterialsErrorState::EverythingOk)
        RefreshRequirements();
}

// In any state but Opened the controller is kept, and MenuOpenEnd draws the arrows once the
// opening has finished.
void CDialogWithRequirementsBase::PointAtAdButtonsOfRowsWithMissingMaterial(CHintArrowController& arrows) {
    if (MenuState() == OrvelEngine::EMenuState::Opened)
        PointAtAdButtons(arrows);
    else
        arrowsOnOpen = arrows;
}

void CDialogWithRequirementsBase::PointAtAdButtons(CHintArrowController& arrows) {
    for (const Ref<CDialogRequirementRow>& row : rows)
        if (row->Visible && row->IsMaterialRequirementRow() && !row->Fulfilled)
            if (RectTransform* const button = row->AdButtonRectTransform())
                arrows.ShowAt(button->Owner(), EArrowDirection::DownLeft);
}

void CDialogWithRequirementsBase::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // Taking the reference out means one request points once and is not repeated at the next
    // opening.
    if (const Ref<CHintArrowController> arrows = std::exchange(arrowsOnOpen, {}))
        PointAtAdButtons(*arrows);
}

void CDialogWithRequirementsBase::OnOtherMenuClosed(CMenuBase& closedMenu) {
    CMenuQuentaBase::OnOtherMenuClosed(closedMenu);
    // What the player got in those menus shows at once.
    const int id = closedMenu.GetMenuId();
    // Menu ids are plain ints cast from an enum, so a menu of another manager could carry the same
    // number. The manager's type settles that the id is an EGlobalMenuId.
    const bool global = dynamic_cast<const CMenuManagerGlobal*>(closedMenu.Manager()) != nullptr;
    if (IsActive() && global &&
        (id == int(EGlobalMenuId::NeedMoreResources) || id == int(EGlobalMenuId::CurrencyExchange)))
        RefreshRequirements();
}

// Rows hidden here drop out of refreshes, checks and arrows until SetRequirements shows them
// again.
void CDialogWithRequirementsBase::MenuCloseEnd() {
    for (const Ref<CDialogRequirementRow>& row : rows)
        row->SetVisible(false);
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor

/*
 * Runs the company name field, the logo with its edit rows, and the statistics that count up from
 * what was last shown. A typed name passes a filter for each character, then the rule for the
 * whole name, and waits in newName until RequestNameChange sends it. For the statistics, Init
 * loads the last shown values into valuesDb, RepaintRows gives each row its old and new value and
 * records the new one, TryTweenObtainedValues animates the difference, and SaveValues stores
 * valuesDb. Init must therefore come before RepaintRows(false), and that before the tweens.
 */
#include "game/city/ui/headquarters/CHeadquartersMenuParts.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTextQuenta.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;

DEFINE_COMPONENT(CHeadquartersMenuCompanyLogoEditingTemplate)
DEFINE_COMPONENT(CHeadquartersMenuCompanyName)
DEFINE_COMPONENT(CHeadquartersMenuCompanyLogoVisuals)
DEFINE_COMPONENT(CHeadquartersMenuCompanyLogo)
DEFINE_COMPONENT(CHeadquartersMenuCompanyStatisticsRow)
DEFINE_COMPONENT(CHeadquartersMenuCompanyStatistics)

namespace {

using OrvelEngine::TextOrKey;

/// The length of a text as the server counts it, in UTF-16 code units.
size_t Utf16Length(std::u32string_view text) {
    // Characters above 0xFFFF take a surrogate pair: a text of two letters and one emoji such as
    // U+1F600 counts 1 + 1 + 2 = 4, though it holds three characters.
    size_t length = 0;
    for (const char32_t character : text)
        length += character > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

// The editing row

void CHeadquartersMenuCompanyLogoEditingTemplate::Init(Action action) {
    CButtonDebugger::OnClickAddListener(*editButton, std::move(action));
}

void CHeadquartersMenuCompanyLogoEditingTemplate::SetText(std::string_view key) {
    text->SetText(TextOrKey(key));
}

void CHeadquartersMenuCompanyLogoEditingTemplate::SetMarker(int value) {
    // Stored before the test for the HUD, so MarkerValue() gives the count even where no badge can
    // be drawn.
    markerValue = value;
    if (!mainMenu)
        return;
    // The callback holds a copy of the count, so the badge keeps this number until SetMarker is
    // called again.
    mainMenu->MarkerManager().SetMarker([value] { return value; }, marker, *markerHolder, EUiMarkerType::Critical,
                                        EUiMarkerTextType::Number);
}

void CHeadquartersMenuCompanyLogoEditingTemplate::ClearMarker() {
    markerValue = 0;
    if (marker)
        marker->Recycle();
    marker = nullptr;
}

// The name

void CHeadquartersMenuCompanyName::Init(CMenuBuildingDetail& menu) {
    buildingDetail = &menu;
    InitUniversalFont();
    companyTitleNameRow->Init({this, [this] { companyNameInputField->Focus(); }});
    // The filter and the listener are set before SetCompanyName, which fills the field without
    // notifying, so the first fill is not taken for a name the player submitted.
    companyNameInputField->filter = [this](std::u32string_view text, size_t index, char32_t character) {
        return OnInputValidation(text, index, character);
    };
    companyNameInputField->Ended.Add({this, [this](const std::string& text) { OnNameSubmit(text); }});
    SetCompanyName();
}

void CHeadquartersMenuCompanyName::InitUniversalFont() {
    CResources* const resources = CResources::Instance();
    // The field keeps its present font if the bundle is not loaded at the time of the call, or if
    // the resources, the mappings or the field's text view are absent.
    if (!bundles || !bundles->IsBundleLoaded(int(ServerData::EBundleId::ExtendedFonts)) || !resources ||
        !resources->FontAssetMappings() || !companyNameInputField->textView)
        return;
    Text& shown = *companyNameInputField->textView;
    CFontAssetMappings& fonts = *resources->FontAssetMappings();
    // The Korean mapping is used whatever language the game runs in, since the name's script does
    // not follow the player's language.
    const CFontAssetMappings::CFontForLanguage& mapping = fonts.GetMapping(ELanguage::Ko, true);
    if (mapping.FontAsset && shown.style.font != mapping.FontAsset)
        shown.style.font = mapping.FontAsset;
    if (std::shared_ptr<Material> material = fonts.GetFontMaterialForLanguage(ELanguage::Ko, shown.GetMaterial());
        material != shown.GetMaterial())
        shown.SetMaterial(std::move(material));
}

void CHeadquartersMenuCompanyName::SetCompanyName() {
    companyTitleNameRow->SetText("BuildingDetail.Tab.Headquarters.CompanyName");
    // A name accepted but not yet sent wins over the profile's, which still holds the old one;
    // otherwise a repaint before the window closes would seem to undo the player's edit. With
    // neither, the field is empty.
    companyNameInputField->SetTextWithoutNotify(newName ? *newName : profileManager->CompanyName().value_or(""));
}

char32_t CHeadquartersMenuCompanyName::OnInputValidation(std::u32string_view text, [[maybe_unused]] size_t index,
                                                         char32_t character) const {
    const size_t length = Utf16Length(text);
    // Such a character does not fit the validator's char16_t, so it is judged by length alone. It
    // needs two free units: with one unit left it is refused.
    if (character > 0xFFFF)
        return length + 2 <= CTextValidationQuenta::longestCompanyName ? character : 0;
    if (textValidation) {
        // The validator gets as many spaces as the text has UTF-16 units, not the text itself, so
        // its answer can rest only on the length, the position and the new character. The
        // terminator it returns for a refusal becomes 0, the field's own sign for one.
        const std::u16string units(length, u' ');
        return textValidation->ParseCompanyName(units, int(index), char16_t(character)) ==
                       OrvelEngine::CTextValidation::Terminator
                   ? 0
                   : character;
    }
    return length < CTextValidationQuenta::longestCompanyName ? character : 0;
}

void CHeadquartersMenuCompanyName::OnNameSubmit(const std::string& text) {
    // The filter sees one character at a time; this rule judges the finished text.
    if (!ServerData::CConfigStatic::Headquarters().IsCompanyNameValid(text)) {
        // Only the field is put back: a name accepted before still waits to be sent.
        companyNameInputField->SetTextWithoutNotify(profileManager->CompanyName().value_or(""));
        // newName stays untouched, so if "Abc" was accepted and a refused text follows, "Abc" is
        // still what RequestNameChange sends.
        return;
    }
    newName = text;
}

void CHeadquartersMenuCompanyName::RequestNameChange() {
    if (!newName)
        return;
    // The exchange empties newName before the request is made, so a second close sends nothing and
    // a repaint caused by the request already reads the profile's name.
    profileManager->RequestChangeCompanyName(*std::exchange(newName, std::nullopt));
}

// The logo

void CHeadquartersMenuCompanyLogoVisuals::SetLogo(std::shared_ptr<Sprite> sprite) {
    logoImage->SetSprite(std::move(sprite));
}

void CHeadquartersMenuCompanyLogoVisuals::SetFrame(std::shared_ptr<Sprite> frame, std::shared_ptr<Sprite> mask) {
    frameImage->SetSprite(std::move(frame));
    // Without a mask its node is switched off and the old sprite stays on it unseen; a later frame
    // with a mask switches it on again.
    logoMask->Owner().SetActive(mask != nullptr);
    if (mask)
        logoMask->SetSprite(std::move(mask));
}

// If the text hangs directly below this component, or has no parent, only the text is switched:
// switching the parent would hide the whole logo. The number is written only when it is shown.
void CHeadquartersMenuCompanyLogoVisuals::SetNumber(bool state, int number) {
    // The number stands on a badge of its own, which goes with it.
    Node* const badge = regionNumber->Owner().Parent();
    (badge && badge != &Owner() ? *badge : regionNumber->Owner()).SetActive(state);
    if (state)
        regionNumber->SetText(fmt::format("{0}", number));
}

void PaintCompanyLogo(CHeadquartersMenuCompanyLogoVisuals& visuals, ECompanyIcon icon,
                      std::optional<ECompanyIconFrame> frame) {
    // Without resources, or without a config for the logo or the frame, the sprites painted before
    // stay in place; only the number is still brought up to date.
    const CResources* const resources = CResources::Instance();
    if (resources)
        if (const std::shared_ptr<CConfigPlayerIcon> config = resources->PlayerIcons().GetConfig(icon))
            visuals.SetLogo(config->Icon());
    if (!frame)
        visuals.logoMask->Owner().SetActive(false);
    else if (resources)
        if (const std::shared_ptr<CConfigPlayerFrame> config = resources->PlayerFrames().GetConfig(*frame))
            visuals.SetFrame(config->Frame(), config->FrameMask());
    const ServerData::CConfigStaticIcon* const rule = ServerData::CConfigStatic::Headquarters().GetConfig(icon);
    // The rule is null for a logo that the headquarters config does not list; it then gets no
    // number.
    const bool completionist = rule && rule->Requirement == ServerData::ECompanyGraphicSource::TheCompletionist;
    visuals.SetNumber(completionist, completionist ? int(rule->Region) : 0);
}

void CHeadquartersMenuCompanyLogo::Init([[maybe_unused]] CMenuBuildingDetail& menu) {
    editLogoRow->Init({this, [this] {
                           if (menus)
                               menus->Open<SOpenCompanyVisualsMenu>(ECompanyVisualKind::Icon, false);
                       }});
    editFrameRow->Init({this, [this] {
                            if (menus)
                                menus->Open<SOpenCompanyVisualsMenu>(ECompanyVisualKind::Frame, false);
                        }});
}

// Both counts are read from the profile on each call, so a repaint after the picker has closed
// also brings the edit rows' badges up to date.
void CHeadquartersMenuCompanyLogo::Repaint(ECompanyIcon icon, ECompanyIconFrame frame) {
    PaintCompanyLogo(*visuals, icon, frame);
    editLogoRow->SetText("BuildingDetail.Tab.Headquarters.CompanyLogo");
    editLogoRow->SetMarker(profileManager->GetIconsNotSeenCount());
    editFrameRow->SetText("BuildingDetail.Tab.Headquarters.CompanyFrame");
    editFrameRow->SetMarker(profileManager->GetFramesNotSeenCount());
}

void CHeadquartersMenuCompanyLogo::OnMenuCloseStart() {
    editLogoRow->ClearMarker();
    editFrameRow->ClearMarker();
}

// A statistic's row

std::string CHeadquartersMenuCompanyStatisticsRow::GainText(int gain) {
    // The format writes the minus itself, so only the plus is added: 3 gives "+3", -3 gives "-3"
    // and 0 gives plain "0".
    return fmt::format("{0}{1}", gain >= 1 ? "+" : "", gain);
}

void CHeadquartersMenuCompanyStatisticsRow::PoolInit() {
    obtainedValue->SetColor(obtainedValue->GetColor().WithAlpha(0));
}

void CHeadquartersMenuCompanyStatisticsRow::SetValue(SData rowData) {
    // A count still running from the last data would go on writing its old numbers over the new
    // ones, so it is ended before the data is replaced.
    Disable();
    data = std::move(rowData);
    text->SetText(data.LocalizedName);
    bg->Owner().SetActive(data.ShowBg);
    // The row starts at the previous value, with the gain transparent; TryTweenValues brings it to
    // the current one.
    value->SetText(fmt::format("{0}", data.PreviousValue));
    obtainedValue->SetColor(obtainedValue->GetColor().WithAlpha(0));
    ResizeText();
    // Rows are repainted in the order of Rows and each moves to the end, so after a full pass the
    // siblings stand in that order.
    Owner().SetAsLastSibling();
}

void CHeadquartersMenuCompanyStatisticsRow::ResizeText() {
    RectTransform& box = RectTransform::Of(value->Owner());
    box.SetSize(0, value->PreferredSize().x);
}

void CHeadquartersMenuCompanyStatisticsRow::TryTweenValues() {
    // Without a change there is nothing to count, and a call during a running count must not
    // restart it.
    if (data.Value == data.PreviousValue || sequence.IsActive())
        return;
    const int gain = data.Value - data.PreviousValue;
    obtainedValue->SetText(GainText(gain));
    // Setting the whole colour also replaces the alpha of 0 that SetValue left, which makes the
    // gain visible.
    obtainedValue->SetColor(gain > 0 ? positiveBonusColor : negativeBonusColor);
    const int from = data.PreviousValue, to = data.Value;
    Ref<Text> number = value, shownGain = obtainedValue;
    // The old number and the full gain stand still for the first interval, then both count; the
    // fade of the gain runs together with the punch of the number.
    sequence = Sequence(*this)
                   .AppendInterval(1)
                   .Append(Tweens::Run(*this, 1,
                                       [this, number, shownGain, from, to, gain](float progress) {
                                           // Number and gain are rounded alike, so together they
                                           // always make the new value. From 10 to 13 at half way,
                                           // 1.5 rounds to 2: the number shows 12 and the gain
                                           // "+1". From 10 to 7 it shows 8 and "-1".
                                           const int now = from + int(std::lround((to - from) * progress));
                                           number->SetText(fmt::format("{0}", now));
                                           // The width follows the text at each step, as the count
                                           // may gain or lose a digit.
                                           ResizeText();
                                           const int left = gain - int(std::lround(gain * progress));
                                           shownGain->SetText(GainText(left));
                                       }))
                   .Append(CTweenExtensions::DoSmallPunchScaleXY(value->Owner(), false))
                   .Join(Tweens::FadeTo(*obtainedValue, 0, 1))
                   .AppendCallback({this, [this] {
                                        obtainedValue->SetText("0");
                                        value->SetText(fmt::format("{0}", data.Value));
                                        ResizeText();
                                    }});
}

void CHeadquartersMenuCompanyStatisticsRow::Disable() {
    if (sequence.IsActive())
        sequence.Complete();
    // The handle is dropped, so the row no longer reports a tween and TryTweenValues can start a
    // new one.
    sequence = {};
}

// The statistics

void CHeadquartersMenuCompanyStatistics::Init([[maybe_unused]] CMenuBuildingDetail& menu) {
    // The template only serves to be copied. It is hidden before the copies are made, so each copy
    // is switched on by itself.
    rowTemplate->Owner().SetActive(false);
    for (size_t i = 0; i < Rows.size(); ++i) {
        CHeadquartersMenuCompanyStatisticsRow& row = Instantiate(*rowTemplate, &content->Owner());
        row.Owner().SetActive(true);
        row.PoolInit();
        rows.push_back(row);
    }
    CalculateContentSize();
    // The rows must exist by now: RepaintRows stops at rows.size(), so an earlier call would load
    // nothing, and the first real repaint would count every statistic up from 0.
    RepaintRows(true);
}

void CHeadquartersMenuCompanyStatistics::CalculateContentSize() {
    const float rowHeight = RectTransform::Of(rowTemplate->Owner()).Size().y;
    const float count = float(Rows.size());
    // There is one gap fewer than there are rows. With 10 rows of height 40 and a spacing of 8
    // this gives 72 + 400 = 472; the width is kept.
    content->SetSizeDelta({content->SizeDelta().x, spacing * (count - 1) + rowHeight * count});
}

int CHeadquartersMenuCompanyStatistics::CurrentValue(EStatisticsRow row) const {
    switch (row) {
    case EStatisticsRow::VehiclesOwned: return city->IncomeInputs().VehicleCount;
    case EStatisticsRow::MailGenerated: return city->GetTotalMailGeneratedPerDay();
    case EStatisticsRow::Population: return city->Population();
    // The contracts and hyperloop managers may be null, and their statistics then read 0; the city
    // and progress managers are required by Construct.
    case EStatisticsRow::ContractsFinished: return contracts ? contracts->TotalNumberOfContractsFinished() : 0;
    case EStatisticsRow::TransportPassesFinished: return progressManager->CompletedTransportPasses();
    case EStatisticsRow::TransportPassesPremiumFinished: return progressManager->CompletedPremiumTransportPasses();
    case EStatisticsRow::LeaguesWon: return progressManager->FirstPlaceLeaguePlacementsCount();
    case EStatisticsRow::HyperloopsFinished: return hyperloops ? hyperloops->CompletedHyperloops() : 0;
    case EStatisticsRow::ContainersClaimed: return progressManager->ClaimedContainersCount();
    case EStatisticsRow::WasteDumpsClaimed: return progressManager->ClaimedWasteDumpsCount();
    }
    return 0;
}

std::string CHeadquartersMenuCompanyStatistics::Label(EStatisticsRow row) const {
    // This label is built from the material's name put into a general phrase, so it cannot come
    // from a plain key. Without the phrase it falls back to the name, and without the name to an
    // empty one.
    if (row == EStatisticsRow::MailGenerated) {
        const std::string mail = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName,
                                                                         ServerData::EMaterialId::Mail)
                                     .value_or(std::string());
        OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
        return translation ? translation->GetText("Generic.PerHoursGenerated", mail).value_or(mail) : mail;
    }
    switch (row) {
    case EStatisticsRow::VehiclesOwned: return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.VehiclesOwned");
    case EStatisticsRow::Population: return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.Population");
    case EStatisticsRow::ContractsFinished:
        return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.ContractsCompleted");
    case EStatisticsRow::TransportPassesFinished:
        return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.TransportPassesFinished");
    case EStatisticsRow::TransportPassesPremiumFinished:
        return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.TransportPassesPremiumFinished");
    case EStatisticsRow::LeaguesWon: return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.LeaguesWon");
    case EStatisticsRow::HyperloopsFinished:
        return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.HyperloopsFinished");
    case EStatisticsRow::ContainersClaimed:
        return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.ContainersClaimed");
    case EStatisticsRow::WasteDumpsClaimed:
        return TextOrKey("BuildingDetail.Tab.Headquarters.Statistic.WasteDumpsClaimed");
    // Handled above; the case is listed so that the switch names each value of the enum.
    case EStatisticsRow::MailGenerated: break;
    }
    return {};
}

void CHeadquartersMenuCompanyStatistics::RepaintRows(bool initValuesOnly) {
    for (size_t i = 0; i < Rows.size() && i < rows.size(); ++i) {
        const EStatisticsRow row = Rows[i];
        if (initValuesOnly) {
            // -1 stands for a value never stored, as any negative number does below.
            const int stored = OrvelEngine::CPlayerPrefsX::GetInt(EnumName(row), -1);
            // These three start from nothing, so that a first look shows what was won.
            const bool fromNothing = row == EStatisticsRow::LeaguesWon || row == EStatisticsRow::ContainersClaimed ||
                                     row == EStatisticsRow::WasteDumpsClaimed;
            // On a first look the other statistics start at their current value and so show no
            // gain. With 4 leagues won and nothing stored, that row starts at 0 and shows "+4".
            valuesDb[row] = stored >= 0 ? stored : fromNothing ? 0 : CurrentValue(row);
            continue;
        }
        const int current = CurrentValue(row);
        // The old value must be read before it is overwritten below. With 5 recorded and 8 now,
        // the row gets 5 and 8, and 8 is recorded, so the next repaint finds no gain unless the
        // value has moved again.
        rows[i]->SetValue(
            {.LocalizedName = Label(row), .Value = current, .PreviousValue = valuesDb[row], .ShowBg = i % 2 == 0});
        valuesDb[row] = current;
    }
}

void CHeadquartersMenuCompanyStatistics::TryTweenObtainedValues() {
    for (const Ref<CHeadquartersMenuCompanyStatisticsRow>& row : rows)
        row->TryTweenValues();
}

// The rows stay in the list and on screen; only their running counts are ended.
void CHeadquartersMenuCompanyStatistics::ReturnAllItemsToPool() {
    for (const Ref<CHeadquartersMenuCompanyStatisticsRow>& row : rows)
        if (row)
            row->Disable();
}

void CHeadquartersMenuCompanyStatistics::SaveValues() const {
    // What was last shown is stored, not what is current: if 5 was shown and the value has since
    // risen to 8, 5 is written, and the gain of 3 still appears the next time.
    for (const auto& [row, value] : valuesDb)
        OrvelEngine::CPlayerPrefsX::SetInt(EnumName(row), value);
}

}  // namespace Brinmoor

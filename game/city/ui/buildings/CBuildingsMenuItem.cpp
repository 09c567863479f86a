/*
 * Fills and animates the cards of the buildings menu, for the shop, the stash and the day's
 * offers. Set is the common path: it stores the entry, then runs the steps for rows, quantity,
 * lock and price, and the stash and offer cards replace some of these steps. Pooled cards listen
 * to currency and tutorial changes between OnCollect and OnRecycle; offer cards go through the
 * same pair by way of SetActive, which must come before SetOffer for the card to be filled.
 * Purchases and placements are handed to the parent menu, and only while it is fully open.
 */
#include "game/city/ui/buildings/CBuildingsMenuItem.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

#include <fmt/format.h>

#include <limits>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
namespace CExtension = OrvelEngine::CExtension;
using OrvelEngine::EMenuState;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CBuildingsMenuItem)
DEFINE_COMPONENT(CBuildingsMenuItemSupport)
DEFINE_COMPONENT(CBuildingsMenuItemStash)
DEFINE_COMPONENT(CBuildingsMenuItemSupportStash)
DEFINE_COMPONENT(CBuildingOfferEconomicItem)
DEFINE_COMPONENT(CBuildingOfferSupportItem)

namespace {

// The cards advertise a building at its highest level, so the rows are read from that level's
// config. An unknown building gives null, which the callers take as no rows.
const CConfigStaticCityBuildingUpgradeItem* TopLevel(ECityBuildingId id) {
    const CConfigStaticCityBuildingItem* config = CConfigStatic::CityBuildings().GetBuilding(id);
    return config ? config->GetUpgradeConfigForLevel(config->MaxLevel()) : nullptr;
}

const SBuildingUpgradeReward* FirstReward(const CConfigStaticCityBuildingUpgradeItem* level, EBuildingReward id) {
    if (!level)
        return nullptr;
    for (const SBuildingUpgradeReward& reward : level->Rewards)
        if (reward.id == id)
            return &reward;
    return nullptr;
}

// None marks a reward that has no row on a card; SetRows skips it and looks at the next one.
EBuildingItemStatRow RewardToRow(EBuildingReward reward) {
    switch (reward) {
    case EBuildingReward::Population: return EBuildingItemStatRow::Population;
    case EBuildingReward::PostalPackage: return EBuildingItemStatRow::Mail;
    case EBuildingReward::BoostAreaRange: return EBuildingItemStatRow::Area;
    case EBuildingReward::BoostPopulation: return EBuildingItemStatRow::PopulationBoost;
    case EBuildingReward::BoostPostalPackages: return EBuildingItemStatRow::MailBoost;
    case EBuildingReward::MaxBuildingsInConstruction: return EBuildingItemStatRow::BuildingsInConstruction;
    case EBuildingReward::PollutionDecrease: return EBuildingItemStatRow::PollutionDecrease;
    case EBuildingReward::EvolutionProductionSpeed: return EBuildingItemStatRow::EvolutionProductionSpeed;
    default: return EBuildingItemStatRow::None;
    }
}

bool TutorialDone(const CPlayerDataProgressManager& progress) {
    return progress.TutorialStateCityBuilding() == ETutorialStateCityBuilding::Done;
}

// This compares the order of the enum's values, so the states after RoadBuilded count as well. A
// new state must be put on the right side of it.
bool RoadBuilt(const CPlayerDataProgressManager& progress) {
    return static_cast<int>(progress.TutorialStateCityBuilding()) >=
           static_cast<int>(ETutorialStateCityBuilding::RoadBuilded);
}

void Show(CanvasGroup& group, bool state) {
    CExtension::SetEnableCanvas(group, state);
}

}  // namespace

// --- an ordinary card

void CBuildingsMenuItem::Init() {
    parentMenu = Owner().GetInParents<CBuildingsMenu>();
    // Every row is given the first row's place as laid out. It is read before the loop, so that no
    // row's Init can have moved it; a card without rows passes nothing.
    const std::optional<Vec3> first =
        statRows.empty() ? std::nullopt : std::optional<Vec3>(statRows.front()->Owner().LocalPosition());
    for (const Ref<CBuildingItemStatRow>& row : statRows)
        row->Init(first);
    if (newAtLevelCG)
        Show(*newAtLevelCG, false);
    if (newAtLevelResizer)
        newAtLevelResizer->Init();
    mainCG = Owner().Get<CanvasGroup>();
    if (mainCG)
        Show(*mainCG, false);
    // SetPrice moves the text to 0 while buildings are free and needs this value to bring it back,
    // so it is read before any price is shown.
    priceTextOriginalOffset = priceText->Owner().LocalPosition().x;
    if (priceUnit)
        priceUnit->Init();
    if (lockAnim)
        lockAnim->Init();
    CButtonDebugger::OnClickAddListener(*button, {this, [this] { OnButtonBuy(); }});
}

void CBuildingsMenuItem::OnCollect() {
    // Stopping first keeps a card that is collected twice from refreshing twice per event.
    listening.Stop();
    listening.Add(playerDataCurrencyManager->OnChange, this, [this] { Refresh(); });
    listening.Add(progress->OnTutorialStateCityBuildingUpgradeChanged, this,
                  [this](ETutorialStateCityBuilding) { OnTutorialChanged(); });
    if (mainCG)
        Show(*mainCG, true);
}

void CBuildingsMenuItem::OnRecycle() {
    listening.Stop();
    if (mainCG)
        Show(*mainCG, false);
    // A pending hint belongs to the building shown until now. It is cleared before the cleanup
    // completes the unlock sequence, whose callback reads the flag, and so the card's next
    // building does not inherit the arrow.
    showHintButton = false;
    CleanupAnimations();
}

void CBuildingsMenuItem::OnDestroy() {
    listening.Stop();
}

RectTransform& CBuildingsMenuItem::GetTransform() {
    return RectTransform::Of(Owner());
}

void CBuildingsMenuItem::ResetRows() {
    // SetStatRow hands out places from this counter, so it has to restart together with the rows.
    statRowsNumber = 0;
    for (const Ref<CBuildingItemStatRow>& row : statRows)
        row->Unset();
}

void CBuildingsMenuItem::SetStatRow(EBuildingItemStatRow id, const std::string& primary, const std::string& secondary,
                                    bool isLast) {
    // Rows are looked up by id, not by position. A card that has no row with this id ignores the
    // call and uses up no place, so the filled rows stay numbered 0, 1, 2 in the order of the
    // calls.
    for (const Ref<CBuildingItemStatRow>& row : statRows)
        if (row->Id() == id) {
            row->Set(statRowsNumber++, isLast, primary, secondary);
            return;
        }
}

void CBuildingsMenuItem::Set(const CBuildingItemData& entry) {
    // The unlock of the kind shown before would fade the overlay of the one shown now.
    if (entry.Id != data.Id && Unlocking())
        CleanupAnimations();
    data = entry;
    // A card is named after the kind that it shows, so that the tree reads as the row does.
    if (!dynamic_cast<IDailyBuildingItem*>(this))
        Owner().name = std::string(EnumName(entry.Id));
    // SetRows only fills rows and never clears one, so without this a reused card would keep rows
    // of the building before.
    ResetRows();
    if (const CResources* resources = CResources::Instance())
        if (const std::shared_ptr<CConfigCityBuilding> config = resources->CityBuildings().GetConfig(entry.Id))
            image->SetSprite(CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl));
    title->SetText(
        CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName, entry.Id).value_or(""));
    const CConfigStaticCityBuildingItem* config = CConfigStatic::CityBuildings().GetBuilding(entry.Id);
    // An unknown building reads as 0x0 and, further down, gets an empty price.
    const SInt2 size = config ? config->Size : SInt2{};
    dimensions->SetText(fmt::format("{0}x{1}", size.x, size.y));
    SetRows();
    SetQuantity();
    // This step comes after SetQuantity. A card that has no lock and price must settle its
    // overlays and button there, as SetStashQuantity does.
    if (HasLockAndPrice()) {
        SetLocked();
        SetPrice(config ? config->Price : SPrice{});
    }
}

// Shows the number of levels, the population, and then just one more reward: the first in the
// config's order that has a row. With Population 120, PostalPackage 30 and BoostAreaRange 5 the
// card shows the levels, 120 and 30, and the loop stops before the area.
void CBuildingsMenuItem::SetRows() {
    const CConfigStaticCityBuildingUpgradeItem* top = TopLevel(data.Id);
    if (!top)
        return;
    SetStatRow(EBuildingItemStatRow::UpgradeLevels, std::to_string(top->Level), {}, false);
    if (const SBuildingUpgradeReward* population = FirstReward(top, EBuildingReward::Population))
        SetStatRow(EBuildingItemStatRow::Population, std::to_string(population->TotalValueOnLevel), {}, false);
    for (const SBuildingUpgradeReward& reward : top->Rewards) {
        const EBuildingItemStatRow row = RewardToRow(reward.id);
        if (reward.id == EBuildingReward::Population || row == EBuildingItemStatRow::None)
            continue;
        // These two rewards are percentages, so 15 reads as "15%"; the others are shown as plain
        // numbers.
        const bool percent =
            reward.id == EBuildingReward::PollutionDecrease || reward.id == EBuildingReward::EvolutionProductionSpeed;
        const std::string secondary = reward.id == EBuildingReward::PostalPackage
                                          ? TextOrEmpty("BuildingDetail.Tab.IncomePerDay")
                                          : std::string();
        SetStatRow(row, fmt::format("{0}{1}", reward.TotalValueOnLevel, percent ? "%" : ""), secondary, true);
        break;
    }
}

// Reads as built out of allowed at the player's present level: two standing where three are
// allowed gives "2/3".
void CBuildingsMenuItem::SetQuantity() {
    const int built = cityManager->GetBuildingBuiltCount(data.Id);
    const int allowed = CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(data.Id, progress->Level());
    quantityLeft->SetText(fmt::format("{0}/{1}", built, allowed));
}

void CBuildingsMenuItem::SetLocked() {
    const CConfigStaticCityBuildingsLevel& levels = CConfigStatic::CityBuildingsLevel();
    const int allowed = levels.GetBuildingCountOnLevel(data.Id, progress->Level());
    const int built = cityManager->GetBuildingBuiltCount(data.Id);
    // A locked building counts as maxed out too, since 0 built is not less than 0 allowed. That is
    // why SetMaxedOutSticker and OnButtonBuy have to look at the lock first.
    locked = allowed == 0;
    maxedOut = built >= allowed;
    // An unlock cut short, by the menu closing during its first wait, leaves the button shrunk.
    if (!Unlocking())
        buttonCG->Owner().SetLocalScale(Vec3(1));
    std::string unlockValue;
    if (locked) {
        const int next = levels.GetNextLevelForBuilding(data.Id, progress->Level());
        // The largest int stands for no later level that allows the building.
        unlockValue = next == std::numeric_limits<int>::max() ? std::string("N/A") : std::to_string(next);
        ShowClosedLock();
    } else {
        unlockValue = std::to_string(BuildingsMenuRules::UnlockLevel(data.Id));
        // The order of these cases matters. Before the road is built the padlock stays and nothing
        // is marked seen, so the unlock is still to come; a running unlock is then left alone
        // before the seen flag is asked, because that flag is already set when the animation
        // starts.
        if (!RoadBuilt(*progress)) {
            ShowClosedLock();
        } else if (Unlocking()) {
            // A refresh during the unlock leaves the overlay to the animation.
        } else if (cityManager->IsBuildingSeen(data.Id)) {
            Show(*lockCG, false);
        } else if (Owner().IsActive()) {
            // Marked seen at once, so that the animation plays once for the kind whatever refreshes follow.
            cityManager->SetBuildingSeen(data.Id);
            // The padlock is closed before the routine starts, because ShowClosedLock does not
            // rewind it once an unlock is running.
            ShowClosedLock();
            unlockRoutine = Start(AnimateUnlock());
        } else {
            // Out of sight the kind stays unseen: its unlock plays when its card shows.
            ShowClosedLock();
        }
    }
    unlockLevel->SetText(TextOrEmpty("Generic.UnlockAt", unlockValue));
    SetMaxedOutSticker();
    // Until the road is built every card stays under its padlock, without a buy button.
    const bool buyable = RoadBuilt(*progress) && !locked && !maxedOut;
    button->SetInteractable(buyable);
    Show(*buttonCG, buyable);
}

// Puts the overlay up with its padlock closed. During an unlock the padlock is not rewound, as
// that would throw the running animation back to its start.
void CBuildingsMenuItem::ShowClosedLock() {
    if (lockAnim && !Unlocking())
        lockAnim->Rewind();
    Show(*lockCG, true);
}

// An unlock has two phases, the routine's first wait and then the sequence, so both have to be
// asked. AnimateUnlock sets the sequence before it clears the routine, which leaves no gap between
// them.
bool CBuildingsMenuItem::Unlocking() const {
    return unlockRoutine.IsRunning() || unlockTween.IsActive();
}

// Plays the unlock in about three seconds: 0.5 s of waiting, 0.7 s for the padlock, 0.5 s to fade
// the overlay, 0.3 s for the buy button to grow, then two bounces of 0.5 s. The button reaches
// full size after 2 s, and a hint arrow asked for meanwhile appears at that point.
Routine CBuildingsMenuItem::AnimateUnlock() {
    Node& buy = buttonCG->Owner();
    // The button starts at no size under the overlay. If the routine is stopped during the wait
    // below, someone has to set the scale back, which both SetLocked and CleanupAnimations do.
    buy.SetLocalScale(Vec3(0, 0, 1));
    co_await WaitSeconds(0.5f);
    Owner().SetAsLastSibling();
    const Punch bounce{.vibrato = 0, .elasticity = 1};
    // The price on the growing button needs no switch out of a static scale: a text is laid out again only when its
    // text or size changes.
    unlockTween = Sequence(*this)
                      .AppendCallback({this,
                                       [this] {
                                           if (lockAnim)
                                               lockAnim->PlayUnlockAnim({});
                                       }})
                      .AppendInterval(0.7f)
                      .Append(Tweens::Of(*lockCG, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, 0.5f))
                      .Append(Tweens::Scale(buy, Vec3(1), 0.3f))
                      .AppendCallback({this,
                                       [this] {
                                           // HighlightBuyButton leaves this flag when it is called
                                           // during the unlock. It is cleared before the arrow
                                           // shows, so one request gives one arrow.
                                           if (showHintButton) {
                                               showHintButton = false;
                                               ShowHintArrow();
                                           }
                                       }})
                      .Append(Tweens::PunchScale(Owner(), Vec3(0.05f), 0.5f, bounce))
                      .Append(Tweens::PunchScale(Owner(), Vec3(0.05f), 0.5f, bounce));
    // The end does what `CleanupAnimations` would, without completing the sequence that is ending.
    unlockTween.OnComplete({this, [this] {
                                Show(*lockCG, false);
                                // Eases the card back to its normal size after the bounces. As the
                                // tween is kept in pulseTween, DoHighlight does nothing until it
                                // has ended.
                                pulseTween = Tweens::Scale(Owner(), Vec3(1), 0.1f);
                                buttonCG->Owner().SetLocalScale(Vec3(1));
                                if (lockAnim)
                                    lockAnim->SetEnabled(false, false);
                            }});
    // From here on the sequence alone tells Unlocking that the animation is running.
    unlockRoutine = {};
}

void CBuildingsMenuItem::SetMaxedOutSticker() {
    // A locked building is maxed out as well, but it shows its padlock and not this sticker.
    const bool shown = maxedOut && !locked;
    Show(*maxedOutCG, shown);
    if (!newAtLevelCG)
        return;
    const int next = CConfigStatic::CityBuildingsLevel().GetNextLevelForBuilding(data.Id, progress->Level());
    // The extra note appears only if a later level allows more. With 3 of 3 built at level 20 and
    // the next one at 25 it names 25; with no such level only the sticker shows.
    const bool grows = shown && next != std::numeric_limits<int>::max();
    Show(*newAtLevelCG, grows);
    if (grows && newAtLevelText)
        newAtLevelText->SetText(TextOrEmpty("BuildingsMenu.Item.MaxedOut.NextLevel", next));
    if (grows && newAtLevelResizer)
        newAtLevelResizer->Resize();
}

// Shows "Free" until the city tutorial is done, and after that the larger of the two currency
// amounts with its icon. The real price is stored in both cases, because HasEnoughMoney and
// OnNotEnoughCurrency read it.
void CBuildingsMenuItem::SetPrice(SPrice value) {
    priceText->SetText("");
    if (!TutorialDone(*progress)) {
        priceText->Owner().SetLocalPosition(Vec3(0, 0, 0));
        if (priceUnit)
            priceUnit->SetVisible(false);
        priceLook.Show(*priceText, false, CResources::Instance());
        shownPrice = TextOrEmpty("Generic.Free");
        priceText->SetText(shownPrice);
        price = value;
        return;
    }
    const Vec3 at = priceText->Owner().LocalPosition();
    // Undoes the shift made for the "Free" text, which stands at 0 because it has no currency icon
    // beside it.
    priceText->Owner().SetLocalPosition(Vec3(priceTextOriginalOffset, at.y, at.z));
    // The price must be stored before the look is chosen at the end, since HasEnoughMoney compares
    // against this field.
    price = value;
    // A price of 0 soft and 50 hard shows 50 with the hard icon; 500 soft and 0 hard shows 500
    // with the soft one. Equal amounts count as soft.
    const bool hard = value.SoftCurrency < value.HardCurrency;
    shownPrice = CValueFormatter::FormatInt(hard ? value.HardCurrency : value.SoftCurrency);
    priceText->SetText(shownPrice);
    if (priceUnit) {
        priceUnit->SetVisible(true);
        priceUnit->SetImage(hard ? 1 : 0);
    }
    priceLook.Show(*priceText, !HasEnoughMoney(), CResources::Instance());
}

// Buildings without a daily config belong to no event. The offer cards use this for their title,
// their countdown and whether they start out revealed.
ELiveEvent CBuildingsMenuItem::GetLiveEvent() const {
    const CConfigStaticDailyBuilding* config = CConfigStatic::DailyBuildings().GetBuilding(data.Id);
    return config ? config->LiveEvent : ELiveEvent::None;
}

// Both balances have to cover their part of the price. With 600 soft and 10 hard, a price of 500
// soft and 20 hard is out of reach.
bool CBuildingsMenuItem::HasEnoughMoney() const {
    return playerDataCurrencyManager->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) >=
               price.HardCurrency &&
           playerDataCurrencyManager->GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local) >=
               price.SoftCurrency;
}

void CBuildingsMenuItem::OnButtonBuy() {
    // Taps while the menu is still opening or already closing are dropped.
    if (!parentMenu || parentMenu->MenuState() != EMenuState::Opened)
        return;
    if (locked) {
        const int next = CConfigStatic::CityBuildingsLevel().GetNextLevelForBuilding(data.Id, progress->Level());
        CUiSimpleTooltip::ShowMain("ShopMenu.ItemLockedTooltip", std::array{FormatArgument(next)});
        if (pulseController)
            pulseController->Pulse(EPulseTarget::Level);
        return;
    }
    if (maxedOut)
        return;
    // During the tutorial buildings are shown as free, so the stored price must not stop the
    // purchase.
    if (!TutorialDone(*progress) || HasEnoughMoney())
        Buy();
    else
        OnNotEnoughCurrency();
}

void CBuildingsMenuItem::Buy() {
    parentMenu->RequestBuild(data.Id, {});
}

// The currency is picked from the price and not from the balances: any soft part leads to the soft
// exchange, otherwise the hard one opens. The menu is given the whole amount of the price, not the
// part that is missing.
void CBuildingsMenuItem::OnNotEnoughCurrency() {
    if (price.SoftCurrency >= 1)
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::SoftCurrency, price.SoftCurrency, false);
    else
        menuManagerGlobal->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price.HardCurrency, false);
}

// Drops the card into place from 100 units above while it fades in. Each card starts 0.025 s after
// the one before, so index 4 waits 0.1 s and is done at 0.3 s.
void CBuildingsMenuItem::AnimateFadeIn(int index) {
    if (!mainCG)
        return;
    // A fade still running is finished first, so that the position read below is the resting one.
    // Read halfway, it would shift the card a little further with every call.
    fadeInTween.Complete();
    RectTransform& rect = GetTransform();
    const Vec2 anchored = rect.AnchoredPosition();
    // The offset and the zero alpha are set by hand because the tween's own steps begin only after
    // the delay; until then the card would stand in place, fully visible.
    rect.SetAnchoredPosition(anchored + Vec2(0, 100));
    mainCG->SetAlpha(0);
    const float delay = static_cast<float>(index) * 0.025f;
    fadeInTween = Tweens::Run(*this, 0.2f,
                              [this, anchored](float progressed) {
                                  GetTransform().SetAnchoredPosition(anchored + Vec2(0, 100 * (1 - progressed)));
                                  mainCG->SetAlpha(progressed);
                              })
                      .SetDelay(delay)
                      .OnComplete({this, [this, anchored] {
                                       GetTransform().SetAnchoredPosition(anchored);
                                       Show(*mainCG, true);
                                       fadeInTween = {};
                                   }});
}

void CBuildingsMenuItem::PunchCard(float strength) {
    // The old pulse is finished and the scale set to 1, so that a new punch does not build on a
    // card that is already enlarged.
    pulseTween.Complete();
    Owner().SetLocalScale(Vec3(1));
    pulseTween = Tweens::PunchScale(Owner(), Vec3(strength, strength, 0), 0.4f, {.vibrato = 0, .elasticity = 0});
}

void CBuildingsMenuItem::HighlightBuyButton() {
    // While the button is still growing back, the arrow waits for it.
    if (Unlocking()) {
        showHintButton = true;
        return;
    }
    ShowHintArrow();
}

void CBuildingsMenuItem::ShowHintArrow() {
    if (hintArrowController)
        hintArrowController->ShowAt(buttonCG->Owner(), EArrowDirection::Down);
}

void CBuildingsMenuItem::DoHighlight() {
    if (pulseTween.IsActive())
        return;
    if (hintArrowController)
        hintArrowController->ShowAt(buttonCG->Owner(), EArrowDirection::Down);
    pulseTween =
        Tweens::Wait(*this, 0.5f).OnComplete({this, [this] {
                                                  pulseTween =
                                                      Tweens::PunchScale(Owner(), Vec3(0.03f, 0.03f, 0), 0.4f,
                                                                         {.vibrato = 0, .elasticity = 0})
                                                          .OnComplete({this, [this] {
                                                                           pulseTween = Tweens::PunchScale(
                                                                               Owner(), Vec3(0.03f, 0.03f, 0), 0.4f,
                                                                               {.vibrato = 0, .elasticity = 0});
                                                                       }});
                                              }});
}

// Brings a running fade and unlock to their end state at once, for a card that is recycled or is
// about to show another building. The fade comes to rest at its proper position, and the unlock
// leaves the buy button at full size.
void CBuildingsMenuItem::CleanupAnimations() {
    fadeInTween.Complete();
    // Stopped during its first wait, the unlock does not play again: its building is already
    // marked seen, so the next SetLocked just hides the overlay once the road is built.
    unlockRoutine.Stop();
    // The routine may have left the button at no size, and no sequence exists yet that would grow
    // it back.
    buttonCG->Owner().SetLocalScale(Vec3(1));
    if (unlockTween.IsActive())
        unlockTween.Complete();
    if (lockAnim)
        lockAnim->SetEnabled(false, false);
}

// --- a support building's card

void CBuildingsMenuItemSupport::SetRows() {
    // Support buildings show what they do for their surroundings: the two boosts in percent and
    // the area. A reward that the top level lacks leaves its row out.
    const CConfigStaticCityBuildingUpgradeItem* top = TopLevel(data.Id);
    if (!top)
        return;
    SetStatRow(EBuildingItemStatRow::UpgradeLevels, std::to_string(top->Level), {}, false);
    if (const SBuildingUpgradeReward* boost = FirstReward(top, EBuildingReward::BoostPopulation))
        SetStatRow(EBuildingItemStatRow::PopulationBoost, fmt::format("{0}%", boost->TotalValueOnLevel), {}, false);
    if (const SBuildingUpgradeReward* boost = FirstReward(top, EBuildingReward::BoostPostalPackages))
        SetStatRow(EBuildingItemStatRow::MailBoost, fmt::format("{0}%", boost->TotalValueOnLevel), {}, false);
    // The range is a single number used for both sides, so 7 reads as "7x7".
    if (const SBuildingUpgradeReward* area = FirstReward(top, EBuildingReward::BoostAreaRange))
        SetStatRow(EBuildingItemStatRow::Area, fmt::format("{0}x{1}", area->TotalValueOnLevel, area->TotalValueOnLevel),
                   {}, true);
}

// --- the stash's cards

namespace {

// Shared by the two stash cards, which build on different card types. Without a stash record there
// is no id to place, and the tap does nothing.
void PlaceFromStash(CBuildingsMenu* menu, const CBuildingItemData& data) {
    if (menu && menu->MenuState() == EMenuState::Opened && data.InventoryData)
        menu->RequestPlaceFromStash(data.InventoryData->Id);
}

// Three owned reads as "3x"; an entry without a stash record reads as "0x".
std::string OwnedText(const CBuildingItemData& data) {
    return fmt::format("{0}x", data.InventoryData ? data.InventoryData->OwnedQuantity : 0);
}

std::string LevelText(const CBuildingItemData& data) {
    return std::to_string(data.InventoryData ? data.InventoryData->CurrentLevel : 0);
}

}  // namespace

// Takes the place of the lock and price steps for both stash cards: stashed buildings are already
// owned, so the overlays go and the button is free whatever the level allows. The flags are
// cleared too, as the card's other methods read them.
void CBuildingsMenuItem::SetStashQuantity() {
    quantityLeft->SetText(OwnedText(data));
    Show(*lockCG, false);
    Show(*maxedOutCG, false);
    if (newAtLevelCG)
        Show(*newAtLevelCG, false);
    Show(*buttonCG, true);
    button->SetInteractable(true);
    locked = maxedOut = false;
}

void CBuildingsMenuItemStash::OnButtonBuy() {
    PlaceFromStash(ParentMenu(), data);
}

void CBuildingsMenuItemStash::SetRows() {
    // The current level is set before the ordinary rows, so it takes the first place and the
    // others move down by one.
    SetStatRow(EBuildingItemStatRow::CurrentLevel, LevelText(data), {}, false);
    CBuildingsMenuItem::SetRows();
}

void CBuildingsMenuItemStash::SetQuantity() {
    SetStashQuantity();
}

void CBuildingsMenuItemSupportStash::OnButtonBuy() {
    PlaceFromStash(ParentMenu(), data);
}

void CBuildingsMenuItemSupportStash::SetRows() {
    // The level row goes first here too, followed by the boost rows of a support building.
    SetStatRow(EBuildingItemStatRow::CurrentLevel, LevelText(data), {}, false);
    CBuildingsMenuItemSupport::SetRows();
}

void CBuildingsMenuItemSupportStash::SetQuantity() {
    SetStashQuantity();
}

// --- the offer cards

template <class TCard>
void CBuildingOfferItem<TCard>::InitOffer(CBuildingsMenu&) {
    CBuildingsMenuItem::Init();
    if (offer.countdownResizer)
        offer.countdownResizer->Init();
    // The time left is held at 0 or above for the text. When the countdown ends the whole menu
    // refreshes, not just this card, since the offers themselves may have changed.
    offer.countdown->Init(
        [](int64_t left) {
            return TextOrEmpty("BuildingsMenu.DailyBuildingOffer.EndsIn",
                               OrvelEngine::SOrvelTimeSpan(std::max<int64_t>(left, 0)).GetTime());
        },
        {}, {this, [this] {
                 if (CBuildingsMenu* menu = this->ParentMenu())
                     menu->Refresh();
             }});
    CButtonDebugger::OnClickAddListener(*offer.eyeButton, {this, [this] { OnEyeButton(); }});
}

// Stands in for the pool's collect and recycle, which are run only when the state really changes.
// Repeated calls with the same state therefore neither subscribe again nor clean up twice.
template <class TCard>
void CBuildingOfferItem<TCard>::SetActive(bool state) {
    if (state && !offer.IsActive) {
        this->OnCollect();
    } else if (!state && offer.IsActive) {
        this->OnRecycle();
        offer.countdown->SetEnabled(false);
        if (offer.overlay)
            offer.overlay->OnFadeOut().RemoveListenersOf(*this);
    }
    if (offer.overlay)
        offer.overlay->SetActive(state);
    offer.IsActive = state;
    this->Owner().SetActive(state);
}

// The guid is kept even for an inactive card, but only an active one is filled. It is stored first
// because Set looks the offer up by it.
template <class TCard>
void CBuildingOfferItem<TCard>::SetOffer(const CBuildingItemData& entry, const std::string& guid) {
    offer.dealGuid = guid;
    if (offer.IsActive)
        Set(entry);
}

template <class TCard>
void CBuildingOfferItem<TCard>::Set(const CBuildingItemData& entry) {
    // The ordinary fill comes first: it stores the entry that the lines below read, and it writes
    // a quantity text that the offer's own then replaces.
    TCard::Set(entry);
    const CDailyBuilding* deal = this->cityManager->GetDailyBuilding(offer.dealGuid);
    // A card refreshed after its offer was replaced shows sold out until the next layout brings the new one.
    const int remaining = deal ? deal->RemainingCount : 0;
    const int built = this->cityManager->GetBuildingBuiltCount(this->data.Id);
    // The second number is what the player would own after buying all that remains: 2 built and 1
    // left reads as "2/3".
    this->quantityLeft->SetText(fmt::format("{0}/{1}", built, built + remaining));
    SetSoldOut(remaining < 1);
    SetCountdown(remaining > 0);
    if (offer.overlay) {
        offer.overlay->Init(offer.dealGuid);
        // Set can run many times on one card, so the old listener goes before the new one is
        // added; otherwise the outline would get one fade per refresh.
        offer.overlay->OnFadeOut().RemoveListenersOf(*this);
        offer.overlay->OnFadeOut().AddListener(this, [this] {
            if (offer.outline)
                Tweens::Of(*offer.outline, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.f, 0.2f);
        });
    }
    // This has to follow the overlay's Init, because IsRevealed asks the overlay, which must know
    // the present offer by then.
    if (offer.outline)
        Show(*offer.outline, IsRevealed());
    SetOfferTitle();
}

template <class TCard>
void CBuildingOfferItem<TCard>::SetOfferTitle() {
    const bool event = this->GetLiveEvent() != ELiveEvent::None;
    offer.offerTitle->SetText(Unicode::ToUpper(
        TextOrEmpty(event ? "BuildingsMenu.DailyBuildingOffer.EventTitle" : "BuildingsMenu.DailyBuildingOffer.Title")));
}

// The sold-out sign and the buy button exclude each other. The flag is kept because both tap
// handlers check it.
template <class TCard>
void CBuildingOfferItem<TCard>::SetSoldOut(bool state) {
    Show(*offer.soldOutCG, state);
    Show(*this->buttonCG, !state);
    offer.soldOut = state;
}

template <class TCard>
void CBuildingOfferItem<TCard>::SetCountdown(bool state) {
    Show(*offer.countdownCG, state);
    if (!state) {
        offer.countdown->SetEnabled(false);
        return;
    }
    // An event building counts down to the end of its event. Without an events manager it falls
    // back to the day's refresh, like any other offer.
    const bool event = this->GetLiveEvent() != ELiveEvent::None && liveEventsManager;
    offer.countdown->SetTargetTime(event ? liveEventsManager->EventEndTime() : hits->ServerTime().DayRefreshTime);
    offer.countdown->SetEnabled(true);
    if (offer.countdownResizer)
        offer.countdownResizer->Resize();
}

/// An offer card is never locked: only the lock overlay goes.
template <class TCard>
void CBuildingOfferItem<TCard>::SetLocked() {
    // The buy button's group is left alone here; SetSoldOut decides on it later in Set.
    this->locked = false;
    this->maxedOut = false;
    Show(*this->lockCG, false);
    Show(*this->maxedOutCG, false);
    if (this->newAtLevelCG)
        Show(*this->newAtLevelCG, false);
    this->button->SetInteractable(true);
}

/// Without its overlay, the offer's own record says whether the player has revealed it.
template <class TCard>
bool CBuildingOfferItem<TCard>::IsRevealed() const {
    if (offer.overlay)
        return !offer.overlay->IsAvailable();
    const CDailyBuilding* deal = this->cityManager->GetDailyBuilding(offer.dealGuid);
    // A vanished offer counts as revealed, yet Set shows it as sold out, so it cannot be bought.
    // Event offers need no reveal at all.
    return !deal || deal->Revealed || this->GetLiveEvent() != ELiveEvent::None;
}

template <class TCard>
void CBuildingOfferItem<TCard>::OnEyeButton() {
    // The look at the building asks for neither a reveal nor enough money; only a sold-out offer
    // refuses it.
    if (offer.soldOut)
        return;
    gameModeManager->LoadGameMode(EGameMode::BuildingLive, std::make_shared<CGameModeDataBuildingLive>(this->data.Id));
}

template <class TCard>
void CBuildingOfferItem<TCard>::OnButtonBuy() {
    CBuildingsMenu* menu = this->ParentMenu();
    // A hidden offer is under its overlay: the server sells only what was revealed.
    if (!menu || menu->MenuState() != EMenuState::Opened || offer.soldOut || !IsRevealed())
        return;
    // The guid goes along so that the request names this offer and not an ordinary purchase of the
    // same building.
    if (!TutorialDone(*this->progress) || this->HasEnoughMoney())
        menu->RequestBuild(this->data.Id, offer.dealGuid);
    else
        this->OnNotEnoughCurrency();
}

template <class TCard>
void CBuildingOfferItem<TCard>::OnDestroy() {
    // The listener captures this card, so it must be gone before the card is.
    if (offer.overlay)
        offer.overlay->OnFadeOut().RemoveListenersOf(*this);
    TCard::OnDestroy();
}

// The template's bodies stand in this source file, so both variants are instantiated here for the
// code that uses them. An offer card on another base needs its own line.
template class CBuildingOfferItem<CBuildingsMenuItem>;
template class CBuildingOfferItem<CBuildingsMenuItemSupport>;

}  // namespace Brinmoor

/*
 * Rebuilds the strip from the static factory table and the seen level, and passes taps on to the
 * menu. The strip's Init has to come first, since opening, closing and repainting use the stored
 * manager and the pool without a check. Between the start of opening and the end of closing, a
 * level change triggers a repaint, which returns the pooled buttons, fills them again in unlock
 * order and then applies the selection. A tap doesn't mark its button itself: the mark is read
 * back from the menu's current factory when UpdateSelectedFactory runs.
 */
#include "game/production/ui/menu/CUiMenuFactoryFactoryButtons.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/FactoryMenuTexts.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::EFactoryBuildingId;

DEFINE_COMPONENT(CUiMenuFactoryFactoryButton)
DEFINE_COMPONENT(CUiMenuFactoryFactoryButtons)

namespace {

constexpr float ScrollSeconds = 0.1f;

}  // namespace

// --- one button

void CUiMenuFactoryFactoryButton::PoolInit() {}

void CUiMenuFactoryFactoryButton::Enable() {
    Owner().SetActive(true);
}

void CUiMenuFactoryFactoryButton::Disable(Action onComplete) {
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

void CUiMenuFactoryFactoryButton::Init(CUiMenuFactory& menu) {
    factoryMenu = &menu;
    button->Clicked.Add(this, [this] { button_SelectFactory(*button); });
}

void CUiMenuFactoryFactoryButton::SetData(EFactoryBuildingId factory, bool unlocked, int level, bool setActiveDivider) {
    factoryId = factory;
    dividerGraphics->SetActive(setActiveDivider);
    lockGraphics->SetActive(!unlocked);
    if (const CResources* resources = CResources::Instance())
        if (const auto config = resources->Factories().GetConfig(factory))
            icon->SetSprite(config->FactoryIcon());
    unlockLevelText->SetText(FactoryMenuTexts::UnlockLevel(level));
    // Repaint fills the buttons from left to right, so moving each one to the front leaves the
    // siblings in reverse order of the strip. Their places don't depend on this, as Repaint sets
    // the anchored positions itself.
    Owner().SetAsFirstSibling();
    unlockLevel = level;
    isUnlocked = unlocked;
    // The table is keyed by the clone and holds its original. With an entry (B, A), B gets both
    // icons, A gets the first one alone, and a factory found in no entry gets neither.
    const auto& clones = CConfigStatic::Factories().CloneFactories;
    const bool isClone = clones.Contains(factory);
    const bool hasClone = std::ranges::any_of(clones, [factory](const auto& entry) { return entry.second == factory; });
    if (numIcons.size() > 0 && numIcons[0])
        numIcons[0]->SetEnabled(isClone || hasClone);
    if (numIcons.size() > 1 && numIcons[1])
        numIcons[1]->SetEnabled(isClone);
}

void CUiMenuFactoryFactoryButton::SetIsSelected(bool state) {
    backgroundGraphics->SetEnabled(state);
    nonSelectedBackgroundGraphics->SetEnabled(!state);
    isSelected = state;
    button->targetGraphic = state ? Ref<Graphic>(*backgroundGraphics) : Ref<Graphic>(*nonSelectedBackgroundGraphics);
}

void CUiMenuFactoryFactoryButton::button_SelectFactory(Button&) {
    if (isSelected || !factoryMenu)
        return;
    if (isUnlocked) {
        if (factoryMenu->CurrentActiveFactory() != factoryId)
            factoryMenu->SetFactoryAnimated(factoryId);
        return;
    }
    const FormatArgument arguments[] = {FactoryMenuTexts::FactoryName(factoryId), unlockLevel};
    CUiSimpleTooltip::ShowMain("Factory.UnlocksAt", arguments);
}

// --- the strip

void CUiMenuFactoryFactoryButtons::Init(CPlayerDataProgressManager& progressManager, CUiMenuFactory& menu) {
    playerDataProgressManager = &progressManager;
    factoryMenu = &menu;
    buttonTemplate->Owner().SetActive(false);
    buttonsPool.emplace(*buttonTemplate, 2, &scrollRect->content->Owner());
}

void CUiMenuFactoryFactoryButtons::OnDestroy() {
    if (playerDataProgressManager)
        playerDataProgressManager->OnSeenLevelChanged.RemoveListener(this,
                                                                     &CUiMenuFactoryFactoryButtons::OnLevelChanged);
}

void CUiMenuFactoryFactoryButtons::OnMenuOpenStart() {
    // Removing before adding keeps a single registration when the menu opens again without an
    // OnMenuCloseEnd in between.
    playerDataProgressManager->OnSeenLevelChanged.RemoveListener(this, &CUiMenuFactoryFactoryButtons::OnLevelChanged);
    playerDataProgressManager->OnSeenLevelChanged.AddListener(this, &CUiMenuFactoryFactoryButtons::OnLevelChanged);
    UpdateSelectedFactory();
    Repaint();
}

void CUiMenuFactoryFactoryButtons::OnMenuCloseEnd() {
    playerDataProgressManager->OnSeenLevelChanged.RemoveListener(this, &CUiMenuFactoryFactoryButtons::OnLevelChanged);
}

void CUiMenuFactoryFactoryButtons::OnLevelChanged(int) {
    Repaint();
}

const std::vector<CUiMenuFactoryFactoryButton*>& CUiMenuFactoryFactoryButtons::ShownButtons() const {
    return buttonsPool->UsedItems();
}

RectTransform& CUiMenuFactoryFactoryButtons::Content() const {
    return *scrollRect->content;
}

void CUiMenuFactoryFactoryButtons::Repaint() {
    buttonsPool->ReturnAllRunningInstances();
    const auto& table = CConfigStatic::Factories();
    std::vector<SFactoryUnlockLevels> factories;
    for (const EFactoryBuildingId factory : table.GetAllFactories())
        if (const auto* config = table.GetFactory(factory))
            factories.push_back({factory, config->UnlockLevel});
    std::ranges::sort(factories, factoryUnlockLevelsComparer);

    const int seenLevel = playerDataProgressManager->LastSeenLevel();
    const float width = RectTransform::Of(buttonTemplate->Owner()).Size().x;
    int shown = 0;
    // With unlock levels 1, 5, 9 and 14 and a seen level of 6, the loop shows 1 and 5 unlocked and
    // 9 locked, then stops: 14 gets no button and the content becomes three buttons wide. When all
    // are unlocked, it ends without a locked button.
    for (size_t i = 0; i < factories.size(); ++i) {
        const auto [item, isNew] = buttonsPool->Get();
        // Init adds a click listener, so it runs just for newly made buttons; a reused one still
        // has its listener.
        if (isNew)
            item->Init(*factoryMenu);
        const bool isUnlocked = seenLevel >= factories[i].UnlockLevel;
        // The divider stays off for a locked button and for the last factory of the sorted list,
        // as no button follows either.
        item->SetData(factories[i].FactoryBuildingId, isUnlocked, factories[i].UnlockLevel,
                      isUnlocked && i != factories.size() - 1);
        // The strip reads from the left, lowest unlock level first.
        RectTransform::Of(item->Owner()).SetAnchoredPosition(Vec2(width * float(shown), 0));
        ++shown;
        if (!isUnlocked)
            break;
    }
    RectTransform& content = Content();
    content.SetSizeDelta(Vec2(width * float(shown), content.SizeDelta().y));
    // Reused buttons still carry the selected state of the factory they showed before, so the
    // selection is applied after every SetData call. The scrolling it may start also needs the
    // finished row.
    UpdateSelectedFactory();
}

void CUiMenuFactoryFactoryButtons::UpdateSelectedFactory() {
    const CPlayerDataFactoryDecorator* shown = factoryMenu ? factoryMenu->CurrentFactory() : nullptr;
    const auto& buttons = ShownButtons();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        const bool selected = shown && (*button)->FactoryId() == shown->BuildingId();
        (*button)->SetIsSelected(selected);
        if (selected)
            OnCellSelected(**button);
    }
}

void CUiMenuFactoryFactoryButtons::OnCellSelected(CUiMenuFactoryFactoryButton& cell) {
    RectTransform& content = Content();
    // Stops a scroll still running from an earlier selection, so that two tweens don't pull the
    // content to different places.
    Tweens::Kill(content);
    const float width = RectTransform::Of(buttonTemplate->Owner()).Size().x;
    const float view = RectTransform::Of(scrollRect->Owner()).Size().x;
    const auto& buttons = ShownButtons();
    const auto found = std::ranges::find(buttons, &cell);
    const float x = width * float(found == buttons.end() ? 0 : found - buttons.begin());
    // The buttons stand to the right of the content's origin, so the content moves left to bring one into view.
    const float offset = -content.AnchoredPosition().x;
    // With buttons 100 wide, a view of 250 and no scroll yet, the third button has x = 200 and
    // ends at 300, past 250. The content then moves to -50, where the button's right edge meets
    // the view's.
    if (width + x > view + offset)
        Tweens::MoveAnchored(content, Vec2(-(width + x - view), content.AnchoredPosition().y), ScrollSeconds);
    else if (x < width)
        Tweens::MoveAnchored(content, Vec2(0, content.AnchoredPosition().y), ScrollSeconds);
}

}  // namespace Brinmoor

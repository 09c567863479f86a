/// The weekend event's menu: the event's title, a countdown to its start and then to its end, and a card for each of
/// its bonuses with what it gives, locked under an overlay until the start. Each opening builds the list anew from the
/// event of the loaded data; the list unlocks on screen at the start's second.
#pragma once

#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/WeekendEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CPlayerDataWeekendMiniEventManager;
class CUiCountdown;
class CWeekendMiniEventBonusesLayout;

/// Opens the weekend event's menu, from its HUD button or by itself after the loading.
struct SOpenWeekendEvent : SMenuOperation<CMenuManagerGlobal, void()> {};

/// A bonus's value as its card shows it ("-80%", "+1", "10m"); none for a bonus that has no configured value, whose
/// card is left out.
std::optional<std::string> WeekendBonusValueText(ServerData::EWeekendEventBonus bonus);
/// The argument of a bonus's description: the minutes of the faster discard, else empty.
std::string WeekendBonusDescriptionArgument(ServerData::EWeekendEventBonus bonus);
/// What the menu's countdown reads with `secondsLeft` to the end: the time to the start while it is ahead, else the
/// time to the end.
std::string WeekendCountdownText(int64_t untilStart, int64_t secondsLeft);

class CWeekendMiniEventMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    struct CWeekendEventBonusData : CUiPoolData {
        ServerData::EWeekendEventBonus Id = ServerData::EWeekendEventBonus::None;
    };

    void Construct(Platform::Container& container, CPlayerDataWeekendMiniEventManager& manager,
                   const ServerData::ITimeProvider& clock);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::WeekendMiniEvent); }

    void Refresh();
    const std::vector<CWeekendEventBonusData>& Entries() const { return poolData; }
    bool IsLockedOverlayShown() const;
    bool IsTitleShown() const;
    const std::string& ShownCountdown() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;

private:
    void OnDestroy() override;
    void OnClose() { QueuCloseThisMenu(); }
    void SetItems();
    void CenterCards();
    void SetTitle();
    void StartCountdown();
    std::string CountdownText(int64_t secondsLeft) const;
    void CountdownTick(int64_t secondsLeft);
    void ShowLockedOverlay(bool state);
    int64_t Now() const;

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Text> title;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<Platform::Node> lockedOverlay;
    COMPONENT(CWeekendMiniEventMenu, CMenuQuentaBase, closeButton, title, countdown, lockedOverlay)

    Platform::Container* diContainer = nullptr;
    CPlayerDataWeekendMiniEventManager* miniEventManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CWeekendMiniEventBonusesLayout* pool = nullptr;
    std::vector<CWeekendEventBonusData> poolData;
    OrvelEngine::CUiResizableTextBg* titleResizer = nullptr;
    OrvelEngine::CUiResizableTextBg* countdownResizer = nullptr;
    Platform::CanvasGroup* titleCG = nullptr;
    Platform::Vec3 countdownOriginalPosition{0};
    /// The grid's padding as the template has it.
    std::optional<Platform::Padding> templatePadding;
};

/// One bonus's card: its colour and icon (for the free crew the dispatcher's portrait), its value, title and
/// description.
class CWeekendMiniEventBoosterItem final : public Platform::Component,
                                           public IUiPooledLayoutObject<CWeekendMiniEventMenu::CWeekendEventBonusData> {
public:
    void Construct(CPlayerDataWeekendMiniEventManager& manager) { miniEventManager = &manager; }
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CWeekendMiniEventMenu::CWeekendEventBonusData& entry) override;
    Platform::RectTransform& GetTransform() override;

    ServerData::EWeekendEventBonus Shown() const { return shown; }

private:
    Platform::Ref<Platform::Image> bgColor;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> bonusValue;
    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Text> description;
    Platform::Ref<Platform::Image> dispatcherFace;
    COMPONENT(CWeekendMiniEventBoosterItem, Platform::Component, bgColor, icon, bonusValue, title, description,
              dispatcherFace)

    CPlayerDataWeekendMiniEventManager* miniEventManager = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::CanvasGroup* dispatcherCG = nullptr;
    Platform::LayoutElement* layoutElement = nullptr;
    ServerData::EWeekendEventBonus shown = ServerData::EWeekendEventBonus::None;
};

class CWeekendMiniEventBonusesLayout final : public CUiPooledLayout<CWeekendMiniEventMenu::CWeekendEventBonusData> {
    COMPONENT(CWeekendMiniEventBonusesLayout, CUiPooledLayout<CWeekendMiniEventMenu::CWeekendEventBonusData>)
};

}  // namespace Brinmoor

/// The tickets of the factory menu's row: one for each queue slot, empty or showing the material that waits, and
/// the ticket behind the last slot that buys one more.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/CSimplePool.h"
#include "engine/core/IMenuPart.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Materials.h"

#include <vector>

namespace Platform {
class Button;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class IFactoryMenuHost;

/// A pooled ticket of the row.
class CUiMenuFactoryTicket final : public Platform::Component,
                                   public OrvelEngine::ISimplePoolInitable,
                                   public OrvelEngine::ISimplePoolable {
public:
    /// How long a ticket flies to the machine, before it shrinks away.
    static constexpr float FlightSeconds = 1.0f;

    void PoolInit() override;
    /// Empty, and at full size.
    void Enable() override;
    void Disable(Platform::Action onComplete) override;

    /// None shows the empty look.
    void SetData(ServerData::EMaterialId materialId, int materialAmount);
    /// Only entry `index` of the looks shows: 0 empty, 1 filled.
    void SetGraphicsVisual(int index);
    void Repaint(float xMin);
    /// Scales in from nothing.
    void SetZeroScale();
    void AnimateIn(float endValue, float duration, Platform::Action onComplete = nullptr);
    /// Flies to the world point and shrinks away there; a ticket that is put away meanwhile never calls back.
    void AnimateToProductionStartPoint(Platform::Vec3 targetPoint,
                                       Platform::Callback<CUiMenuFactoryTicket&> onComplete);
    /// Where the warehouse's particles fly to.
    Platform::RectTransform& MaterialSheetParticleTargetPoint() const;
    ServerData::EMaterialId MaterialId() const { return materialId; }
    Platform::RectTransform& Rect() const;

private:
    Platform::Routine Fly(Platform::Vec3 targetPoint, Platform::Callback<CUiMenuFactoryTicket&> onComplete);

    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> count;
    Platform::Ref<Platform::Node> ticketGraphics;
    Platform::OptionalRef<Platform::Text> emptyTicketText;
    std::vector<Platform::Ref<Platform::Node>> graphicsVisuals;
    COMPONENT(CUiMenuFactoryTicket, Platform::Component, icon, count, ticketGraphics, emptyTicketText, graphicsVisuals)

    ServerData::EMaterialId materialId = ServerData::EMaterialId::None;
    Platform::RoutineHandle flight;
};

/// Behind the last slot: buys one more for hard currency. Its price turns red while the player cannot pay it.
class CUiMenuFactoryBuySlotTicket final : public Platform::Component,
                                          public IFactoryMenuItem,
                                          public OrvelEngine::IMenuPartOpenStart,
                                          public OrvelEngine::IMenuPartCloseEnd {
public:
    void Init(CPlayerDataCurrencyManager& currencyManager, IFactoryMenuHost& factoryMenu);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before, bool isInitialSet,
                          bool repaintVisuals) override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    void Repaint();
    /// Draws the eye to it, when it shows.
    void Pulse();
    void SetActive(bool state);
    void SetAnchoredPosition(Platform::Vec2 position);
    Platform::RectTransform& Rect() const;
    Platform::RectTransform& BuySlotParticleSource() const;
    Platform::Button& Button() const { return *button; }

private:
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::RectTransform> buySlotParticleSource;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CUiMenuFactoryBuySlotTicket, Platform::Component, text, buySlotParticleSource, button)

    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    IFactoryMenuHost* factoryMenu = nullptr;
    CPlayerDataFactoryDecorator* factory = nullptr;
    OrvelEngine::CListening currencyListening;
    CShortPriceLook priceLook;
};

}  // namespace Brinmoor

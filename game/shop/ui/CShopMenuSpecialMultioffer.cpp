/*
 * Makes one card out of several offer parts by passing the card's calls on to them. Setup,
 * activation and contents go to each part in list order, while the yes-or-no questions are true as
 * soon as one part says so. The layout is worked out anew from the parts visible at that moment.
 * While a part waits for its crates to open, Set and SetVisible leave the parts alone.
 */
#include "game/shop/ui/CShopMenuSpecialMultioffer.h"

#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EProductId;

DEFINE_COMPONENT(CShopMenuSpecialMultioffer)

void CShopMenuSpecialMultioffer::Init(CShopMenuSpecialOffersContent& content) {
    CShopMenuSpecialOfferItemBase::Init(content);
    for (const Ref<CShopMenuSpecialOfferItemBase>& part : partials)
        part->Init(content);
}

bool CShopMenuSpecialMultioffer::IsWaitingForSpin() const {
    return std::ranges::any_of(partials, [](const auto& part) { return part->WaitingForSpin(); });
}

void CShopMenuSpecialMultioffer::Set(bool animate) {
    if (IsWaitingForSpin())
        return;
    // A call skipped by the freeze is not remembered; the card has to be set again once the wait
    // is over.
    for (const Ref<CShopMenuSpecialOfferItemBase>& part : partials)
        part->Set(animate);
}

bool CShopMenuSpecialMultioffer::SetVisible(bool animate, bool withDelay) {
    // Frozen until the crates that were just bought begin to open, so that the card does not jump under them.
    if (IsWaitingForSpin())
        return true;
    for (const Ref<CShopMenuSpecialOfferItemBase>& part : partials)
        part->SetVisible(animate, withDelay);
    return CShopMenuSpecialOfferItemBase::SetVisible(animate, withDelay);
}

void CShopMenuSpecialMultioffer::SetActive(bool state) {
    CShopMenuSpecialOfferItemBase::SetActive(state);
    for (const Ref<CShopMenuSpecialOfferItemBase>& part : partials)
        part->SetActive(state);
}

bool CShopMenuSpecialMultioffer::ShouldBeVisible() const {
    return std::ranges::any_of(partials, [](const auto& part) { return part->ShouldBeVisible(); });
}

bool CShopMenuSpecialMultioffer::IsHidden() const {
    return overlay && overlay->IsAvailable();
}

bool CShopMenuSpecialMultioffer::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    return std::ranges::any_of(partials, [&](const auto& part) { return part->ShouldBeInstantiated(content); });
}

// A card without parts has no product. HasOffer is the call that looks through the parts.
EProductId CShopMenuSpecialMultioffer::GetId() const {
    return partials.empty() ? EProductId::None : partials.front()->GetId();
}

float CShopMenuSpecialMultioffer::GetWidth() {
    // Laid out first, since a part may have sold out since the last call.
    SetWidth();
    return RectTransform().Size().x;
}

void CShopMenuSpecialMultioffer::SetWidth() {
    // Starts one spacing short, as each part adds its spacing in front. With both values at 10 and
    // visible parts 200 and 300 wide, the parts stand at 10 and 220, and the card is 530 wide.
    float x = padding - spacing;
    for (const Ref<CShopMenuSpecialOfferItemBase>& part : partials) {
        if (!part->ShouldBeVisible())
            continue;
        Platform::RectTransform& rect = part->RectTransform();
        rect.SetAnchoredPosition(Vec2(x + spacing, rect.AnchoredPosition().y));
        x += spacing + part->GetWidth();
    }
    RectTransform().SetSize(0, x + padding);
}

bool CShopMenuSpecialMultioffer::HasOffer(EProductId id) const {
    return std::ranges::any_of(partials, [id](const auto& part) { return part->GetId() == id; });
}

// A product that no part carries gives the card's own rectangle, so the caller gets a valid place
// in either case.
Platform::RectTransform& CShopMenuSpecialMultioffer::GetBuyButtonRectTransform(EProductId productId) {
    for (const Ref<CShopMenuSpecialOfferItemBase>& part : partials)
        if (part->GetId() == productId)
            return part->GetBuyButtonRectTransform(EProductId::None);
    return RectTransform();
}

}  // namespace Brinmoor

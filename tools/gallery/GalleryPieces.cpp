/*
 * Starts the small pieces of a demo page and lets taps drive them from then on. Each component
 * prepares its piece in OnStart and hooks its buttons there; the handlers change a small member,
 * such as a counter or a flag, and write the result back to the screen. The price button works on
 * a wallet that must reach it through Construct before the first tap.
 */
#include "tools/gallery/GalleryPieces.h"

#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/ui/effects/CGradualTextEffectQuenta.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/widgets/CPriceButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tools/gallery/GalleryResources.h"

#include <array>

namespace Tools {

DEFINE_COMPONENT(CGalleryPriceButton)
DEFINE_COMPONENT(CGalleryPulsingNumber)
DEFINE_COMPONENT(CGalleryTyping)
DEFINE_COMPONENT(CGalleryGraphicGroup)
DEFINE_COMPONENT(CGalleryCover)
DEFINE_COMPONENT(CGalleryRarity)

void CGalleryPriceButton::OnStart() {
    button->Init();
    button->SetPrice(price);
    button->EnableRefresh(true);
    button->AddListener({this, &CGalleryPriceButton::Buy});
    earn->Clicked.Add(this, [this] { currencies->AddCurrencyAmount(ServerData::ECurrency::SoftCurrency, 1000); });
    bought->SetText("0");
}

void CGalleryPriceButton::Buy() {
    // The check comes before anything is taken: with 1000 coins and a price of 400, two taps leave
    // 200, and the third returns here with the wallet and the count unchanged.
    if (currencies->GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, Brinmoor::EPlayerDataType::Local) < price)
        return;
    currencies->AddCurrencyAmount(ServerData::ECurrency::SoftCurrency, -price);
    bought->SetText(std::to_string(++count));
}

void CGalleryPulsingNumber::OnStart() {
    number->Init();
    number->SetValue(0);
    add->Clicked.Add(this, [this] { number->UpdateValue(number->Value() + static_cast<float>(step)); });
}

void CGalleryTyping::OnStart() {
    again->Clicked.Add(this, &CGalleryTyping::Type);
    Type();
}

void CGalleryTyping::Type() {
    // A key without a translation is typed out itself. The words are looked up anew on each call.
    text->SetText(OrvelEngine::CTranslation::Instance()->GetText(textKey).value_or(textKey), false);
    text->DoPlayAnim();
}

void CGalleryGraphicGroup::OnStart() {
    count->SetText("x0");
    button->Clicked.Add(this, [this] { count->SetText("x" + std::to_string(++taps)); });
    // The button's own state is the only record of the switch, so there is no second flag to keep
    // in step.
    lock->Clicked.Add(this, [this] { Lock(!button->IsInteractable()); });
    Lock(true);
}

// `on` speaks of the button, not of the lock: true leaves it open to taps.
void CGalleryGraphicGroup::Lock(bool on) {
    button->SetInteractable(on);
    const char* key = on ? "Gallery.Pieces.SwitchOff" : "Gallery.Pieces.SwitchOn";
    lockLabel->SetText(OrvelEngine::CTranslation::Instance()->GetText(key).value_or(key));
}

void CGalleryCover::OnStart() {
    // Must agree with `isWide`, which starts as true, or the first tap would turn to the wrong
    // shape.
    frame->SetSize(wide);
    picture->Refresh();
    turn->Clicked.Add(this, [this] {
        isWide = !isWide;
        frame->SetSize(isWide ? wide : tall);
        // Follows the resize, because the picture is fitted to the frame's new size.
        picture->Refresh();
    });
}

namespace {

/// The rarities in the order the game ranks them, then none.
constexpr std::array rarities{ServerData::ERarity::Common, ServerData::ERarity::Uncommon,  ServerData::ERarity::Rare,
                              ServerData::ERarity::Epic,   ServerData::ERarity::Legendary, ServerData::ERarity::None};

}  // namespace

void CGalleryRarity::OnStart() {
    // The tables come first, as the flags read them.
    resources->Fill();
    upright->Init();
    across->Init();
    next->Clicked.Add(this, [this] {
        // Wraps around the six entries: from index 5, none, the next tap goes back to 0, common.
        index = (index + 1) % rarities.size();
        Show();
    });
    boost->Clicked.Add(this, [this] {
        isBoosted = !isBoosted;
        Show();
    });
    Show();
}

void CGalleryRarity::Show() {
    const ServerData::ERarity rarity = rarities[index];
    upright->SetRarity(rarity, Brinmoor::CUiRarityIconWithBg::EFlagType::Vertical, isBoosted);
    across->SetRarity(rarity, Brinmoor::CUiRarityIconWithBg::EFlagType::Horizontal, isBoosted);
    name->SetText(Platform::EnumName(rarity) + (isBoosted ? " +" : ""));
}

}  // namespace Tools

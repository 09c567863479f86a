#include "tools/gallery/GalleryPieces.h"

#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/ui/effects/CGradualTextEffectQuenta.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/widgets/CPriceButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tools {

DEFINE_COMPONENT(CGalleryPriceButton)
DEFINE_COMPONENT(CGalleryPulsingNumber)
DEFINE_COMPONENT(CGalleryTyping)

void CGalleryPriceButton::OnStart() {
    button->Init();
    button->SetPrice(price);
    button->EnableRefresh(true);
    button->AddListener({this, &CGalleryPriceButton::Buy});
    earn->Clicked.Add(this, [this] { currencies->AddCurrencyAmount(ServerData::ECurrency::SoftCurrency, 1000); });
    bought->SetText("0");
}

void CGalleryPriceButton::Buy() {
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
    text->SetText(OrvelEngine::CTranslation::Instance()->GetText(textKey).value_or(textKey), false);
    text->DoPlayAnim();
}

}  // namespace Tools

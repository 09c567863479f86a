/// The gallery's page of small pieces whose menus come later: a price on a button, a number that gives a punch as it
/// changes, and a text that types itself out. Each component here starts one piece as its menu would.
#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Brinmoor {
class CGradualTextEffectQuenta;
class CPlayerDataCurrencyManager;
class CPriceButton;
class CPulsatingNumber;
}  // namespace Brinmoor

namespace Tools {

/// A price of `price` coins on `button`, in the colour of what is short while the page's wallet cannot pay it: a tap
/// buys while there is enough, and `earn` puts 1000 coins in.
class CGalleryPriceButton : public Platform::Component {
public:
    void Construct(Brinmoor::CPlayerDataCurrencyManager& wallet) { currencies = &wallet; }

    Platform::Ref<Brinmoor::CPriceButton> button;
    Platform::Ref<Platform::Button> earn;
    Platform::Ref<Platform::Text> bought;
    int price = 400;

private:
    void OnStart() override;
    void Buy();

    COMPONENT(CGalleryPriceButton, Platform::Component, button, earn, bought, price)

    Brinmoor::CPlayerDataCurrencyManager* currencies = nullptr;
    int count = 0;
};

/// `add` adds `step` to the number, which gives a punch before it shows the new value.
class CGalleryPulsingNumber : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CPulsatingNumber> number;
    Platform::Ref<Platform::Button> add;
    int step = 25;

private:
    void OnStart() override;

    COMPONENT(CGalleryPulsingNumber, Platform::Component, number, add, step)
};

/// Types the text of `textKey` out, letter by letter; `again` types it once more.
class CGalleryTyping : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CGradualTextEffectQuenta> text;
    Platform::Ref<Platform::Button> again;
    std::string textKey;

private:
    void OnStart() override;
    void Type();

    COMPONENT(CGalleryTyping, Platform::Component, text, again, textKey)
};

}  // namespace Tools

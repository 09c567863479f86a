/// The gallery's page of small pieces whose menus come later: a price on a button, a number that gives a punch as it
/// changes, a text that types itself out, a button of several pictures that darkens as one, and a picture that covers
/// its frame, and a rarity's flags. Each component here starts one piece as its menu would.
#pragma once

#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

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

class CGalleryResources;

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

/// A button whose face is a group of pictures: `button` counts its taps into `count`, as "x3",, and `lock` switches it
/// off and on, so that every picture of the group shows the tint of being pressed or off together.
class CGalleryGraphicGroup : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Button> lock;
    Platform::Ref<Platform::Text> count;
    Platform::Ref<Platform::Text> lockLabel;

private:
    void OnStart() override;
    /// Switches the button on or off, and names on the lock what a tap on it will do.
    void Lock(bool on);

    COMPONENT(CGalleryGraphicGroup, Platform::Component, button, lock, count, lockLabel)

    int taps = 0;
};

/// `turn` turns `frame` from wide to tall and back; `picture` covers it again each time, keeping its proportions, and
/// the frame's mask crops what reaches past it.
class CGalleryCover : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> frame;
    Platform::Ref<Brinmoor::CUiScaleImageToFullscreen> picture;
    Platform::Ref<Platform::Button> turn;
    Platform::Vec2 wide{320, 120};
    Platform::Vec2 tall{96, 120};

private:
    void OnStart() override;

    COMPONENT(CGalleryCover, Platform::Component, frame, picture, turn, wide, tall)

    bool isWide = true;
};

/// A rarity's flags, upright as on a contract and across as on a reward, from the page's presentation tables: `next`
/// moves on to the next rarity and past the last to none, which hides them; `boost` marks them boosted and back.
class CGalleryRarity : public Platform::Component {
public:
    Platform::Ref<CGalleryResources> resources;
    Platform::Ref<Brinmoor::CUiRarityIconWithBg> upright;
    Platform::Ref<Brinmoor::CUiRarityIconWithBg> across;
    Platform::Ref<Platform::Text> name;
    Platform::Ref<Platform::Button> next;
    Platform::Ref<Platform::Button> boost;

private:
    void OnStart() override;
    void Show();

    COMPONENT(CGalleryRarity, Platform::Component, resources, upright, across, name, next, boost)

    size_t index = 0;
    bool isBoosted = false;
};

}  // namespace Tools

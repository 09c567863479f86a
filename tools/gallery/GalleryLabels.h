/// The gallery's page of the labels that the events' and the shop's cards carry, whose cards come with later
/// features: a challenge's difficulty, a card that has run out, and the worth of a pack. Each component here sets one
/// label as its card would.
#pragma once

#include "game/ui/widgets/CUiDifficultyLabel.h"
#include "game/ui/widgets/CUiExpiredOverlay.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace Tools {

/// Shows the easy difficulty; `next` moves it on to the medium and the hard one, and round again.
class CGalleryDifficulty : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CUiDifficultyLabel> label;
    Platform::Ref<Platform::Button> next;

private:
    void OnStart() override;
    void Next();

    COMPONENT(CGalleryDifficulty, Platform::Component, label, next)
};

/// `toggle` marks the card as run out, and takes the mark away again.
class CGalleryExpiry : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CUiExpiredOverlay> overlay;
    Platform::Ref<Platform::Button> toggle;

private:
    void OnStart() override;
    void Toggle();

    COMPONENT(CGalleryExpiry, Platform::Component, overlay, toggle)
};

/// The worth of a pack of the shop's table, as the pack's row shows it.
class CGalleryWorth : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CValueMultiplierSticker> sticker;
    ServerData::EProductId product = ServerData::EProductId::BigGoldPack;

private:
    void OnStart() override;

    COMPONENT(CGalleryWorth, Platform::Component, sticker, product)
};

}  // namespace Tools

/// The gallery's page of the labels that the events' and the shop's cards carry, whose cards come with later
/// features: a challenge's difficulty, a card that has run out, and the worth of a pack. Each component here sets one
/// label as its card would. Under them, a map of a thousand pins that has views only for the pins in sight.
#pragma once

#include "game/ui/widgets/CUiDifficultyLabel.h"
#include "game/ui/widgets/CUiExpiredOverlay.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

#include <vector>

namespace Platform {
class Text;
}

namespace Tools {

class CGalleryResources;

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

/// Small pieces of feature menus: a region's number, an amount under its icon that `need` marks as too little and back,
/// the text of a list that `empty` empties and fills again, and a chip whose tint `tint` moves on.
class CGallerySmallPieces : public Platform::Component {
public:
    /// The page's presentation tables, which the amount takes the colour of what is short from.
    Platform::Ref<CGalleryResources> resources;
    Platform::Ref<Brinmoor::CUiRegionIcon> region;
    Platform::Ref<Brinmoor::CUiTextValueUnderWrapper> amount;
    Platform::Ref<Platform::Button> need;
    Platform::Ref<Brinmoor::CUiTextEmptySpace> emptyText;
    Platform::Ref<Platform::Node> entries;
    Platform::Ref<Platform::Button> empty;
    Platform::Ref<Brinmoor::CUiTintSwapper> chip;
    Platform::Ref<Platform::Button> tint;

private:
    void OnStart() override;
    void ToggleNeed();
    void ToggleEmpty();
    void NextTint();

    COMPONENT(CGallerySmallPieces, Platform::Component, resources, region, amount, need, emptyText, entries, empty,
              chip, tint)

    bool enough = true;
    int tintIndex = 0;
};

/// A pin of the map: its number on a pill.
class CGalleryPinView : public Platform::Component, public Brinmoor::IUiSimplePoolObject {
public:
    void Init() override {}
    void OnCollect() override { Owner().SetActive(true); }
    void OnRecycle() override { Owner().SetActive(false); }
    void SetLocalPosition(Platform::Vec3 position) override { Owner().SetLocalPosition(position); }
    void Show(int number);

    Platform::Ref<Platform::Text> number;

private:
    COMPONENT(CGalleryPinView, Platform::Component, number)
};

struct CGalleryPin : Brinmoor::CUiSimplePooledScrollRectData {
    void Set(Brinmoor::IUiSimplePoolObject* view) override;

    int number = 0;
};

using CGalleryPinMapBase = Brinmoor::CUiSimplePooledScrollRect<CGalleryPinView, CGalleryPin>;

/// Scatters `count` pins over its content, a grid of `columns` with a little play in each cell, and writes into `live`
/// how many have a view.
class CGalleryPinMap : public CGalleryPinMapBase {
public:
    int count = 1000;
    int columns = 40;
    Platform::Vec2 cell{160, 150};
    Platform::Ref<Platform::Text> live;

private:
    void OnStart() override;
    void OnUpdate() override;

    COMPONENT(CGalleryPinMap, CGalleryPinMapBase, count, columns, cell, live)

    Platform::Container container;
    std::vector<CGalleryPin> pins;
    int shownLive = -1;
};

}  // namespace Tools

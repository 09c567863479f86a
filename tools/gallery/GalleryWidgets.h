/// The gallery's pages of shared widgets. The first: a list of a thousand deliveries that keeps items only for the rows
/// in view, a carousel, badges, a throbbing level and a waving notice. The second: a dropdown, material icons with
/// their stars, a padlock, pop-up amounts and a shaded bar. Each component here starts one widget as a menu would.
#pragma once

#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/widgets/CDropdown.h"
#include "game/ui/widgets/CUiCarousel.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Tools {

struct CGalleryDelivery : Brinmoor::CUiPoolData {
    int number = 0;
};

/// A row of the list: the goods' picture and name, and the delivery's number.
class CGalleryDeliveryRow : public Platform::Component, public Brinmoor::IUiPooledLayoutObject<CGalleryDelivery> {
public:
    void Init() override {}
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CGalleryDelivery& entry) override;
    Platform::RectTransform& GetTransform() override;

    Platform::Ref<Platform::Image> picture;
    Platform::Ref<Platform::Text> goods;
    Platform::Ref<Platform::Text> number;
    Platform::Ref<Platform::CanvasGroup> group;
    std::vector<std::string> goodsKeys;
    std::vector<std::shared_ptr<Platform::Sprite>> goodsSprites;

private:
    COMPONENT(CGalleryDeliveryRow, Platform::Component, picture, goods, number, group, goodsKeys, goodsSprites)
};

/// Fills the list with `count` deliveries and switches it on.
class CGalleryDeliveryList : public Brinmoor::CUiPooledLayout<CGalleryDelivery> {
public:
    int count = 1000;

    /// How many rows have items, for a journey that checks the list is virtual.
    int LiveItems() const;

private:
    void OnCreate() override;

    COMPONENT(CGalleryDeliveryList, Brinmoor::CUiPooledLayout<CGalleryDelivery>, count)

    Platform::Container container;
    std::vector<CGalleryDelivery> deliveries;
};

/// Starts the carousel and shows it.
class CGalleryCarousel : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CUiCarousel> carousel;

private:
    void OnStart() override;

    COMPONENT(CGalleryCarousel, Platform::Component, carousel)
};

/// Badges on three buttons: a count that each tap of `add` raises and `clear` takes away, an exclamation mark and a
/// dot.
class CGalleryMarkers : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CUiMarkerManager> manager;
    Platform::Ref<Platform::Node> countHolder;
    Platform::Ref<Platform::Node> noticeHolder;
    Platform::Ref<Platform::Node> dotHolder;
    Platform::Ref<Platform::Button> add;
    Platform::Ref<Platform::Button> clear;

private:
    void OnStart() override;
    void Refresh();

    COMPONENT(CGalleryMarkers, Platform::Component, manager, countHolder, noticeHolder, dotHolder, add, clear)

    int waiting = 3;
    Brinmoor::CUiMarker* countBadge = nullptr;
    Brinmoor::CUiMarker* noticeBadge = nullptr;
    Brinmoor::CUiMarker* dotBadge = nullptr;
};

/// Throbs the level at each click.
class CGalleryPulseButton : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Brinmoor::CPulseController> pulses;

private:
    void OnCreate() override;

    COMPONENT(CGalleryPulseButton, Platform::Component, button, pulses)
};

/// Waves the letters of its own text, and of each new translation of it.
class CGalleryWave : public Platform::Component {
private:
    void OnCreate() override;
    void OnStart() override;

    COMPONENT(CGalleryWave, Platform::Component)

    Brinmoor::CTextWave* wave = nullptr;
};

}  // namespace Tools

namespace Tools {

/// The gallery's dropdown of goods: a row for each good that the gallery has words for.
class CGalleryGoodsHeader : public Brinmoor::CDropdownHeaderBase<ServerData::EMaterialId> {
public:
    void UpdateGraphics(ServerData::EMaterialId id) override;

    Platform::Ref<Platform::Text> goodsName;
    Platform::Ref<Platform::Image> picture;

private:
    COMPONENT(CGalleryGoodsHeader, Brinmoor::CDropdownHeaderBase<ServerData::EMaterialId>, goodsName, picture)
};

class CGalleryGoodsElement : public Brinmoor::CDropdownElementBase<ServerData::EMaterialId> {
public:
    bool HasConfig(ServerData::EMaterialId id) const override { return id != ServerData::EMaterialId::None; }
    void UpdateGraphics(ServerData::EMaterialId id) override;

    Platform::Ref<Platform::Text> goodsName;
    Platform::Ref<Platform::Image> picture;

private:
    COMPONENT(CGalleryGoodsElement, Brinmoor::CDropdownElementBase<ServerData::EMaterialId>, goodsName, picture)
};

class CGalleryGoodsTable : public Brinmoor::CDropdownTableBase<ServerData::EMaterialId> {
    COMPONENT(CGalleryGoodsTable, Brinmoor::CDropdownTableBase<ServerData::EMaterialId>)
};

/// Starts itself with coal chosen.
class CGalleryGoodsMenu : public Brinmoor::CDropdownMenuBase<ServerData::EMaterialId> {
private:
    void OnStart() override;

    COMPONENT(CGalleryGoodsMenu, Brinmoor::CDropdownMenuBase<ServerData::EMaterialId>)
};

/// Shows each material in its icon.
class CGalleryMaterials : public Platform::Component {
public:
    std::vector<Platform::Ref<Brinmoor::CUiMaterialWrapper>> icons;
    std::vector<ServerData::EMaterialId> materials;

private:
    void OnStart() override;

    COMPONENT(CGalleryMaterials, Platform::Component, icons, materials)
};

/// Unlocks the padlock on one button and closes it again on the other.
class CGalleryPadlock : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CUiLockAnim> padlock;
    Platform::Ref<Platform::Button> unlock;
    Platform::Ref<Platform::Button> relock;

private:
    void OnStart() override;

    COMPONENT(CGalleryPadlock, Platform::Component, padlock, unlock, relock)
};

/// A crate reward of a pass or an offer, with its tier badge and count; the claim plays its animation, and the
/// button brings the crate back.
class CGalleryCrateReward : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CCrateRewardVisual> crate;
    Platform::Ref<Platform::Button> claim;
    Platform::Ref<Platform::Button> again;

private:
    void OnStart() override;
    void Show();

    COMPONENT(CGalleryCrateReward, Platform::Component, crate, claim, again)
};

/// Raises the amount over the button at each click.
class CGalleryPopNumber : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Brinmoor::CParticlesManager> particles;
    std::string amount = "+250";

private:
    void OnStart() override;

    COMPONENT(CGalleryPopNumber, Platform::Component, button, particles, amount)
};

/// Shades a sliced bar from its bottom edge up, across the rim too, through the second texture coordinates that the
/// bar's `CUiSecondUv` writes.
class CGalleryShade : public Platform::Component {
public:
    Platform::Ref<Platform::Image> bar;
    Platform::Color bottom{0, 0, 0, 0.4f};

private:
    void OnStart() override;

    COMPONENT(CGalleryShade, Platform::Component, bar, bottom)
};

}  // namespace Tools

/// The gallery's pages of shared widgets. The first: a list of a thousand deliveries that keeps items only for the rows
/// in view, a carousel, badges, a throbbing level and a waving notice. The second: a dropdown of goods and one of
/// regions, material icons with their stars and a material that flies with them, a padlock, pop-up amounts, the HUD's
/// pop-up icons and a shaded bar. Each component here starts one widget as a menu would.
#pragma once

#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/effects/IHudParticles.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/popups/CPopUpIcons.h"
#include "game/ui/widgets/CDropdown.h"
#include "game/ui/widgets/CDropdownRegion.h"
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

namespace Brinmoor {
struct CPlayerDataCity;
class CPlayerDataCityManager;
struct CPlayerDataProgress;
class CPlayerDataProgressManager;
}  // namespace Brinmoor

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

class CGalleryResources;
class CGalleryRegions;

/// What the game would bind for the page's flights and its dropdown of regions, as the page's own: the HUD's
/// particles, a wallet, an empty city whose stash takes the page's buildings, a player who has unlocked the regions up
/// to `highestRegion`, and the crate wheel that the dropdown turns. Before anything starts it fills the page's
/// presentation tables, which give the pictures that fly and the regions' names.
class CGalleryControlsInstaller : public Platform::Installer,
                                  public Platform::IInitializable,
                                  public Brinmoor::IHudParticles {
public:
    void InstallBindings(Platform::Container& container) override;
    void Initialize() override;
    Brinmoor::CParticlesManager& ParticlesManager() const override { return *particles; }

    Platform::Ref<Brinmoor::CParticlesManager> particles;
    Platform::Ref<CGalleryResources> resources;
    Platform::Ref<CGalleryRegions> wheel;
    ServerData::ERegion highestRegion = ServerData::ERegion::Region4;

private:
    COMPONENT(CGalleryControlsInstaller, Platform::Installer, particles, resources, wheel, highestRegion)

    std::unique_ptr<Brinmoor::CPlayerDataCurrencies> wallet;
    std::unique_ptr<Brinmoor::CPlayerDataCurrencyManager> currencies;
    std::unique_ptr<Brinmoor::CPlayerDataProgress> progressData;
    std::unique_ptr<Brinmoor::CPlayerDataProgressManager> progress;
    std::unique_ptr<Brinmoor::CPlayerDataCity> cityData;
    std::unique_ptr<Brinmoor::CPlayerDataCityManager> city;
};

/// Shows each material in its icon; `fly` sends the next of them flying into its icon from the button, in a module of
/// the HUD's pool, which tells the flying picture's star row how many stars the material has. The module goes back to
/// its pool when the picture has landed, and shows no stars the next time it flies a plain material.
class CGalleryMaterials : public Platform::Component {
public:
    void Construct(Brinmoor::IHudParticles& hud) { flights = &hud; }

    std::vector<Platform::Ref<Brinmoor::CUiMaterialWrapper>> icons;
    std::vector<ServerData::EMaterialId> materials;
    Platform::OptionalRef<Platform::Button> fly;

private:
    void OnStart() override;
    void Fly();

    COMPONENT(CGalleryMaterials, Platform::Component, icons, materials, fly)

    Brinmoor::IHudParticles* flights = nullptr;
    size_t next = 0;
};

/// The crate wheel's dropdown of regions, which offers only those that the page's player has unlocked, and `turned`,
/// which says which region's rewards the wheel turns to once one is chosen.
class CGalleryRegions : public Platform::Component, public Brinmoor::ICrateWheelRegion {
public:
    void ChangeWheelRegion(ServerData::ERegion region) override;

    Platform::Ref<Brinmoor::CDropdownMenuRegion> dropdown;
    Platform::Ref<Platform::Text> turned;

private:
    void OnStart() override;

    COMPONENT(CGalleryRegions, Platform::Component, dropdown, turned)
};

/// The HUD's pop-up icons, started as the HUD starts them. `building` puts a building into the page's stash, and its
/// picture flies into the stash's icon; `screws` flies a handful of screws, of the next rarity each time, into their
/// icon, which lifts out, counts them in and drops back; `hire` flies a dispatcher in, and the dispatchers' count then
/// shows its total in the colour of a temporary one.
class CGalleryPopUps : public Platform::Component {
public:
    void Construct(Brinmoor::CPlayerDataCityManager& pageCity) { city = &pageCity; }

    Platform::Ref<Brinmoor::CPopUpIconsManager> icons;
    Platform::Ref<Brinmoor::CPopUpIconValueVisualDispatcher> dispatchers;
    Platform::Ref<Platform::Button> building;
    Platform::Ref<Platform::Button> screws;
    Platform::Ref<Platform::Button> hire;
    int screwsAmount = 12;

private:
    void OnStart() override;
    void FlyScrews();
    void Hire();

    COMPONENT(CGalleryPopUps, Platform::Component, icons, dispatchers, building, screws, hire, screwsAmount)

    Brinmoor::CPlayerDataCityManager* city = nullptr;
    size_t screwRarity = 0;
    int screwsHeld = 0;
    int busy = 1;
    int total = 3;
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

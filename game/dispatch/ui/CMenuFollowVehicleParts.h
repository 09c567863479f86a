/// The parts of the follow-vehicle menu: an info panel for the player's own vehicles and one for those he does not
/// own, where the trip goes (a customer or a material), and how far it has come. Each part is bound to the followed
/// vehicle by the menu and redrawn by it every frame while the menu is open.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Material;
class Node;
class Slider;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CMenuFollowVehicle;
class CServerHits;
class CVehicleDetailEvolutionStars;

ENUM(EMenuFollowVehicleType, None = 0, Player = 1, Premium = 2);

/// What the menu asks of each of its parts.
class IMenuFollowVehicleComponent {
public:
    virtual ~IMenuFollowVehicleComponent() = default;
    virtual void Init(CMenuFollowVehicle& menu) = 0;
    virtual void Release() = 0;
    virtual void UpdateData(ServerData::EVehicleId vehicle) = 0;
    /// Every frame while the menu is open.
    virtual void UpdateState() = 0;
};

/// The vehicle: its picture, transport type, name, capacity, rarity and stars, and the inspect button.
class CMenuFollowVehicleInfo : public Platform::Component, public IMenuFollowVehicleComponent {
public:
    void Init(CMenuFollowVehicle& menu) override;
    void Release() override;
    void UpdateData(ServerData::EVehicleId vehicle) override;
    void UpdateState() override {}

    EMenuFollowVehicleType Type() const { return type; }
    void SetShown(bool shown);
    /// The menu has finished opening: the inspect button asks for attention.
    void OnMenuOpened();

protected:
    CMenuFollowVehicle* menu = nullptr;

private:
    void OnDestroy() override;
    void OnInspect();

    EMenuFollowVehicleType type = EMenuFollowVehicleType::Player;
    Platform::OptionalRef<Platform::Image> iconVehicle;
    Platform::OptionalRef<Platform::Image> iconVehicleType;
    Platform::OptionalRef<Platform::Image> rarityBackground;
    Platform::OptionalRef<Platform::Text> textVehicle;
    Platform::OptionalRef<Platform::Text> textCapacity;
    Platform::OptionalRef<CVehicleDetailEvolutionStars> evolutionStars;
    Platform::OptionalRef<Platform::Button> buttonInspect;
    Platform::OptionalRef<OrvelEngine::CTweener> buttonTween;
    COMPONENT(CMenuFollowVehicleInfo, Platform::Component, type, iconVehicle, iconVehicleType, rarityBackground,
              textVehicle, textCapacity, evolutionStars, buttonInspect, buttonTween)

    /// The boosted vehicles' background: a band of light across the rarity's colour.
    std::shared_ptr<Platform::Material> boostedMaterial;
};

/// The panel of a vehicle that the player does not own, with the time its offer has left today.
class CMenuFollowVehicleInfoPremium final : public CMenuFollowVehicleInfo {
public:
    void Construct(CServerHits& serverHits) { hits = &serverHits; }
    void Init(CMenuFollowVehicle& menu) override;
    void UpdateData(ServerData::EVehicleId vehicle) override;
    void UpdateState() override;

private:
    OrvelEngine::CUiText timeLabel;
    COMPONENT(CMenuFollowVehicleInfoPremium, CMenuFollowVehicleInfo, timeLabel)

    CServerHits* hits = nullptr;
    int64_t shownSeconds = -1;
};

/// Where the trip goes; hidden until the menu says that it applies.
class CMenuFollowVehicleDestination : public Platform::Component, public IMenuFollowVehicleComponent {
public:
    void Init(CMenuFollowVehicle& owner) override;
    void Release() override {}
    void UpdateState() override {}

protected:
    void SetShown(bool shown);
    /// The carried material's picture at `large` or small-medium size, and the carried amount.
    void ShowLoad(Platform::Image* icon, Platform::Text* amount, bool large) const;

    CMenuFollowVehicle* menu = nullptr;

private:
    Platform::Ref<Platform::CanvasGroup> canvasGroup;

public:
    DERIVED_FIELDS(CMenuFollowVehicleDestination, Platform::Component)
};

/// A contract trip: the customer, and what is carried to him.
class CMenuFollowVehicleCustomer final : public CMenuFollowVehicleDestination {
public:
    void UpdateData(ServerData::EVehicleId vehicle) override;

private:
    Platform::OptionalRef<Platform::Image> iconCustomer;
    Platform::OptionalRef<Platform::Image> iconMaterial;
    Platform::OptionalRef<Platform::Text> textMaterial;
    COMPONENT(CMenuFollowVehicleCustomer, CMenuFollowVehicleDestination, iconCustomer, iconMaterial, textMaterial)
};

/// A material trip: the material fetched, and how much.
class CMenuFollowVehicleMaterial final : public CMenuFollowVehicleDestination {
public:
    void UpdateData(ServerData::EVehicleId vehicle) override;

private:
    Platform::OptionalRef<Platform::Image> iconMaterial;
    Platform::OptionalRef<Platform::Text> textMaterial;
    COMPONENT(CMenuFollowVehicleMaterial, CMenuFollowVehicleDestination, iconMaterial, textMaterial)
};

/// How far the trip has come: a bar, a small vehicle moving from start to goal, and the time left.
class CMenuFollowVehiclePath final : public Platform::Component, public IMenuFollowVehicleComponent {
public:
    void Init(CMenuFollowVehicle& owner) override;
    void Release() override {}
    void UpdateData(ServerData::EVehicleId vehicle) override;
    void UpdateState() override;

    /// Where the small vehicle stands at progress `p`: x and z from origin to target, y its own.
    static Platform::Vec3 MarkerPosition(Platform::Vec3 origin, Platform::Vec3 target, Platform::Vec3 current, float p);

private:
    Platform::OptionalRef<Platform::Slider> slider;
    Platform::OptionalRef<Platform::Node> vehicle;
    Platform::OptionalRef<Platform::Node> transformOrigin;
    Platform::OptionalRef<Platform::Node> transformTarget;
    Platform::OptionalRef<Platform::Image> iconVehicle;
    Platform::OptionalRef<Platform::Text> textRemainingTime;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CMenuFollowVehiclePath, Platform::Component, slider, vehicle, transformOrigin, transformTarget,
              iconVehicle, textRemainingTime)

    CMenuFollowVehicle* menu = nullptr;
    int64_t cachedTime = -1;
};

}  // namespace Brinmoor

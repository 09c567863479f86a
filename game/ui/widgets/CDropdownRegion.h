/// The crate-opening wheel's dropdown, which moves a crate of a variable region to another region that the player
/// has unlocked.
#pragma once

#include "game/ui/widgets/CDropdown.h"
#include "serverdata/config/ids/Regions.h"

namespace Platform {
class Text;
}

namespace Brinmoor {

class CPlayerDataProgressManager;
class CResources;

/// What the dropdown asks of the crate opening: the wheel turns to another region's rewards.
class ICrateWheelRegion {
public:
    virtual void ChangeWheelRegion(ServerData::ERegion region) = 0;

protected:
    ~ICrateWheelRegion() = default;
};

/// A region's number and name, from its presentation config.
class CDropdownRegionLabels {
public:
    void Show(ServerData::ERegion id, bool logMissing) const;

    Platform::Ref<Platform::Text> regionNumber;
    Platform::Ref<Platform::Text> regionName;
    FIELDS(regionNumber, regionName)
};

class CDropdownHeaderRegion : public CDropdownHeaderBase<ServerData::ERegion> {
public:
    void UpdateGraphics(ServerData::ERegion id) override;

    CDropdownRegionLabels labels;

private:
    COMPONENT(CDropdownHeaderRegion, CDropdownHeaderBase<ServerData::ERegion>, labels)
};

class CDropdownElementRegion : public CDropdownElementBase<ServerData::ERegion> {
public:
    bool HasConfig(ServerData::ERegion id) const override;
    void UpdateGraphics(ServerData::ERegion id) override { labels.Show(id, false); }

    CDropdownRegionLabels labels;

private:
    COMPONENT(CDropdownElementRegion, CDropdownElementBase<ServerData::ERegion>, labels)
};

/// Folds up, over the wheel.
class CDropdownTableRegion : public CDropdownTableBase<ServerData::ERegion> {
public:
    bool DropUp() const override { return true; }

private:
    COMPONENT(CDropdownTableRegion, CDropdownTableBase<ServerData::ERegion>)
};

class CDropdownMenuRegion : public CDropdownMenuBase<ServerData::ERegion> {
public:
    void Construct(ICrateWheelRegion* crateOpening, CPlayerDataProgressManager& progress) {
        crateOpeningManager = crateOpening;
        progressManager = &progress;
    }

    /// A region with a presentation config, up to the highest that the player has unlocked.
    bool IsElementValid(ServerData::ERegion id) const override;
    void OnElementClick(ServerData::ERegion id) override;
    /// Not to be used any more: the opening has begun.
    void FadeOut();

private:
    COMPONENT(CDropdownMenuRegion, CDropdownMenuBase<ServerData::ERegion>)

    ICrateWheelRegion* crateOpeningManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
};

}  // namespace Brinmoor

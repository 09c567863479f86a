/// How the people of the game look: customers, dispatchers, and the company icons and frames that players choose.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "game/core/resources/CImageData.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Dispatchers.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::ECompanyIcon;
using ServerData::ECompanyIconFrame;
using ServerData::ECustomer;
using ServerData::EDispatcher;

/// The part of a portrait that a contract's card shows.
struct SHeadMaskData {
    Platform::Vec2 position{};
    Platform::Vec2 size{};
    FIELDS(position, size)
};

// Unlike the other configs in this header it is not an `IIHaveBundleLinks`, so a walk over that
// interface does not meet `nameTagSprite`; whoever shows it starts from the link itself.
class CConfigCustomer : public CConfig<ECustomer> {
public:
    const std::vector<CImageData>& Image() const { return image; }
    const SHeadMaskData& ContractItemHeadMask() const { return contractItemHeadMask; }
    const SBundleLink& NameTagSprite() const { return nameTagSprite; }
    // The text as content wrote it, not a localised lookup that may come back empty.
    const std::string& ContractorName() const { return contractorName; }

    std::vector<CImageData> image;
    SHeadMaskData contractItemHeadMask;
    SBundleLink nameTagSprite;
    std::string contractorName;
    DATA_ASSET(CConfigCustomer, CConfig<ECustomer>, image, contractItemHeadMask, nameTagSprite, contractorName)
};

class CConfigDispatcher : public CConfig<EDispatcher>, public IIHaveBundleLinks {
public:
    std::shared_ptr<Platform::Sprite> Sprite() const;
    const std::string& Name() const { return _name; }

    std::vector<SBundleLink> GetBundleLinks() const override { return {spriteLink}; }

    SBundleLink spriteLink;
    // The underscore is part of the name that `DATA_ASSET` receives, so renaming the field changes
    // that too.
    std::string _name;
    DATA_ASSET(CConfigDispatcher, CConfig<EDispatcher>, spriteLink, _name)
};

class CConfigPlayerFrame : public CConfig<ECompanyIconFrame>, public IIHaveBundleLinks {
public:
    std::shared_ptr<Platform::Sprite> Frame() const;
    /// Null, and nothing loaded, for a frame without a mask.
    std::shared_ptr<Platform::Sprite> FrameMask() const;

    // Both links are listed whatever `hasMask` says, so a frame without a mask still yields two
    // entries, and the second may be an unassigned link.
    std::vector<SBundleLink> GetBundleLinks() const override { return {frame, frameMask}; }

    SBundleLink frame;
    // Off unless content turns it on: assigning `frameMask` is not enough, since a frame counts as
    // masked by this flag.
    bool hasMask = false;
    SBundleLink frameMask;
    DATA_ASSET(CConfigPlayerFrame, CConfig<ECompanyIconFrame>, frame, hasMask, frameMask)
};

// The simplest of the portraits' configs: one link, loaded through `Icon` and reported through
// `GetBundleLinks`.
class CConfigPlayerIcon : public CConfig<ECompanyIcon>, public IIHaveBundleLinks {
public:
    std::shared_ptr<Platform::Sprite> Icon() const;

    std::vector<SBundleLink> GetBundleLinks() const override { return {icon}; }

    SBundleLink icon;
    DATA_ASSET(CConfigPlayerIcon, CConfig<ECompanyIcon>, icon)
};

}  // namespace Brinmoor

/// How rewards and offers look: challenges, crates, special offers, the story's tasks and the weekend event's bonuses.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "game/core/resources/CImageData.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/StoryProgression.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/ids/WeekendEvents.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::EChallengeId;
using ServerData::EProductId;
using ServerData::ERarity;
using ServerData::ERewardId;
using ServerData::EStoryProgressionTaskId;
using ServerData::EWeekendEventBonus;

// Hands out the background as a link and its colour as a value, so a menu can apply the colour
// without waiting for the picture.
class CConfigChallenge : public CConfig<EChallengeId>, public IIHaveBundleLinks {
public:
    const SBundleLink& BgSpriteLink() const { return bgSpriteLink; }
    Platform::Color BgImageColor() const { return bgImageColor; }

    std::vector<SBundleLink> GetBundleLinks() const override { return {bgSpriteLink}; }

    SBundleLink bgSpriteLink;
    Platform::Color bgImageColor;
    DATA_ASSET(CConfigChallenge, CConfig<EChallengeId>, bgSpriteLink, bgImageColor)
};

// Keyed by the reward's id, so a crate is looked up with the same identifier as the reward it
// stands for.
class CConfigCrate : public CConfig<ERewardId>, public IIHaveBundleLinks {
public:
    // The icon comes as a sprite, while the opening template stays a link for the caller to load
    // when a crate is opened.
    std::shared_ptr<Platform::Sprite> CrateIcon() const;
    ERarity Rarity() const { return rarity; }
    /// What is shown while the crate opens.
    const SBundleLink& CrateOpeningTemplate() const { return crateOpeningTemplate; }
    std::optional<std::string> Name() const;

    std::vector<SBundleLink> GetBundleLinks() const override { return {crateIconLink, crateOpeningTemplate}; }

    SBundleLink crateIconLink;
    // `None` until content sets it, so code that picks a look by rarity needs a case for it.
    ERarity rarity = ERarity::None;
    SBundleLink crateOpeningTemplate;
    DATA_ASSET(CConfigCrate, CConfig<ERewardId>, crateIconLink, rarity, crateOpeningTemplate)
};

// The parts of an offer's panel, each optional. Since the shop waits for every bundle that
// `GetBundleLinks` names, leaving out the unassigned links keeps an offer without particles from
// waiting for something that cannot arrive. With two logos, a background, no foreground, one
// vehicle and both particle links, that makes 2 + 1 + 0 + 1 + 2 = 6 links.
class CConfigSpecialOffer : public CConfig<EProductId>, public IIHaveBundleLinks {
public:
    const std::vector<SBundleLink>& Logo() const { return logo; }
    const SBundleLink& Background() const { return background; }
    const SBundleLink& Foreground() const { return foreground; }
    // A list in spite of the singular name, and empty for an offer that shows no vehicle, so do
    // not take the first entry unchecked.
    const std::vector<SBundleLink>& Vehicle() const { return vehicle; }
    const SBundleLink& FgParticles() const { return fgParticles; }
    const SBundleLink& BgParticles() const { return bgParticles; }

    /// Those that are assigned; the shop shows the offer only when all their bundles are loaded.
    std::vector<SBundleLink> GetBundleLinks() const override;

    std::vector<SBundleLink> logo;
    SBundleLink background;
    SBundleLink foreground;
    std::vector<SBundleLink> vehicle;
    SBundleLink fgParticles;
    SBundleLink bgParticles;
    DATA_ASSET(CConfigSpecialOffer, CConfig<EProductId>, logo, background, foreground, vehicle, fgParticles,
               bgParticles)
};

// Only the background is stored; title and content are worked out on request from the caller's
// arguments.
class CConfigStoryProgressionTask : public CConfig<EStoryProgressionTaskId> {
public:
    const SBundleLink& BackgroundImage() const { return backgroundImage; }
    // `args` is a view, so the strings behind it have to live until the call returns. The result
    // is empty when there is no text.
    std::optional<std::string> GetTitleText(std::span<const std::string> args) const;
    std::optional<std::string> GetContentText(std::span<const std::string> args) const;

    SBundleLink backgroundImage;
    DATA_ASSET(CConfigStoryProgressionTask, CConfig<EStoryProgressionTaskId>, backgroundImage)
};

// The colour is ready at once, but the icon is a link behind `Icon`. The class does not report
// that link through `IIHaveBundleLinks`.
class CConfigWeekendMiniEventBonus : public CConfig<EWeekendEventBonus> {
public:
    Platform::Color BackgroundColor() const { return backgroundColor; }
    std::shared_ptr<Platform::Sprite> Icon() const;

    Platform::Color backgroundColor;
    SBundleLink icon;
    DATA_ASSET(CConfigWeekendMiniEventBonus, CConfig<EWeekendEventBonus>, backgroundColor, icon)
};

}  // namespace Brinmoor

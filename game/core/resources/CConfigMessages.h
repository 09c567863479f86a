/// How the inbox's messages, the news banners and the menus' illustrated descriptions look.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfig.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResourceIds.h"
#include "serverdata/protocol/dto/Inbox.h"

namespace Brinmoor {

using OrvelEngine::CConfig;
using OrvelEngine::IIHaveBundleLinks;
using ServerData::ECommunityMessageType;
using ServerData::EMessageType;

class CConfigMessageType : public CConfig<EMessageType> {
public:
    std::shared_ptr<Platform::Sprite> BackgroundImage() const;

    SBundleLink backgroundImageLink;
    DATA_ASSET(CConfigMessageType, CConfig<EMessageType>, backgroundImageLink)
};

class CConfigCommunityBannerType : public CConfig<ECommunityMessageType> {
public:
    std::shared_ptr<Platform::Sprite> BackgroundImage() const;

    SBundleLink backgroundImageLink;
    DATA_ASSET(CConfigCommunityBannerType, CConfig<ECommunityMessageType>, backgroundImageLink)
};

struct CAnimatedGraphicText {
    std::string Value;
    Platform::Vec2 AnchoredPosition{};
    int FontSize = 0;
    FIELDS(Value, AnchoredPosition, FontSize)
};

/// A picture of a description that moves.
struct SAnimatedGraphic {
    /// Null for a link without a bundle.
    std::shared_ptr<Platform::Sprite> GetSprite() const;

    SBundleLink Sprite;
    Platform::Vec2 AnchoredPosition{};
    Platform::Vec3 Scale{1, 1, 1};
    CAnimatedGraphicText Text;
    FIELDS(Sprite, AnchoredPosition, Scale, Text)
};

/// One picture and text of a description.
struct SDescriptionItem {
    int Order = 0;
    SBundleLink Sprite;
    Platform::Vec2 AnchoredPosition{};
    Platform::Vec2 SizeDelta{};
    std::string LocalizationKey;
    bool ShowBackground = false;
    SAnimatedGraphic AnimatedPart;
    FIELDS(Order, Sprite, AnchoredPosition, SizeDelta, LocalizationKey, ShowBackground, AnimatedPart)
};

class CConfigMenuDescription : public CConfig<EMenuDescriptionId>, public IIHaveBundleLinks {
public:
    /// `type` names an asset's class in content, so the layout is `loopType`.
    EDescriptionLoopType LoopType() const { return loopType; }
    const std::vector<SDescriptionItem>& Items() const { return items; }

    std::vector<SBundleLink> GetBundleLinks() const override;

    EDescriptionLoopType loopType = EDescriptionLoopType::ThreeColumn;
    std::vector<SDescriptionItem> items;
    DATA_ASSET(CConfigMenuDescription, CConfig<EMenuDescriptionId>, loopType, items)
};

}  // namespace Brinmoor

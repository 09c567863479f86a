/// A strip of a held building's figures, each a count with its "+" bonus, that fades in and out. The build flow
/// itself feeds the build menu's rows instead; the strip is there for a screen that shows the same figures apart.
#pragma once

#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/City.h"

#include <map>
#include <vector>

namespace Platform {
class CanvasGroup;
class HorizontalLayout;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CBuildBuildingRangeItem : public Platform::Component {
public:
    static constexpr float NumberWidth = 25.0f;

    void Init();
    /// A count with its bonus; nothing changes when both are shown already.
    void SetCount(int pCount, int pBonus, ServerData::ECityBuildingType type);
    /// The count alone, centred.
    void SetCount(int pCount);
    ServerData::EBuildingReward Reward() const { return reward; }
    float Width() const;

private:
    ServerData::EBuildingReward reward{};
    Platform::Ref<Platform::Text> countText;
    Platform::Ref<Platform::Text> bonusText;
    COMPONENT(CBuildBuildingRangeItem, Platform::Component, reward, countText, bonusText)

    Platform::Vec2 defaultSize{};
    int count = -1;
    int bonus = -1;
};

class CBuildBuildingRangeManager : public Platform::Component {
public:
    void Init();
    void SetState(bool pEnabled) { SetState(pEnabled, 0.4f); }
    void SetState(bool pState, float pDuration);
    /// A support building shows every item; another those of its first level's rewards.
    void SetBuilding(ServerData::ECityBuildingId pCityBuildingId);
    void UpdateData(ServerData::EBuildingReward pReward, int pCount, int pBonus, ServerData::ECityBuildingType pType);
    void UpdateData(ServerData::EBuildingReward pReward, int pCount, ServerData::ECityBuildingType pType);
    bool IsAffectedBuildingHighlightAvailable(ServerData::ECityBuildingId cityBuildingId) const;
    CBuildBuildingRangeItem* Item(ServerData::EBuildingReward reward) const;

private:
    std::vector<Platform::Ref<CBuildBuildingRangeItem>> itemList;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::HorizontalLayout> layout;
    COMPONENT(CBuildBuildingRangeManager, Platform::Component, itemList, canvasGroup, layout)

    std::map<ServerData::EBuildingReward, CBuildBuildingRangeItem*> items;
    Platform::Tween fade;
};

}  // namespace Brinmoor

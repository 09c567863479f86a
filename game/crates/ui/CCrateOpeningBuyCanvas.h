/// The showcase's claim label: one canvas group per way to claim (free, or for real money), of which one shows; the
/// whole label hides for an opening that only shows.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CGameModeDataCrateOpening;

ENUM(ECrateOpeningBuyType, None = 0, Free = 1, RealMoney = 2);

class CCrateOpeningBuyCanvas final : public Platform::Component {
public:
    struct SCanvasData {
        ECrateOpeningBuyType Type = ECrateOpeningBuyType::None;
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        FIELDS(Type, CanvasGroup)
    };

    void Init();
    void InitData(const CGameModeDataCrateOpening& data);
    void SetType(ECrateOpeningBuyType type);
    /// Every type's group hides; the label's own group keeps its state.
    void Release();

    bool IsRootShown() const;

private:
    std::vector<SCanvasData> canvasData;
    COMPONENT(CCrateOpeningBuyCanvas, Platform::Component, canvasData)

    Platform::OptionalRef<Platform::CanvasGroup> rootCanvasGroup;
    std::map<ECrateOpeningBuyType, Platform::Ref<Platform::CanvasGroup>> canvases;
};

}  // namespace Brinmoor

/*
 * Shows the claim label that matches how the won vehicle is claimed. Init has to run first: it
 * collects the canvas groups by type and hides them. InitData then shows or hides the whole label
 * and has SetType turn on one group.
 */
#include "game/crates/ui/CCrateOpeningBuyCanvas.h"

#include "engine/core/CExtension.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace Brinmoor {

using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CCrateOpeningBuyCanvas)

void CCrateOpeningBuyCanvas::Init() {
    rootCanvasGroup = Owner().Get<Platform::CanvasGroup>();
    canvases.clear();
    // Entries without a group are skipped; when a type is listed twice, the later entry wins.
    for (const SCanvasData& entry : canvasData)
        if (entry.CanvasGroup)
            canvases[entry.Type] = entry.CanvasGroup;
    Release();
}

void CCrateOpeningBuyCanvas::InitData(const CGameModeDataCrateOpening& data) {
    if (rootCanvasGroup)
        SetEnableCanvas(*rootCanvasGroup, !data.ShowcaseOnly);
    SetType(data.VehicleProduct != ServerData::EProductId::None ? ECrateOpeningBuyType::RealMoney
                                                                : ECrateOpeningBuyType::Free);
}

void CCrateOpeningBuyCanvas::SetType(ECrateOpeningBuyType type) {
    Release();
    const auto found = canvases.find(type);
    // A type without a group, None for instance, leaves the label with no text shown.
    if (found == canvases.end() || !found->second)
        return;
    SetEnableCanvas(*found->second, true);
}

void CCrateOpeningBuyCanvas::Release() {
    for (const auto& [type, group] : canvases)
        if (group)
            SetEnableCanvas(*group, false);
}

bool CCrateOpeningBuyCanvas::IsRootShown() const {
    // Without a root group nothing can hide the label, so it counts as shown.
    return !rootCanvasGroup || rootCanvasGroup->Alpha() > 0;
}

}  // namespace Brinmoor

/// The page of the game's guides: each component here starts one overlay as the game would, so that a developer can
/// look at it without playing to it: the narrator with his speech bubble, a hint arrow, a hint bubble, the tutorial's
/// highlight and hand, the simple tooltip, and the test advert's card.
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Text;
}

namespace Brinmoor {
class CAnimaRenderer;
class CHintArrowController;
class CHintButton;
class CSimpleInfoButton;
class CPlainTextHintBubble;
class CTutorialHand;
class CTutorialHighlight;
class CTutorialStateBasedItemBase;
class CUiSimpleTooltip;
}  // namespace Brinmoor

namespace Tools {

/// The page's menus: the narrator's two.
class CGalleryGuideMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CGalleryGuideMenus, OrvelEngine::CMenuManagerBase)
};

/// Opens the narrator on the side that `menuId` says, with an arrow and a hint bubble at `target`; his Continue closes
/// him and puts the tutorial's highlight and hand on `target`. `advert` shows the test advert and `explain` the
/// explanation of a refusal. `help` pulses until its first tap, and it and `info` explain in the hint bubble.
class CGalleryGuides : public Platform::Component {
public:
    Platform::Ref<CGalleryGuideMenus> menus;
    Platform::Ref<Brinmoor::CAnimaRenderer> renderer;
    Platform::Ref<Brinmoor::CHintArrowController> arrows;
    Platform::Ref<Brinmoor::CPlainTextHintBubble> bubble;
    Platform::Ref<Brinmoor::CTutorialHighlight> highlight;
    Platform::Ref<Brinmoor::CTutorialHand> hand;
    Platform::Ref<Brinmoor::CUiSimpleTooltip> tooltip;
    Platform::Ref<Platform::Node> target;
    Platform::Ref<Platform::Button> advert;
    Platform::Ref<Platform::Button> explain;
    Platform::Ref<Brinmoor::CHintButton> help;
    Platform::Ref<Brinmoor::CSimpleInfoButton> info;
    int menuId = 22;
    std::string textKey;

private:
    void OnStart() override;
    void Point();
    Platform::Routine ShowBubble();

    COMPONENT(CGalleryGuides, Platform::Component, menus, renderer, arrows, bubble, highlight, hand, tooltip, target,
              advert, explain, help, info, menuId, textKey)
};

/// The pieces that open with the tutorial's steps, over the page's own progress: `next` moves the tutorial on a step,
/// `restart` takes it back to its start, and `step` says where it stands.
class CGalleryTutorialSteps : public Platform::Component {
public:
    std::vector<Platform::Ref<Brinmoor::CTutorialStateBasedItemBase>> items;
    Platform::Ref<Platform::Button> next;
    Platform::Ref<Platform::Button> restart;
    Platform::Ref<Platform::Text> step;

private:
    void OnStart() override;
    void Show(ServerData::ETutorialState state);

    COMPONENT(CGalleryTutorialSteps, Platform::Component, items, next, restart, step)

    std::unique_ptr<Brinmoor::CPlayerDataProgress> progress;
    std::unique_ptr<Brinmoor::CPlayerDataProgressManager> progressManager;
};

}  // namespace Tools

/// The simple tooltip with a button that takes the player to what it speaks of, as the city hall's pollution and
/// pass explanations use it. Showing either tooltip takes the other off.
#pragma once

#include "game/core/model/CGoToData.h"
#include "game/core/overlays/CUiSimpleTooltip.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CUiTooltipWithGoto : public CUiSimpleTooltip {
public:
    void Construct(IGoToActions& controller) { goToController = &controller; }
    void Init() override;

    void Show(std::shared_ptr<const IGoToData> request, std::string_view text);
    void ShowLocalized(std::shared_ptr<const IGoToData> request, std::string_view key,
                       std::span<const Platform::FormatArgument> arguments = {});

    void OnGoTo();

private:
    void OnDestroy() override;
    /// The main tooltip goes first, and this one goes when the main one shows.
    void TakeOverFromMain(std::shared_ptr<const IGoToData> request);

    Platform::Ref<Platform::Button> goToButton;
    COMPONENT(CUiTooltipWithGoto, CUiSimpleTooltip, goToButton)

    IGoToActions* goToController = nullptr;
    std::shared_ptr<const IGoToData> goToData;
};

}  // namespace Brinmoor

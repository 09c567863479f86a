/*
 * Adds a button to a simple tooltip that closes it and carries out a go-to request. Both ways of
 * showing it store the request and close the main tooltip first, and the main one closes this in
 * turn when it shows, so the two give way to each other.
 */
#include "game/ui/tutorial/CUiTooltipWithGoto.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiTooltipWithGoto)

void CUiTooltipWithGoto::Init() {
    CUiSimpleTooltip::Init();
    goToButton->Clicked.Add(this, &CUiTooltipWithGoto::OnGoTo);
    // Without a main tooltip there is nothing to give way to.
    if (CUiSimpleTooltip* main = Main())
        main->OnShow.AddListener(this, &CUiTooltipWithGoto::Kill);
}

void CUiTooltipWithGoto::TakeOverFromMain(std::shared_ptr<const IGoToData> request) {
    goToData = std::move(request);
    if (CUiSimpleTooltip* main = Main())
        main->Kill();
}

void CUiTooltipWithGoto::Show(std::shared_ptr<const IGoToData> request, std::string_view text) {
    TakeOverFromMain(std::move(request));
    CUiSimpleTooltip::Show(text);
}

void CUiTooltipWithGoto::ShowLocalized(std::shared_ptr<const IGoToData> request, std::string_view key,
                                       std::span<const Platform::FormatArgument> arguments) {
    TakeOverFromMain(std::move(request));
    CUiSimpleTooltip::ShowLocalized(key, arguments);
}

void CUiTooltipWithGoto::OnGoTo() {
    // The tooltip closes even when there is no controller or request to act on.
    Kill();
    if (goToController && goToData)
        goToController->DoAction(goToData);
}

void CUiTooltipWithGoto::OnDestroy() {
    CUiSimpleTooltip::OnDestroy();
    if (goToButton)
        goToButton->Clicked.Remove({this, &CUiTooltipWithGoto::OnGoTo});
    if (CUiSimpleTooltip* main = Main())
        main->OnShow.RemoveListener(this, &CUiTooltipWithGoto::Kill);
}

}  // namespace Brinmoor

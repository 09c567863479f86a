/*
 * Sets up two pages of the gallery: one with the guides that point a player at something, and one
 * that steps through the states of the tutorial. On the first, OnStart prepares each guide before
 * using it and shows the arrow and the bubble, while Point, handed to the commentator as a
 * callback, brings on the highlight and the hand. On the second, both buttons go through Show,
 * which sets the state and the label together.
 */
#include "tools/gallery/GalleryGuides.h"

#include "engine/ui/CTranslation.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/overlays/CButtonParts.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "game/ui/tutorial/CTutorialHand.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialStateBasedItem.h"
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tools {

DEFINE_COMPONENT(CGalleryGuideMenus)
DEFINE_COMPONENT(CGalleryGuides)
DEFINE_COMPONENT(CGalleryTutorialSteps)

void CGalleryGuides::OnStart() {
    renderer->Initialize();
    menus->Init();
    // If there is no such menu the other guides still start, but nothing here then leads to Point,
    // so the highlight and the hand stay away.
    if (auto* commentator = menus->GetMenu<Brinmoor::CUiMenuTutorialCommentator>(menuId)) {
        // The commentator gets its renderer before it is opened, as the callback below already has
        // it speak.
        commentator->Construct(renderer.Get(), nullptr);
        menus->OpenMenu<Brinmoor::CUiMenuTutorialCommentator>(
            menuId, {this, [this](Brinmoor::CUiMenuTutorialCommentator* opened) {
                         opened->SetText(textKey, Brinmoor::ETutorialBubblePosition::Top,
                                         {this, &CGalleryGuides::Point});
                     }});
    }
    arrows->Construct(nullptr);
    arrows->Initialize();
    arrows->ShowAt(*target, Brinmoor::EArrowDirection::Down, 0, 3600, 0);
    highlight->Initialize();
    bubble->Initialize();
    // Runs as a routine because the bubble's place depends on sizes that are not there until the
    // next frame.
    Start(ShowBubble());
    hand->Init();
    tooltip->Init();
    advert->Clicked.Add(this, [] {
        // The service is looked up at each click and may be absent, in which case the click does
        // nothing.
        const auto& adverts = Platform::Services::Current().adverts;
        if (!adverts)
            return;
        if (!adverts->IsReady(Platform::AdvertService::Kind::Rewarded))
            adverts->Init("gallery", "gallery", {});
        adverts->Show(Platform::AdvertService::Kind::Rewarded);
    });
    explain->Clicked.Add(this, [this] { tooltip->ShowLocalized("Ads.NotReady"); });
    help->Init();
    help->SetActive(true);
    help->AddListener({this, [this] {
                           Platform::Node& button = help->Owner();
                           // Half the height up from the button's origin, so 40 for a button 80
                           // high, turned into a world point for the bubble. A missing translation
                           // gives an empty bubble.
                           const float top = Platform::RectTransform::Of(button).Size().y / 2;
                           bubble->ShowHintBubble(
                               button.ToWorld(Platform::Vec3(0, top, 0)),
                               OrvelEngine::CTranslation::Instance()->GetText("Guides.HelpText").value_or(""), false,
                               Brinmoor::CSimpleInfoButton::bubbleOffset, nullptr);
                       }});
    // The info button shares the one bubble with the greeting and the help button, so it comes
    // after the bubble's Initialize.
    info->Init(*bubble);
    info->SetOptionalLocalizationParameters({"120"});
}

Platform::Routine CGalleryGuides::ShowBubble() {
    co_await Platform::NextFrame();  // once the canvases have their size
    const Platform::Vec3 above =
        target->ToWorld(Platform::Vec3(0, Platform::RectTransform::Of(*target).Size().y / 2, 0));
    bubble->ShowHintBubble(above, "Deliver coal to earn your first coins", false, 160, nullptr);
}

// Takes away the commentator and the bubble before the highlight and the hand turn to the same
// target.
void CGalleryGuides::Point() {
    menus->CloseMenu(menuId);
    bubble->Hide();
    highlight->ShowAt(&Platform::RectTransform::Of(*target), {32, 32}, {0, 0}, 0, 0.3f);
    // The page has no camera to turn world points into places on the canvas: the hand takes the canvas's own.
    const Platform::Node& canvas = *hand->Owner().Parent();
    // Half the size in both directions leads from the target's origin towards its upper right:
    // 100,50 for a target of 200 by 100. That point goes through the world into the canvas's own
    // units, in which the hand then moves 360 right and 180 down.
    const Platform::Vec2 size = Platform::RectTransform::Of(*target).Size();
    const Platform::Vec3 from = canvas.ToLocal(target->ToWorld(Platform::Vec3(size * 0.5f, 0)));
    hand->ShowAt(from, from + Platform::Vec3(360, -180, 0), 0);
}

// The order matters: the manager is built on the progress, the items are initialised with the
// manager, and Show comes last because it needs the manager and should find the items ready. The
// progress must live as long as the manager that refers to it.
void CGalleryTutorialSteps::OnStart() {
    using ServerData::ETutorialState;
    progress = std::make_unique<Brinmoor::CPlayerDataProgress>(ServerData::CPlayerDataProgressDto{});
    progressManager = std::make_unique<Brinmoor::CPlayerDataProgressManager>(*progress);
    for (const Platform::Ref<Brinmoor::CTutorialStateBasedItemBase>& item : items)
        item->Init(*progressManager, nullptr);
    next->Clicked.Add(this, [this] {
        // The state is read back from the manager at each click, so there is no second counter to
        // keep in step when restart sets it to None.
        const ETutorialState now = progressManager->TutorialState();
        const ETutorialState last = ETutorialState::MaterialInProduction;
        // Adds one to the enum's number, which relies on the states up to MaterialInProduction
        // having consecutive values. From that state on, the next click goes to Done.
        Show(now >= last ? ETutorialState::Done : ETutorialState(int(now) + 1));
    });
    restart->Clicked.Add(this, [this] { Show(ServerData::ETutorialState::None); });
    Show(ETutorialState::None);
}

// The number shown is the distance from None, so None reads as 0 and the state after it as 1,
// whatever value None has. Done has a text of its own, and a missing translation leaves the label
// empty.
void CGalleryTutorialSteps::Show(ServerData::ETutorialState state) {
    progressManager->SetTutorialState(state);
    const OrvelEngine::CTranslation& texts = *OrvelEngine::CTranslation::Instance();
    step->SetText(
        state == ServerData::ETutorialState::Done
            ? texts.GetText("Guides.TutorialDone").value_or("")
            : texts.GetText("Guides.TutorialStep", int(state) - int(ServerData::ETutorialState::None)).value_or(""));
}

}  // namespace Tools

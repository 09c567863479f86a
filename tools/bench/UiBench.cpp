/*
 * Times frames of a user interface of 500 cards, once with nothing changing and once with a single
 * card recoloured before each frame. Both build the same widgets and run one frame before
 * measuring, so the first frame's work is left out. The gap between the two times is what one
 * small change costs, and the canvas's counters tell whether the still case really did no layout
 * or rebuild.
 */
#include "platform/assets/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Stage.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace Platform;

/// A canvas of 500 widgets, each a card with an icon, from two atlases, and an amount, in a grid.
struct Widgets {
    // The members are initialised before this body runs, in the order they are declared, so the
    // stage and both sprites exist by the time nodes are created.
    Widgets() {
        stage.Get<BackgroundWork>().awaited = true;
        Assets& assets = Assets::Install();
        assets.Open("resources");
        const std::shared_ptr<Font> font = assets.Find<Font>("lato-bold");
        Screen::Current().SetSize({1920, 1080});
        Node& root = Node::Create("Canvas");
        canvas = &root.Add<Canvas>();
        root.Add<CanvasScaler>();
        GridLayout& grid = RectTransform::Of(root).Owner().Add<GridLayout>();
        grid.cellSize = {80, 40};
        grid.spacing = {16, 8};
        for (int i = 0; i < 500; ++i) {
            Node& card = Node::Create("Card", &root);
            card.Add<Image>().SetSprite(cards);
            Node& icon = Node::Create("Icon", &card);
            RectTransform::Of(icon).SetAnchor(Anchor::Left);
            // The icon's 32 and the amount's 44 add up to 76 of the card's 80, so anchored to
            // opposite sides they leave 4 between them.
            RectTransform::Of(icon).SetSizeDelta({32, 32});
            icon.Add<Image>().SetSprite(icons);
            Node& amount = Node::Create("Amount", &card);
            RectTransform::Of(amount).SetAnchor(Anchor::Right);
            RectTransform::Of(amount).SetSizeDelta({44, 40});
            Text& label = amount.Add<Text>();
            label.style = {.font = font, .size = 26, .wrap = false};
            label.SetText(std::to_string(i));
            // The card's own image is kept, not the icon's, in order of creation, so index i is
            // the card that shows the number i.
            images.push_back(&card.Require<Image>());
        }
        stage.RunFrame();
    }

    // Each call makes a new texture, so the cards and the icons draw from different ones although
    // their pixels are alike.
    static std::shared_ptr<Sprite> Atlas() {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(64))));
    }

    // Declared first and so destroyed last. The raw pointers below point into its nodes and are
    // valid as long as it lives.
    Stage stage;
    std::shared_ptr<Sprite> cards = Atlas();
    std::shared_ptr<Sprite> icons = Atlas();
    Canvas* canvas = nullptr;
    std::vector<Image*> images;
};

void UiFrameOf500UnchangedWidgets(benchmark::State& state) {
    Widgets widgets;
    // Taken after the constructor's frame, so the differences below count what happened during the
    // measured frames alone.
    const int layouts = widgets.canvas->LayoutCount(), rebuilds = widgets.canvas->RebuildCount();
    Measure(state, [&] { widgets.stage.RunFrame(); });
    state.counters["batches"] = widgets.canvas->BatchCount();
    // Both must stay 0 while nothing changes.
    state.counters["layouts"] = widgets.canvas->LayoutCount() - layouts;
    state.counters["rebuilds"] = widgets.canvas->RebuildCount() - rebuilds;
}
BENCHMARK(UiFrameOf500UnchangedWidgets)->Unit(benchmark::kMicrosecond);

void UiFrameOf500WidgetsWithOneRecoloured(benchmark::State& state) {
    Widgets widgets;
    float shade = 0;
    Measure(state, [&] {
        // The shade climbs by 0.01 and drops back to 0 once past 0.5, so each frame gets a colour
        // different from the last. Setting the same colour again might leave nothing to redo.
        shade = shade > 0.5f ? 0 : shade + 0.01f;
        widgets.images[250]->SetColor({1, shade, shade, 1});
        widgets.stage.RunFrame();
    });
}
BENCHMARK(UiFrameOf500WidgetsWithOneRecoloured)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools

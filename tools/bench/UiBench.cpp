#include "platform/input/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace Platform;

/// A canvas of 500 widgets, each a card with an icon, from two atlases, in a grid.
struct Widgets {
    Widgets() {
        Screen::Current().SetSize({1920, 1080});
        Node& root = Node::Create("Canvas");
        canvas = &root.Add<Canvas>();
        root.Add<CanvasScaler>();
        GridLayout& grid = RectTransform::Of(root).Owner().Add<GridLayout>();
        grid.cellSize = {72, 48};
        grid.spacing = {4, 4};
        for (int i = 0; i < 500; ++i) {
            Node& card = Node::Create("Card", &root);
            card.Add<Image>().SetSprite(cards);
            Node& icon = Node::Create("Icon", &card);
            RectTransform::Of(icon).SetSizeDelta({40, 40});
            icon.Add<Image>().SetSprite(icons);
            images.push_back(&card.Require<Image>());
        }
        stage.RunFrame();
    }

    static std::shared_ptr<Sprite> Atlas() {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(64))));
    }

    Stage stage;
    std::shared_ptr<Sprite> cards = Atlas();
    std::shared_ptr<Sprite> icons = Atlas();
    Canvas* canvas = nullptr;
    std::vector<Image*> images;
};

void UiFrameOf500UnchangedWidgets(benchmark::State& state) {
    Widgets widgets;
    Measure(state, [&] { widgets.stage.RunFrame(); });
    state.counters["batches"] = widgets.canvas->BatchCount();
}
BENCHMARK(UiFrameOf500UnchangedWidgets)->Unit(benchmark::kMicrosecond);

void UiFrameOf500WidgetsWithOneRecoloured(benchmark::State& state) {
    Widgets widgets;
    float shade = 0;
    Measure(state, [&] {
        shade = shade > 0.5f ? 0 : shade + 0.01f;
        widgets.images[250]->SetColor({1, shade, shade, 1});
        widgets.stage.RunFrame();
    });
}
BENCHMARK(UiFrameOf500WidgetsWithOneRecoloured)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools

/*
 * Draws the first picture of the presentation tables' rows, and the sign-in and offer icons after
 * them, on one large sheet and samples the rendered image to see that each picture painted
 * something. Sections() gathers the labels and sprite names, while the fixture sizes its canvas
 * from the identifier enums before any table is loaded. The test places the cards section by
 * section from the top and notes their picture nodes. Once the frames have run, the same nodes
 * tell where in the shot to look.
 */
#include "game/core/resources/CConfigShared.h"
#include "game/core/resources/CPresentationLinks.h"
#include "game/core/resources/CResources.h"
#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/render/RenderTest.h"
#include "tests/tools/content/ContactSheet.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;
using namespace Brinmoor;

/// One picture of the sheet, under the name of what it stands for.
struct SCell {
    // Becomes the name of the card's node too, so that a failure's trace tells which icon it was.
    std::string label;
    std::string sprite;
};

/// The tables whose rows have pictures, and each row's first picture.
std::vector<std::pair<std::string, std::vector<SCell>>> Sections(Assets& assets) {
    const std::shared_ptr<CBqConfigsManager> db = assets.Find<CBqConfigsManager>("Configs/ConfigsDb");
    // Without this check, a bundle that lacks the tables would lead to a null dereference at Init.
    if (!db)
        throw std::runtime_error("there are no presentation tables");
    db->Init();
    std::vector<std::pair<std::string, std::vector<SCell>>> sections;
    // Collects one table's cells. A row gives the first of its links that leads to a sprite, and a
    // row with no such link is left out, so a section may hold fewer cells than its table has
    // rows.
    const auto add = [&]<class Asset>(std::string title) {
        std::vector<SCell> cells;
        for (const std::shared_ptr<Asset>& row : db->GetConfigs<Asset>())
            for (const SBundleLink& link : PresentationLinks(*row))
                if (assets.Find<Sprite>(link.Object.FileName())) {
                    cells.push_back({EnumName(row->Id()), link.Object.FileName()});
                    break;
                }
        sections.emplace_back(std::move(title), std::move(cells));
    };
    // The row type appears in no argument and so cannot be deduced: the call has to name the
    // operator to pass it.
    add.operator()<CConfigMaterial>("Materials");
    add.operator()<CConfigCurrency>("Currencies");
    add.operator()<CConfigDispatcher>("Dispatchers");
    add.operator()<CConfigCustomer>("Customers");
    add.operator()<CConfigPlayerIcon>("Company icons");
    add.operator()<CConfigPlayerFrame>("Frames");
    add.operator()<CConfigRarity>("Rarities");
    add.operator()<CConfigTransportType>("Transport types");
    add.operator()<CConfigNameTagBuildingState>("Name tags");
    add.operator()<CConfigWeekendMiniEventBonus>("Weekend bonuses");
    add.operator()<CConfigRegion>("Regions");
    add.operator()<CConfigMessageType>("Messages");
    add.operator()<CConfigCommunityBannerType>("Community banners");
    std::vector<SCell> shared;
    // These sprites go by a name made from the identifier, not through a table. They are not
    // looked up here, so a missing one still gets a card and fails the test where its image is
    // set.
    for (const ServerData::ELoginService id : EnumValues<ServerData::ELoginService>())
        shared.push_back({EnumName(id), fmt::format("Service{}", id)});
    for (const EDynamicOfferTrayIcon id : EnumValues<EDynamicOfferTrayIcon>())
        if (id != EDynamicOfferTrayIcon::None)
            shared.push_back({EnumName(id), fmt::format("Tray{}", id)});
    sections.emplace_back("Sign-in and offer icons", std::move(shared));
    return sections;
}

/// Every icon of the presentation tables as the build has made it, table by table, each above the name of its id.
class IconSheetTest : public ContactSheetTest {
protected:
    static constexpr int columns = 16;
    static constexpr Vec2 cell{128, 132}, picture{96, 96};
    static constexpr float header = 44;

    // SheetSize() must be static, as it runs before the base class is constructed. It hides the
    // base's function of that name, which takes a look and a number of rows.
    IconSheetTest() : ContactSheetTest(SheetSize(), {"resources"}) {}

    /// Room for every identifier of the tables that have pictures; sets of rarities and transport types leave a
    /// little paper over.
    static Int2 SheetSize() {
        // One entry for each section of Sections(), since rows are rounded up and a header is
        // added section by section. A table added there needs its entry here, or the last cards
        // fall below the canvas.
        const size_t counts[] = {Count<ServerData::EMaterialId>(),
                                 Count<ServerData::ECurrency>(),
                                 Count<ServerData::EDispatcher>(),
                                 Count<ServerData::ECustomer>(),
                                 Count<ServerData::ECompanyIcon>(),
                                 Count<ServerData::ECompanyIconFrame>(),
                                 Count<ServerData::ERarity>(),
                                 Count<ServerData::ETransportType>(),
                                 Count<ENameTagBuildingState>(),
                                 Count<ServerData::EWeekendEventBonus>(),
                                 Count<ServerData::ERegion>(),
                                 Count<ServerData::EMessageType>(),
                                 Count<ServerData::ECommunityMessageType>(),
                                 Count<ServerData::ELoginService>() + Count<EDynamicOfferTrayIcon>()};
        float height = 0;
        // 17 identifiers need (17 + 15) / 16 = 2 rows, so their section takes 44 + 2 * 132 = 308
        // pixels.
        for (const size_t count : counts)
            height += header + cell.y * static_cast<float>((count + columns - 1) / columns);
        return {columns * static_cast<int>(cell.x), static_cast<int>(height)};
    }

    template <class E>
    static size_t Count() {
        return EnumValues<E>().size();
    }

    // The text starts at `points` and shrinks to 10 at the least to fit its box, so `points`
    // should not be below 10.
    Text& Label(Node& parent, std::string text, Vec2 at, Vec2 size, float points) {
        Text& label = Box("Label", at, size, &parent).Owner().Add<Text>();
        label.style = {.font = assets.Find<Font>("lato-bold"),
                       .size = points,
                       .horizontal = HorizontalAlignment::Center,
                       .vertical = VerticalAlignment::Middle,
                       .autoSize = true,
                       .minSize = 10,
                       .maxSize = points};
        label.SetColor(Color::Parse("#1F3A56").value());
        label.SetText(std::move(text));
        return label;
    }
};

/// With BRINMOOR_SHOTS set the sheet is saved there, for a person to judge the icons as a player sees them.
TEST_F(IconSheetTest, EveryIconStandsOnOneSheetAndDrawsSomething) {
    // How far down the sheet the next header or block of cards begins, in pixels.
    float y = 0;
    std::vector<Node*> pictures;
    for (const auto& [title, cells] : Sections(assets)) {
        SCOPED_TRACE(title);
        // An empty section would otherwise pass unnoticed, as the loops below would have nothing
        // to check.
        EXPECT_THAT(cells, testing::Not(testing::IsEmpty()));
        Label(Box(title, {0, y}, {cell.x * columns, header}).Owner(), title, {0, 0}, {cell.x * 4, header}, 28);
        y += header;
        for (size_t i = 0; i < cells.size(); ++i) {
            // Card 17 of a section, counted from 0, lands in column 1 of row 1, at {128, y + 132}.
            const Vec2 at{static_cast<float>(i % columns) * cell.x, y + static_cast<float>(i / columns) * cell.y};
            // The card gets no background of its own: the paper has to show through a picture's
            // clear parts, because the check at the end compares with the paper's colour.
            Node& card = Box(cells[i].label, at, cell).Owner();
            Image& image = Box("Picture", {(cell.x - picture.x) / 2, 4}, picture, &card).Owner().Add<Image>();
            image.preserveAspect = true;
            image.SetSprite(assets.Find<Sprite>(cells[i].sprite));
            EXPECT_TRUE(image.GetSprite()) << cells[i].sprite;
            pictures.push_back(&image.Owner());
            // The name's box starts at 104, 8 pixels below the picture's height, and is 132 - 96 -
            // 10 = 26 high, which leaves 2 pixels at the card's lower edge.
            Label(card, cells[i].label, {2, picture.y + 8}, {cell.x - 4, cell.y - picture.y - 10}, 16);
        }
        // Rounded up, so that a last row with a single card still pushes the next section below
        // it.
        y += cell.y * static_cast<float>((cells.size() + columns - 1) / columns);
    }
    RunFrames(2);
    const Pixels sheet = Shot();

    // A tenth of each picture at least differs from the paper behind it.
    const Color paper = Color::Parse("#F6F1E7").value();
    for (Node* node : pictures) {
        // The picture nodes share the name "Picture"; the parent carries the icon's label.
        SCOPED_TRACE(node->Parent()->name);
        const std::array<Vec3, 4> corners = RectTransform::Of(*node).WorldCorners();
        int painted = 0;
        // Nine by nine points at the tenths of the picture, 81 in all, with none on its edge.
        // Corners 0 and 2 lie opposite each other, so mixing them by `share` reaches across the
        // whole picture.
        for (int across = 1; across < 10; ++across)
            for (int down = 1; down < 10; ++down) {
                const Vec2 share(static_cast<float>(across) / 10, static_cast<float>(down) / 10);
                const Color seen = sheet.At(Int2(glm::mix(Vec2(corners[0]), Vec2(corners[2]), share)));
                // A clear pixel shows the paper and adds nothing, and neither does a part of an
                // icon whose colour lies within 0.1 of the paper's.
                painted += glm::length(seen.ToVector() - paper.ToVector()) > 0.1f;
            }
        EXPECT_GE(painted, 8);
    }
}

}  // namespace
}  // namespace Tools

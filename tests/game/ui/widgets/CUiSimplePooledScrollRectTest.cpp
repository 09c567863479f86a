#include "game/ui/widgets/CUiSimplePooledScrollRect.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/ui/UiTest.h"

namespace Brinmoor {
namespace {

/// A row that counts what the pool did to it.
class CTestRow : public Platform::Component, public IUiSimplePoolObject {
public:
    void Init() override { ++inits; }
    void OnCollect() override {
        ++collects;
        Owner().SetActive(true);
    }
    void OnRecycle() override {
        ++recycles;
        Owner().SetActive(false);
    }
    void SetLocalPosition(Platform::Vec3 position) override { Owner().SetLocalPosition(position); }

    int inits = 0;
    int collects = 0;
    int recycles = 0;
    float alpha = 1;
    COMPONENT(CTestRow, Platform::Component)
};
DEFINE_COMPONENT(CTestRow)

/// Something a row's parts are given by the container, as a countdown is given its clock.
struct STestClock {};

/// A part deep inside a row that needs the container's clock.
class CTestRowPart : public Platform::Component {
public:
    void Construct(STestClock& given) { clock = &given; }
    STestClock* clock = nullptr;
    COMPONENT(CTestRowPart, Platform::Component)
};
DEFINE_COMPONENT(CTestRowPart)

struct CTestRowData : CUiSimplePooledScrollRectData {
    int index = 0;
};

/// A record whose card drops in and fades in as the list opens; the card keeps the fade it is shown.
struct CTestOpeningData : CUiOpeningPooledScrollRectData {
    void ShowFade(float alpha) override { static_cast<CTestRow*>(ActualObject)->alpha = alpha; }
};

using CTestListBase = CUiSimplePooledScrollRect<CTestRow, CTestRowData>;
class CTestList : public CTestListBase {
    COMPONENT(CTestList, CTestListBase)
};
DEFINE_COMPONENT(CTestList)

constexpr float rowHeight = 100;

/// A view of 400 x 600 canvas units over a column of rows, each placed by its centre.
class CUiSimplePooledScrollRectTest : public Testing::UiTest {
protected:
    CUiSimplePooledScrollRectTest() {
        canvasNode.Add<Platform::GraphicRaycaster>();
        Platform::RectTransform& viewRect = Platform::RectTransform::Of(
            Solid("List", Platform::Color::white, Platform::Anchor::Center, {0, 0}, {400, 600}).Owner());
        view = &viewRect.Owner().Add<Platform::ScrollView>();
        view->horizontal = false;
        content = &Box("Content", Platform::Anchor::StretchTop, {0, 0}, {0, 0}, &viewRect.Owner());
        content->SetPivot({0.5f, 1});
        view->content = content;
        Platform::Node& row = Box("Row", Platform::Anchor::Center, {0, 0}, {380, 90}, &viewRect.Owner()).Owner();
        row.SetActive(false);
        rowTemplate = &row.Add<CTestRow>();
        list = &viewRect.Owner().Add<CTestList>();
        list->Template = rowTemplate;
    }

    void Fill(int count) {
        records.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            records[static_cast<size_t>(i)].index = i;
            records[static_cast<size_t>(i)].SetPosition(0, -rowHeight * (static_cast<float>(i) + 0.5f), 0);
        }
        content->SetSizeDelta({0, rowHeight * static_cast<float>(count)});
        list->Init(records, container, 2);
    }

    /// The records that have a view, by index.
    std::vector<int> Bound() const {
        std::vector<int> bound;
        for (const CTestRowData& record : records)
            if (record.ActualObject)
                bound.push_back(record.index);
        return bound;
    }

    int LiveRows() const {
        int live = 0;
        for (const CTestRow* row : Rows())
            live += row->Owner().IsActive() ? 1 : 0;
        return live;
    }
    std::vector<CTestRow*> Rows() const {
        std::vector<CTestRow*> rows;
        for (const auto& child : content->Owner().Children())
            if (CTestRow* row = child->Get<CTestRow>())
                rows.push_back(row);
        return rows;
    }

    Platform::Container container;
    Platform::ScrollView* view = nullptr;
    Platform::RectTransform* content = nullptr;
    CTestRow* rowTemplate = nullptr;
    CTestList* list = nullptr;
    std::vector<CTestRowData> records;
};

TEST_F(CUiSimplePooledScrollRectTest, AThousandEntriesKeepOnlyTheVisibleRowsAlive) {
    Fill(1000);
    list->SetActive(true);
    RunFrames();

    // 600 units of view over rows of 100: the centres of rows 0 to 5 are strictly inside.
    EXPECT_EQ(Bound(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(LiveRows(), 6);
    const size_t made = Rows().size();
    EXPECT_LE(made, 6u);

    // A drag upwards by 250 units brings rows 3 to 8 into view, on the same few views.
    Press({960, 540});
    DragBy({0, 250}, 5);
    Release();
    view->StopMovement();
    RunFrames();
    const std::vector<int> bound = Bound();
    ASSERT_FALSE(bound.empty());
    EXPECT_GE(bound.front(), 2);
    EXPECT_LE(bound.back(), 9);
    EXPECT_EQ(LiveRows(), static_cast<int>(bound.size()));
    EXPECT_LE(LiveRows(), 7);

    // A jump to the far end: only the last rows live. The walk binds the new rows before it frees the old ones, so
    // at most twice the visible rows are ever made.
    view->SetVerticalNormalizedPosition(0);
    RunFrames();
    EXPECT_EQ(Bound(), (std::vector<int>{994, 995, 996, 997, 998, 999}));
    EXPECT_EQ(LiveRows(), 6);
    EXPECT_LE(Rows().size(), 12u);
    for (const CTestRow* row : Rows()) {
        EXPECT_EQ(row->inits, 1);
        EXPECT_EQ(row->collects - row->recycles, row->Owner().IsActive() ? 1 : 0);
    }
    // Each bound view sits where its record says.
    for (const CTestRowData& record : records)
        if (record.ActualObject)
            EXPECT_EQ(static_cast<CTestRow*>(record.ActualObject)->Owner().LocalPosition(), record.Position);

    list->SetActive(false);
    EXPECT_THAT(Bound(), testing::IsEmpty());
    EXPECT_EQ(LiveRows(), 0);
}

TEST_F(CUiSimplePooledScrollRectTest, ARecordOnTheEdgeIsNotVisible) {
    Fill(0);
    records.resize(2);
    records[0].SetPosition(0, -600, 0);  // on the bottom edge of the view
    records[1].SetPosition(0, -599, 0);
    list->SetActive(true);
    EXPECT_EQ(records[0].ActualObject, nullptr);
    EXPECT_NE(records[1].ActualObject, nullptr);
}

TEST_F(CUiSimplePooledScrollRectTest, APoolQueuesAViewOnceAndCollectsANewOneOnce) {
    CUiSimplePool<CTestRow> pool;
    pool.Init(*rowTemplate, content->Owner(), container, 0);
    CTestRow& made = pool.Get();
    EXPECT_EQ(made.inits, 1);
    EXPECT_EQ(made.collects, 1);
    pool.Return(made);
    pool.Return(made);
    EXPECT_EQ(made.recycles, 2);
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(&pool.Get(), &made);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(CUiSimplePooledScrollRectTest, ANewViewHasEveryPartOfItInjectedAndNotOnlyItself) {
    STestClock clock;
    container.Bind<STestClock>(clock);
    Platform::Node& deep =
        Box("Time", Platform::Anchor::Center, {0, 0}, {80, 40},
            &Box("Running", Platform::Anchor::Center, {0, 0}, {200, 90}, &rowTemplate->Owner()).Owner())
            .Owner();
    deep.Add<CTestRowPart>();
    CUiSimplePool<CTestRow> pool;
    pool.Init(*rowTemplate, content->Owner(), container, 1);
    const CTestRowPart* part = pool.Get().Owner().GetInChildren<CTestRowPart>(Platform::Search::IncludeInactive);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->clock, &clock);
}

TEST_F(CUiSimplePooledScrollRectTest, DestroyHandsTheViewBackButTheRecordStillNamesIt) {
    Fill(3);
    list->SetActive(true);
    CTestRow* row = static_cast<CTestRow*>(records[0].ActualObject);
    ASSERT_NE(row, nullptr);
    records[0].Destroy();
    EXPECT_EQ(records[0].ActualObject, row);
    EXPECT_FALSE(row->Owner().IsActive());
}

// The opening: each card starts `drop` above its place with no alpha, and the cards start one after another.
TEST_F(CUiSimplePooledScrollRectTest, OpeningCardsDropIntoTheirPlacesOneAfterAnother) {
    const CUiOpeningPooledScrollRectData::SOpening opening{
        .drop = 100, .dropSeconds = 0.2f, .fadeSeconds = 0.2f, .stagger = 0.3f};
    std::vector<CTestOpeningData> cards(2);
    std::vector<CTestRow*> rows;
    for (size_t i = 0; i < cards.size(); ++i) {
        rows.push_back(&Platform::Instantiate(rowTemplate->Owner(), &content->Owner()).Require<CTestRow>());
        cards[i].SetPosition(0, -100 * static_cast<float>(i), 0);
        cards[i].SetAsUsed(rows[i], nullptr);
        cards[i].PrimeOpenAnimation();
    }
    EXPECT_EQ(rows[0]->alpha, 0);
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i].RunOpenAnimation(*list, static_cast<int>(i), opening);
    EXPECT_FLOAT_EQ(rows[0]->Owner().LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(rows[1]->Owner().LocalPosition().y, 0);

    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(rows[0]->Owner().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(rows[0]->alpha, 1);
    EXPECT_FLOAT_EQ(rows[1]->Owner().LocalPosition().y, 0) << "the second waits above its place";
    EXPECT_EQ(rows[1]->alpha, 0);

    RunSeconds(0.15f);
    EXPECT_LT(rows[1]->Owner().LocalPosition().y, 0);
    EXPECT_GT(rows[1]->Owner().LocalPosition().y, -100);
    EXPECT_GT(rows[1]->alpha, 0);
    EXPECT_LT(rows[1]->alpha, 1);

    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(rows[1]->Owner().LocalPosition().y, -100);
    EXPECT_FLOAT_EQ(rows[1]->alpha, 1);
}

// An opening that starts again, or ends early, lands the card in its own place, never in one it passed through; a
// card bound in the middle of the opening shows the fade reached so far.
TEST_F(CUiSimplePooledScrollRectTest, AnInterruptedOpeningLandsInTheRestingPlace) {
    const CUiOpeningPooledScrollRectData::SOpening opening{
        .drop = 100, .dropSeconds = 0.2f, .fadeSeconds = 0.2f, .stagger = 0};
    CTestOpeningData card;
    card.SetPosition(0, -50, 0);
    card.PrimeOpenAnimation();
    card.RunOpenAnimation(*list, 0, opening);
    RunSeconds(0.1f);
    CTestRow& row = Platform::Instantiate(rowTemplate->Owner(), &content->Owner()).Require<CTestRow>();
    card.SetAsUsed(&row, nullptr);
    EXPECT_GT(row.alpha, 0);
    EXPECT_LT(row.alpha, 1);
    EXPECT_GT(row.Owner().LocalPosition().y, -50);

    card.RunOpenAnimation(*list, 0, opening);
    EXPECT_FLOAT_EQ(row.Owner().LocalPosition().y, 50) << "the new drop starts from the resting place";
    RunSeconds(0.05f);
    card.CancelOpenAnimation();
    EXPECT_FLOAT_EQ(row.Owner().LocalPosition().y, -50);
    EXPECT_FLOAT_EQ(row.alpha, 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(card.Position.y, -50);
}

}  // namespace
}  // namespace Brinmoor

/*
 * Draws real frames and reads pixels back to check the overlay, clipping, textures, meshes, shader
 * variants and temporary render targets. A Painter registers a callback with the renderer, Fill
 * turns a pixel area into a draw call, and Shot returns the frame that results. Many tests follow
 * the memory life of an asset: its bytes are let go after an upload, read again from a bundle when
 * wanted, and its GPU copy is dropped when idle. Bundle read counts, log captures and the
 * fixture's clock and GL context make those steps observable. The blit tests skip the overlay and
 * draw straight into a small target.
 */
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShownNoMore.h"
#include "platform/scene/AssetKind.h"
#include "tests/support/LogCapture.h"
#include "tests/support/render/RenderTest.h"
#include "tests/support/scene/CountingBundle.h"
#include "tests/support/scene/InlineAssets.h"

namespace Platform {
namespace {

using Testing::IsColor;

/// Draws into the overlay whatever a test says.
class Painter final : public Tracked, public IDrawable {
public:
    // Registers its own address with the renderer, so a Painter must stay where it was built; its
    // lifetime decides in which frames it draws.
    Painter(int order, std::function<void()> paint) : order(order), paint(std::move(paint)) {
        Rendering::Current().Add(this);
    }

    // Returning no order for a view with a camera keeps the painter out of it; it takes part only
    // in the view without one, where a lower order is drawn first.
    std::optional<DrawOrder> OrderIn(const View& view) const override {
        return view.camera ? std::nullopt : std::optional(DrawOrder{order});
    }
    void Draw(const View&) override { paint(); }

private:
    int order;
    std::function<void()> paint;
};

// The quad's corners run from -1 to 1, so the transform scales by half the area's size and moves
// to its centre: {{0, 0}, {16, 8}} gives a scale of (8, 4) around (8, 4). The adjustment runs last
// and can therefore replace any field of the call, including the material's texture or the
// stencil.
void Fill(
    Rect area, Color color, const std::function<void(DrawCall&)>& adjust = [](DrawCall&) {},
    const Geometry& geometry = Graphics::FullscreenQuad()) {
    // The call only points at these values, so they have to live until Draw returns.
    ShaderValues values;
    values.SetColor("_Color", color);
    DrawCall call{.geometry = geometry,
                  .material = *Material::Plain(),
                  .transform = Compose(Vec3(area.Center(), 0), noRotation, Vec3(area.size / 2.f, 1)),
                  .values = &values};
    adjust(call);
    Graphics::Draw(call);
}

Material BlitMaterial(std::string_view head, std::string_view fragment) {
    return Material(std::make_shared<Shader>(fmt::format(R"({}
        #ifdef VERTEX
        void main() {{ gl_Position = vec4(aPosition, 1.0); }}
        #else
        void main() {{ {} }}
        #endif)",
                                                         head, fragment)));
}

using Testing::CountingBundle;

class DrawingTest : public Testing::RenderTest {
protected:
    // Draws over what the target already holds and returns one corner pixel. Since nothing clears
    // the target between calls, tests can check blending, or that a failed draw left the old
    // colour.
    Color Blitted(const Material& material, int pass = 0) {
        Graphics::Blit(source, &target, material, pass);
        return target.Read().At({0, 0});
    }

    const Rect screen{{0, 0}, {64, 64}};
    Texture source{Pixels(Int2(1))};
    RenderTexture target{{.size = Int2(2)}};
};

TEST_F(DrawingTest, TheOverlayIsInPixelsFromTheBottomLeftAndBlendsInOrder) {
    // Declared first but given the higher order, so the result shows that order decides and not
    // the sequence of registration.
    const Painter above(1, [] { Fill({{0, 0}, {16, 8}}, blue.WithAlpha(0.5f)); });
    std::optional<Painter> below(std::in_place, 0, [] { Fill({{0, 0}, {8, 16}}, red); });

    const Pixels shot = Shot();
    EXPECT_THAT(shot.At({7, 15}), IsColor(red));
    // Both areas cover this pixel: half of blue over red gives (0.5, 0, 0.5). The pixel at (8, 8)
    // is just past the red area's right edge and the blue area's top edge.
    EXPECT_THAT(shot.At({7, 7}), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(shot.At({8, 8}), IsColor(Color::black));

    below.reset();
    const DrawStats stats = rendering.DrawFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 2);
}

TEST_F(DrawingTest, ScissorsAndNestedStencilsClip) {
    // Masks write to the stencil buffer alone; with colour writing on, their blue would show up in
    // the shot.
    const auto mask = [](Rect area, Stencil stencil) {
        Fill(area, blue, [&](DrawCall& call) { call.stencil = stencil, call.writeColor = false; });
    };
    const Painter painter(0, [&] {
        // The first push raises the level from 0 to 1 in the left half, the second from 1 to 2
        // where the lower half overlaps it. Red at level 2 therefore fills only the lower left
        // quarter, and the pop takes that quarter back to 1.
        mask({{0, 0}, {32, 64}}, {Stencil::Mode::Push, 0});
        mask({{0, 0}, {64, 32}}, {Stencil::Mode::Push, 1});
        Fill(screen, red, [](DrawCall& call) { call.stencil = {Stencil::Mode::Test, 2}; });
        mask({{0, 0}, {64, 32}}, {Stencil::Mode::Pop, 2});
        Fill(screen, green, [](DrawCall& call) {
            call.stencil = {Stencil::Mode::Test, 1};
            // The scissor reaches beyond the left and right edges of the 64 pixel screen and keeps
            // rows 24 to 39. Red stays visible at row 23, and row 40 stays black although its
            // stencil level is 1.
            call.scissor = Rect{{-10, 24}, {100, 16}};
        });
    });

    Shot();  // what one frame leaves in the stencil buffer must not reach the next
    const Pixels shot = Shot();
    EXPECT_THAT(shot.At({10, 23}), IsColor(red));
    EXPECT_THAT(shot.At({10, 24}), IsColor(green));
    EXPECT_THAT(shot.At({10, 39}), IsColor(green));
    EXPECT_THAT(shot.At({10, 40}), IsColor(Color::black));
    // Inside the scissor's rows but right of x = 32, where no push took effect, so the level is
    // still 0.
    EXPECT_THAT(shot.At({40, 30}), IsColor(Color::black));
}

TEST_F(DrawingTest, ATextureShowsItsEditsAndOutlivesTheContext) {
    // An untouched alpha picture is fully transparent, so the first shot stays black. Its two rows
    // each cover 32 rows of the screen, which puts y = 60 in row 1 and y = 5 in row 0.
    Texture coverage(Pixels({1, 2}, PixelFormat::Alpha), {.filter = TextureFilter::Nearest});
    const Painter painter(0, [&] { Fill(screen, green, [&](DrawCall& call) { call.texture = &coverage; }); });
    EXPECT_THAT(Shot().At({5, 60}), IsColor(Color::black));

    coverage.Edit().Set({0, 1}, Color::white);
    EXPECT_THAT(Shot().At({5, 60}), IsColor(green));

    gl.reset();
    // Without a context a frame draws nothing and must not fail. The texture's memory copy then
    // fills the new context, edit included.
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 0);
    gl.emplace();
    EXPECT_THAT(Shot().At({5, 60}), IsColor(green));
    EXPECT_THAT(Shot().At({5, 5}), IsColor(Color::black));
}

/// A paste sends its rows alone; what else changed in memory goes only with a whole upload, as after a lost context.
TEST_F(DrawingTest, APasteSendsOnlyTheRowsThatItChanged) {
    Texture coverage(Pixels({2, 2}, PixelFormat::Alpha), {.filter = TextureFilter::Nearest});
    const Painter painter(0, [&] { Fill(screen, green, [&](DrawCall& call) { call.texture = &coverage; }); });
    const Pixels white = [] {
        Pixels pixel(Int2(1), PixelFormat::Alpha);
        pixel.Set({0, 0}, Color::white);
        return pixel;
    }();
    // Each of the 2 by 2 texels covers 32 by 32 screen pixels, so these points fall in texels (1,
    // 0), (1, 1) and (0, 1).
    const Int2 bottomRight{50, 5}, topRight{50, 60}, topLeft{5, 60};
    // Uploads the whole texture first; without this shot the pastes below would go up as part of a
    // first, whole upload and prove nothing about rows.
    Shot();

    coverage.Paste(white, {0, 1});
    const_cast<Pixels&>(coverage.GetPixels()).Set({1, 1}, Color::white);  // behind the paste's back, in its row
    coverage.Paste(white, {1, 0});
    Pixels shot = Shot();
    EXPECT_THAT(shot.At(topLeft), IsColor(green));
    EXPECT_THAT(shot.At(bottomRight), IsColor(green));
    EXPECT_THAT(shot.At(topRight), IsColor(green)) << "the rows of both pastes went up together";

    // Memory now says clear while the GPU still holds white for this texel. The difference tells
    // whether row 1 is sent again.
    const_cast<Pixels&>(coverage.GetPixels()).Set({1, 1}, Color::clear);
    coverage.Paste(white, {0, 0});
    EXPECT_THAT(Shot().At(topRight), IsColor(green)) << "row 1 was not pasted into, so it was not sent";

    gl.reset();
    gl.emplace();
    shot = Shot();
    // The new context got everything from memory, so the hidden change to texel (1, 1) finally
    // shows.
    EXPECT_THAT(shot.At(topRight), IsColor(Color::black));
    EXPECT_THAT(shot.At(bottomRight), IsColor(green));
    // Column 2 is past the last one of a texture 2 wide.
    EXPECT_THROW(coverage.Paste(white, {2, 0}), std::out_of_range);
}

/// A texture drawn much smaller than it is reads its smaller levels, which a paste must make again.
TEST_F(DrawingTest, APasteReachesTheSmallerLevels) {
    Texture page(Pixels(Int2(64), PixelFormat::Alpha), {.filter = TextureFilter::Mipmaps});
    // 64 texels squeezed into 4 pixels is a reduction by 16, so sampling uses a small level and
    // not the pasted one.
    const Painter painter(0, [&] { Fill({{0, 0}, {4, 4}}, green, [&](DrawCall& call) { call.texture = &page; }); });
    EXPECT_THAT(Shot().At({2, 2}), IsColor(Color::black));

    Pixels white(Int2(64), PixelFormat::Alpha);
    std::ranges::fill(white.bytes, uint8_t{255});
    page.Paste(white, {0, 0});
    EXPECT_THAT(Shot().At({2, 2}), IsColor(green));
}

/// Content's pixels are kept by the GPU alone once drawn, and its sampling still changes; a texture made at run time
/// keeps its pixels for its edits, unless it is told that nothing edits it.
TEST_F(DrawingTest, ATextureOfContentLetsItsPixelsGoOnceDrawn) {
    Pixels pixels({1, 2}, PixelFormat::Alpha);
    pixels.Set({0, 1}, Color::white);
    Testing::InlineAssets assets;
    const std::shared_ptr<Texture> content =
        Texture::Load("", Texture::Store(pixels, {.filter = TextureFilter::Nearest}), assets);
    const Painter painter(0, [&] { Fill(screen, green, [&](DrawCall& call) { call.texture = content.get(); }); });
    // One byte for each of the two alpha pixels.
    EXPECT_EQ(content->GetPixels().bytes.size(), 2u) << "nothing was drawn yet";

    EXPECT_THAT(Shot().At({5, 60}), IsColor(green));
    EXPECT_THROW(content->GetPixels(), std::logic_error) << "no reader finds a size without its bytes";
    EXPECT_EQ(content->Size(), Int2(1, 2));
    EXPECT_THROW(content->Edit(), std::logic_error);
    EXPECT_THROW(content->Paste(Pixels({1, 1}, PixelFormat::Alpha), {0, 0}), std::logic_error);

    // The mipmap filter needs smaller levels, yet the bytes in memory are gone, so the change must
    // work from what the GPU holds.
    content->sampling.filter = TextureFilter::Mipmaps;
    const Pixels shot = Shot();
    EXPECT_THAT(shot.At({5, 60}), IsColor(green));
    EXPECT_THAT(shot.At({5, 5}), IsColor(Color::black));

    Texture made(pixels), madeOnce(pixels);
    EXPECT_TRUE(made.KeepsPixels());
    madeOnce.LetPixelsGoOnceUploaded();
    // The painter of the texture that lets its pixels go is on top. Blue in the second frame shows
    // that it still draws from the GPU after its bytes went with the first.
    const Painter over(1, [&] { Fill(screen, green, [&](DrawCall& call) { call.texture = &made; }); });
    const Painter overThat(2, [&] { Fill(screen, blue, [&](DrawCall& call) { call.texture = &madeOnce; }); });
    EXPECT_EQ(madeOnce.GetPixels().bytes.size(), 2u);
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(Shot().At({5, 60}), IsColor(blue)) << frame;
    EXPECT_EQ(made.GetPixels().bytes.size(), 2u);
    EXPECT_THROW(madeOnce.GetPixels(), std::logic_error);
}

/// Content from a bundle draws the pixels that it was loaded with, and reads them there again whenever they are wanted
/// once an upload has let them go: to be read or edited, or drawn after the GL context was lost. An edit makes them its
/// own; one whose bundle was closed meanwhile shows nothing, and says so.
TEST_F(DrawingTest, ATextureOfABundleReadsItsPixelsAgainWhenTheyAreWanted) {
    CountingBundle bundle;
    Pixels pixels({1, 2}, PixelFormat::Alpha);
    pixels.Set({0, 1}, Color::white);
    bundle.stored["page"] = Texture::Store(pixels, {.filter = TextureFilter::Nearest});
    {
        // Loading is handed the stored value directly and gets the bundle and name for later,
        // which is why the count of reads starts at 0.
        const std::shared_ptr<Texture> content = Texture::Load("page", bundle.stored.at("page"), bundle);
        const Painter painter(0, [&] { Fill(screen, green, [&](DrawCall& call) { call.texture = content.get(); }); });
        const Pixels shot = Shot();
        EXPECT_THAT(shot.At({5, 60}), IsColor(green));
        EXPECT_THAT(shot.At({5, 5}), IsColor(Color::black));
        EXPECT_EQ(bundle.reads, 0) << "drawn with what it was loaded with";

        gl.reset();
        gl.emplace();
        EXPECT_THAT(Shot().At({5, 60}), IsColor(green)) << "after a lost context";
        // The first upload had let the pixels go, so the new context costs one read. That second
        // upload lets them go again, and so the next look at them costs another.
        EXPECT_EQ(bundle.reads, 1);
        EXPECT_EQ(content->GetPixels().bytes, pixels.bytes) << "read again after the upload";
        EXPECT_EQ(bundle.reads, 2);

        // The edit works on the pixels that GetPixels has just brought back, so the count stays at
        // 2. From here the bundle's copy is out of date and must not replace the edit, even though
        // it could be read.
        content->Edit().Set({0, 0}, Color::white);
        bundle.stored.clear();
        EXPECT_THAT(Shot().At({5, 5}), IsColor(green)) << "the edit is drawn";
        EXPECT_EQ(bundle.reads, 2);
        EXPECT_THROW(content->GetPixels(), std::logic_error) << "an edited texture's pixels are not read again";
    }
    bundle.stored["page"] = Texture::Store(pixels);
    const std::shared_ptr<Texture> orphan = Texture::Load("page", bundle.stored.at("page"), bundle);
    const Painter over(1, [&] { Fill(screen, blue, [&](DrawCall& call) { call.texture = orphan.get(); }); });
    // Draws once so that the upload lets the pixels go; until then GetPixels would answer from
    // memory and the errors below would not arise.
    Shot();
    // A picture of 2 by 2 under the same name cannot stand in for one of 1 by 2, whose size is
    // already known to its users.
    bundle.stored["page"] = Texture::Store(Pixels({2, 2}, PixelFormat::Alpha));
    EXPECT_THROW(orphan->GetPixels(), DataError) << "another size in the bundle";
    bundle.stored.clear();
    EXPECT_THROW(orphan->GetPixels(), DataError) << "its bundle was closed";

    const Testing::LogCapture log;
    gl.reset();
    gl.emplace();
    // Two frames but a single logged error: a texture that cannot be read is reported once, not
    // with each drawing.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(Shot().At({5, 60}), testing::Not(IsColor(blue))) << "it shows nothing, frame " << frame;
    EXPECT_EQ(log.Errors().size(), 1u);
}

/// A picture of a bundle that nothing has drawn since its load can let its pixels go, and reads them again when it is
/// first drawn; once drawn, edited or made without a bundle it has nothing to let go. Before its bundle closes it reads
/// them back, and still draws after that.
TEST_F(DrawingTest, ATextureThatNothingDrewLetsItsPixelsGoUntilItIsDrawn) {
    const AssetKind& kind = *Registry<AssetKind>::Find(Texture::kind);
    CountingBundle bundle;
    Pixels pixels({1, 2}, PixelFormat::Alpha);
    pixels.Set({0, 1}, Color::white);
    bundle.stored["page"] = Texture::Store(pixels, {.filter = TextureFilter::Nearest});
    const std::shared_ptr<Texture> page = Texture::Load("page", bundle.stored.at("page"), bundle);
    // The hook returns how many bytes it freed: two here for two alpha pixels, and 0 whenever
    // there is nothing it may free.
    EXPECT_EQ(kind.letUnusedBytesGo(*page), 2u);
    EXPECT_EQ(kind.letUnusedBytesGo(*page), 0u) << "nothing is left to let go";
    EXPECT_EQ(page->Size(), Int2(1, 2));
    EXPECT_EQ(bundle.reads, 0);
    {
        const Painter painter(0, [&] { Fill(screen, green, [&](DrawCall& call) { call.texture = page.get(); }); });
        const Pixels shot = Shot();
        EXPECT_THAT(shot.At({5, 60}), IsColor(green));
        EXPECT_THAT(shot.At({5, 5}), IsColor(Color::black));
        EXPECT_EQ(bundle.reads, 1) << "read again to be drawn";
    }
    EXPECT_EQ(kind.letUnusedBytesGo(*page), 0u) << "the GPU has it";

    Testing::InlineAssets alone;
    // Loaded from a store without a bundle entry to return to, so its bytes in memory are the only
    // copy.
    const std::shared_ptr<Texture> unread = Texture::Load("", bundle.stored.at("page"), alone);
    EXPECT_EQ(kind.letUnusedBytesGo(*unread), 0u) << "it could not read them again";
    const std::shared_ptr<Texture> edited = Texture::Load("page", bundle.stored.at("page"), bundle);
    edited->Edit().Set({0, 0}, Color::white);
    EXPECT_EQ(kind.letUnusedBytesGo(*edited), 0u) << "the edit is its own";

    const std::shared_ptr<Texture> closing = Texture::Load("page", bundle.stored.at("page"), bundle);
    EXPECT_EQ(kind.letUnusedBytesGo(*closing), 2u);
    // Must come before the bundle is emptied: the bytes were let go just above, and afterwards
    // there would be nowhere to read them from.
    kind.readBackBeforeClosing(*closing);
    bundle.stored.clear();
    const Testing::LogCapture log;
    const Painter painter(1, [&] { Fill(screen, blue, [&](DrawCall& call) { call.texture = closing.get(); }); });
    const Pixels shot = Shot();
    EXPECT_THAT(shot.At({5, 60}), IsColor(blue));
    EXPECT_THAT(shot.At({5, 5}), IsColor(Color::black));
    EXPECT_TRUE(log.Errors().empty());
}

/// A mesh of a bundle lets its vertices and triangles go once the GPU has them, and whenever nothing has used them since
/// (a member of a static batch is drawn by the batch alone), but still knows how many triangles it has; it reads them
/// there again when they are wanted, to be read or drawn, and keeps its revision, for they are the same. Before its
/// bundle closes it keeps them for good; one whose bundle closed first draws nothing, and says so.
TEST_F(DrawingTest, AMeshOfABundleReadsItsVerticesAgainWhenTheyAreWanted) {
    const AssetKind& kind = *Registry<AssetKind>::Find(Mesh::kind);
    CountingBundle bundle;
    MeshData square;  // the whole of the area it fills
    // Maps corners from 0..1 to -1..1, the range that Fill's transform expects of a geometry, so
    // that the square fills the whole area given.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        square.vertices.push_back({.position = Vec3(corner * 2.f - 1.f, 0)});
    square.indices = {0, 1, 2, 0, 2, 3};
    // What letting go should report: 4 vertices plus 6 indices of 4 bytes each.
    const size_t bytes = square.vertices.size() * sizeof(Vertex) + square.indices.size() * sizeof(uint32_t);
    bundle.stored["square"] = Mesh::Store(square);
    // The returned Painter is built directly in the caller's variable, so the address it registers
    // stays right. It refers to the mesh, which must outlive it, and asks for the geometry at each
    // drawing, which is when a mesh without its bytes has to read them.
    const auto drawn = [&](const Mesh& mesh, Color color) {
        return Painter(0, [&mesh, color] { Fill({{0, 0}, {32, 64}}, color, [](DrawCall&) {}, mesh.GetGeometry()); });
    };

    const std::shared_ptr<Mesh> mesh = Mesh::Load("square", bundle.stored.at("square"), bundle);
    const uint64_t revision = mesh->Revision();
    EXPECT_EQ(kind.letUnusedBytesGo(*mesh), bytes) << "nothing has read or drawn it since its load";
    EXPECT_EQ(kind.letUnusedBytesGo(*mesh), 0u);
    // The triangle count and the bounds are answered without the vertices; the read count of 0
    // below confirms it.
    EXPECT_EQ(mesh->TriangleCount(), 2);
    EXPECT_EQ(mesh->GetBounds().max, Vec3(1, 1, 0));
    EXPECT_EQ(bundle.reads, 0);
    {
        const Painter painter = drawn(*mesh, green);
        const Pixels shot = Shot();
        EXPECT_THAT(shot.At({5, 60}), IsColor(green));
        EXPECT_THAT(shot.At({40, 5}), IsColor(Color::black));
        EXPECT_EQ(bundle.reads, 1) << "read again to be drawn";
        EXPECT_EQ(mesh->Vertices()[2].position, Vec3(1, 1, 0)) << "read again after the upload let them go";
        EXPECT_EQ(mesh->Vertices().size(), 4u);
        // Vertices and triangles return together in one read, so asking for the indices after the
        // vertices adds none.
        const std::span<const uint32_t> triangles = mesh->Indices();
        EXPECT_EQ(std::vector(triangles.begin(), triangles.end()), square.indices) << "the triangles came back too";
        EXPECT_EQ(bundle.reads, 2) << "and kept while they are read";
        EXPECT_EQ(kind.letUnusedBytesGo(*mesh), bytes) << "the GPU has them";

        gl.reset();
        gl.emplace();
        EXPECT_THAT(Shot().At({5, 60}), IsColor(green)) << "after a lost context";
        // The bytes were let go by hand before the context was lost, so the new upload needs
        // exactly one more read.
        EXPECT_EQ(bundle.reads, 3);
    }
    EXPECT_EQ(mesh->Revision(), revision) << "a batch of it is still its own";

    const std::shared_ptr<Mesh> closing = Mesh::Load("square", bundle.stored.at("square"), bundle);
    EXPECT_EQ(kind.letUnusedBytesGo(*closing), bytes);
    kind.readBackBeforeClosing(*closing);
    const std::shared_ptr<Mesh> orphan = Mesh::Load("square", bundle.stored.at("square"), bundle);
    EXPECT_EQ(kind.letUnusedBytesGo(*orphan), bytes);
    // Both variants keep the four vertices and differ in their triangles: one has an index of 4
    // where 3 is the last valid one, the other has 3 indices instead of 6. Either would contradict
    // what the mesh already reported about itself.
    MeshData beyond = square, fewer = square;
    beyond.indices.back() = 4;
    fewer.indices.resize(3);
    for (const MeshData& other : {beyond, fewer}) {
        bundle.stored["square"] = Mesh::Store(other);
        EXPECT_THROW(orphan->Indices(), DataError) << "other triangles in the bundle";
    }
    // A single vertex in place of four, so a count that differs is refused for vertices as well.
    bundle.stored["square"] = Mesh::Store({{Vertex()}, {0, 0, 0}});
    EXPECT_THROW(orphan->Vertices(), DataError) << "other vertices in the bundle";
    bundle.stored.clear();
    EXPECT_THROW(orphan->Vertices(), DataError) << "its bundle was closed";
    {
        const Testing::LogCapture log;
        const Painter painter = drawn(*orphan, blue);
        // The second frame checks that the failed read is remembered: the error is logged once for
        // both.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_THAT(Shot().At({5, 60}), testing::Not(IsColor(blue))) << "it draws nothing, frame " << frame;
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    {
        const Testing::LogCapture log;
        const Painter painter = drawn(*closing, blue);
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_THAT(Shot().At({5, 60}), IsColor(blue)) << "read back before the close, frame " << frame;
        // Unlike a mesh whose bundle is open, this one has to hold on to its vertices after the
        // upload, since they can no longer be fetched.
        EXPECT_EQ(closing->Vertices().size(), 4u) << "and kept after the upload";
        EXPECT_EQ(kind.letUnusedBytesGo(*closing), 0u);
        EXPECT_TRUE(log.Errors().empty());
    }

    Testing::InlineAssets alone;
    const std::shared_ptr<Mesh> unread = Mesh::Load("", Mesh::Store(square), alone);
    EXPECT_EQ(kind.letUnusedBytesGo(*unread), 0u) << "it could not read them again";
    // The bundle is empty by now, but loading uses the value passed in. Setting the data then cuts
    // the tie to the bundle, even though the contents are equal.
    const std::shared_ptr<Mesh> edited = Mesh::Load("square", Mesh::Store(square), bundle);
    edited->Set(square);
    EXPECT_EQ(kind.letUnusedBytesGo(*edited), 0u) << "what was set is its own";
}

/// What the GPU alone holds of a bundle's picture or mesh goes once nothing has drawn it for 10 s, nor in the last drawn
/// frame unless that frame is shown no more, and is read from the bundle and sent again when it is next drawn. What
/// cannot be read again keeps its copy. What the mode left two mode changes ago drew goes at once.
TEST_F(DrawingTest, WhatNothingDrewForAWhileLetsItsGpuCopyGoUntilItIsDrawnAgain) {
    const AssetKind& textures = *Registry<AssetKind>::Find(Texture::kind);
    const AssetKind& meshes = *Registry<AssetKind>::Find(Mesh::kind);
    CountingBundle bundle;
    Pixels pixels({1, 2}, PixelFormat::Alpha);
    pixels.Set({0, 1}, Color::white);
    bundle.stored["page"] = Texture::Store(pixels, {.filter = TextureFilter::Nearest});
    MeshData square;
    // The corners double as texture coordinates, because the picture is drawn on this mesh and its
    // upper row must land in the upper half.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        square.vertices.push_back({.position = Vec3(corner * 2.f - 1.f, 0), .uv = corner});
    square.indices = {0, 1, 2, 0, 2, 3};
    const size_t meshBytes = square.vertices.size() * sizeof(Vertex) + square.indices.size() * sizeof(uint32_t);
    bundle.stored["square"] = Mesh::Store(square);
    const std::shared_ptr<Texture> page = Texture::Load("page", bundle.stored.at("page"), bundle);
    const std::shared_ptr<Mesh> mesh = Mesh::Load("square", bundle.stored.at("square"), bundle);
    Testing::InlineAssets alone;
    const std::shared_ptr<Mesh> unread = Mesh::Load("", Mesh::Store(square), alone);
    // One painter uses all three assets: the picture on the bundle's mesh in the left half, and
    // the mesh that cannot be read again in the right. Replacing or resetting the pointer switches
    // them on and off together.
    const auto draw = [&] {
        return std::make_unique<Painter>(0, [&] {
            Fill({{0, 0}, {32, 64}}, green, [&](DrawCall& call) { call.texture = page.get(); }, mesh->GetGeometry());
            Fill({{32, 0}, {32, 64}}, blue, [](DrawCall&) {}, unread->GetGeometry());
        });
    };
    // Asks both assets to drop their GPU copies and adds up the bytes. The question itself frees,
    // so a second call returns 0.
    const auto idleBytes = [&] { return textures.letIdleCopyGo(*page) + meshes.letIdleCopyGo(*mesh); };

    std::unique_ptr<Painter> painter = draw();
    EXPECT_THAT(Shot().At({5, 60}), IsColor(green));
    clock.Advance(std::chrono::seconds(9));
    Shot();
    // A frame without the painter is needed here: what the last drawn frame used is kept however
    // long ago that was. The last use is at 9 s, so the checks below fall 9 and 11 s after it.
    painter.reset();
    Shot();
    clock.Advance(std::chrono::seconds(9));
    EXPECT_EQ(idleBytes(), 0u) << "drawn 9 s ago";
    clock.Advance(std::chrono::seconds(2));
    EXPECT_EQ(idleBytes(), 2u + meshBytes);
    EXPECT_EQ(idleBytes(), 0u) << "nothing is left on the GPU";
    EXPECT_EQ(meshes.letIdleCopyGo(*unread), 0u) << "it could not read its vertices again";
    // Dropping a GPU copy needs no read; the cost comes with the next drawing, one read for each
    // of the two assets.
    EXPECT_EQ(bundle.reads, 0);

    painter = draw();
    Pixels shot = Shot();
    EXPECT_THAT(shot.At({5, 60}), IsColor(green));
    EXPECT_THAT(shot.At({5, 5}), IsColor(Color::black));
    EXPECT_THAT(shot.At({40, 5}), IsColor(blue));
    EXPECT_EQ(bundle.reads, 2) << "the picture and the mesh read again to be drawn";
    // More than 10 s have passed, yet no newer frame has replaced the one that shows these assets,
    // so they stay until that frame is declared shown no more.
    clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(idleBytes(), 0u) << "what the last drawing showed still shows";
    LastDrawingShownNoMore();
    EXPECT_EQ(idleBytes(), 2u + meshBytes) << "another mode took the screen";
    // This drawing brings the copies back and makes them part of the shown frame, which protects
    // them again in spite of the earlier mode change.
    Shot();
    clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(idleBytes(), 0u) << "drawn again, and shown";
    painter.reset();
    Shot();
    EXPECT_EQ(idleBytes(), 2u + meshBytes);

    painter = draw();
    Shot();
    clock.Advance(std::chrono::seconds(1));
    painter.reset();
    LastDrawingShownNoMore();
    // Only 3 s since the last use and one mode change: neither the idle time nor the second change
    // has been reached.
    clock.Advance(std::chrono::seconds(2));
    EXPECT_EQ(idleBytes(), 0u) << "the mode just left, drawn 3 s ago, is kept for a quick return";
    // The new mode draws a frame without these assets before it is left as well. The time has not
    // moved on, so it is the second mode change alone that lets them go.
    Shot();
    LastDrawingShownNoMore();
    EXPECT_EQ(idleBytes(), 2u + meshBytes) << "two mode changes ago";
}

/// A shader's compiled variant that nothing has drawn with for 10 s, nor in the last drawn frame, is deleted, and
/// compiled again with its values' places when it is next drawn with. One that did not compile stays, logged once.
TEST_F(DrawingTest, AVariantThatNothingDrewWithForAWhileGoesAndIsCompiledAgain) {
    const AssetKind& shaders = *Registry<AssetKind>::Find(Shader::kind);
    const auto shader = std::make_shared<Shader>(R"(
        #pragma keywords R
        uniform vec4 _Paint = #FF0000;
        #ifdef VERTEX
        void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
        #else
        void main() {
            fragColor = _Paint;
        #ifdef R
            fragColor.b = 1.0;
        #endif
        }
        #endif)");
    // Its fragment part uses an undeclared name, so it cannot compile; it is drawn alongside the
    // good shader to show that one failure affects neither the other shader nor the log more than
    // once.
    const auto broken = std::make_shared<Shader>("#ifdef FRAGMENT\nvoid main() { fragColor = nonsense; }\n#endif");
    const Material material(shader), unbuilt(broken);
    ShaderValues values;
    values.SetColor("_Paint", green);
    // The keyword is set in values that all painters from here share, and the drawing refers to
    // them. A call therefore also changes what an older painter would draw, so the old one is
    // replaced before the next frame.
    const auto draw = [&](bool r) {
        values.SetKeyword("R", r);
        return std::make_unique<Painter>(0, [&] {
            for (const Material* painted : {&unbuilt, &material})
                Graphics::Draw({.geometry = Graphics::FullscreenQuad(),
                                .material = *painted,
                                .transform = Compose(Vec3(screen.Center(), 0), noRotation, Vec3(screen.size / 2.f, 1)),
                                .values = &values});
        });
    };
    const auto idle = [&] { return shaders.letIdleCopyGo(*shader) + shaders.letIdleCopyGo(*broken); };
    int errors = 0;
    const Testing::LogCapture log;
    const Log::Listener counter([&](Log::Severity, std::string_view) { ++errors; });

    std::unique_ptr<Painter> painter = draw(true);
    // The green passed in replaces the shader's default red, and the variant with R adds full
    // blue: (0, 1, 1).
    EXPECT_THAT(Shot().At({5, 5}), IsColor({0, 1, 1}));
    clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(idle(), 0u) << "what the last drawing showed still shows";
    // Moves the last use to 11 s, and the empty frame after it takes the variant off the screen;
    // the next two checks come 9 and 11 s after that use.
    Shot();
    painter.reset();
    Shot();
    clock.Advance(std::chrono::seconds(9));
    EXPECT_EQ(idle(), 0u) << "drawn with 9 s ago";
    clock.Advance(std::chrono::seconds(2));
    EXPECT_EQ(idle(), 1u) << "the variant with R; the broken one stays";
    EXPECT_EQ(idle(), 0u) << "nothing is left to go";

    painter = draw(true);
    // Green reaches the shader only if the uniform's location is looked up anew in the recompiled
    // program.
    EXPECT_THAT(Shot().At({5, 5}), IsColor({0, 1, 1})) << "compiled again, its values found";
    painter = draw(false);
    EXPECT_THAT(Shot().At({5, 5}), IsColor(green));
    painter.reset();
    Shot();
    // Both variants, with R and without, were last drawn at the same moment, so they pass the 10 s
    // together and the count is 2.
    clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(idle(), 2u) << "both variants";
    EXPECT_EQ(errors, 1) << "the broken one was not built again";
}

TEST_F(DrawingTest, AValueComesFromTheMaterialThenTheGlobalsThenTheShader) {
    Material material = BlitMaterial("uniform vec4 _Paint = #FF0000;", "fragColor = _Paint;");
    EXPECT_THAT(Blitted(material), IsColor(red));
    // The material has no value of its own, so the global one wins over the red default in the
    // shader.
    Graphics::Globals().SetColor("_Paint", green);
    EXPECT_THAT(Blitted(material), IsColor(green));

    const std::shared_ptr<Material> copy = material.Copy();
    // Setting a value on the copy puts the material before the globals, and must not reach the
    // material it was copied from.
    copy->SetColor("_Paint", blue);
    EXPECT_THAT(Blitted(*copy), IsColor(blue));
    EXPECT_THAT(Blitted(material), IsColor(green));
}

TEST_F(DrawingTest, KeywordsAndPassesChooseTheVariant) {
    // The pass number becomes the blue channel and each keyword one other channel, so a single
    // colour tells which variant and pass ran.
    Material material = BlitMaterial("#pragma pass cull=None\n#pragma pass blend=Additive\n#pragma keywords R G", R"(
        fragColor = vec4(0, 0, PASS, 1);
        #ifdef R
        fragColor.r = 1.0;
        #endif
        #ifdef G
        fragColor.g = 1.0;
        #endif
    )");
    material.SetKeyword("R", true);
    Graphics::Globals().SetKeyword("G", true);
    // R comes from the material and G from the globals; both sets of keywords are joined to choose
    // the variant.
    EXPECT_THAT(Blitted(material), IsColor({1, 1, 0}));
    material.SetKeyword("R", false);
    EXPECT_THAT(Blitted(material), IsColor(green));
    Graphics::Globals().SetKeyword("G", false);
    // With both keywords off, pass 1 yields only blue. It is additive, so the green still in the
    // target from the previous blit is kept and the sum is (0, 1, 1).
    EXPECT_THAT(Blitted(material, 1), IsColor({0, 1, 1}));
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsReportedOnceAndDrawsNothing) {
    const Material material = BlitMaterial("", "fragColor = nonsense;");
    EXPECT_THAT(material.GetShader().Check(), testing::ContainsRegex("0:5.*nonsense"));

    int errors = 0;
    const Testing::LogCapture log;
    const Log::Listener counter([&](Log::Severity, std::string_view) { ++errors; });
    Graphics::SetTarget(&target);
    // Red is a colour that neither the shader nor the source texture would give, so finding it
    // after two blits shows that nothing was drawn.
    Graphics::Clear(red, false);
    Blitted(material);
    EXPECT_THAT(Blitted(material), IsColor(red));
    EXPECT_EQ(errors, 1);
}

TEST_F(DrawingTest, TemporariesAreReusedOnceGivenBackAndFreedWhenIdle) {
    const TargetFormat format{.size = {8, 4}, .samples = 4};
    std::shared_ptr<RenderTexture> first = RenderTexture::GetTemporary(format);
    std::shared_ptr<RenderTexture> second = RenderTexture::GetTemporary(format);
    // A second owner of the first texture, whose pointer also serves to recognise the texture when
    // the pool hands it out again.
    const std::shared_ptr<RenderTexture> heldByMaterial = first;
    EXPECT_NE(first, second);

    RenderTexture::ReleaseTemporary(first);
    // The size matches but the sample count does not, so the texture just given back must not be
    // reused.
    EXPECT_NE(RenderTexture::GetTemporary({.size = {8, 4}}), heldByMaterial);
    first = RenderTexture::GetTemporary(format);
    EXPECT_EQ(first, heldByMaterial);

    // Dropped without being given back. After 200 drawn frames the pool has forgotten it and the
    // one of another format, while the texture still in use remains.
    second = nullptr;
    for (int frame = 0; frame < 200; ++frame)
        rendering.DrawFrame();
    EXPECT_EQ(stage.Get<RenderTexturePool>().Count(), 1);

    std::shared_ptr<RenderTexture> seldom = RenderTexture::GetTemporary(format);
    const std::weak_ptr<RenderTexture> watched = seldom;
    RenderTexture::FreeTemporary(seldom);
    // The local pointer is still in scope, so the texture can be gone only because freeing it
    // cleared that pointer as well.
    EXPECT_TRUE(watched.expired()) << "not kept for a later request";
    EXPECT_EQ(stage.Get<RenderTexturePool>().Count(), 1);

    // A run that seldom draws: what no frame of the stage has asked for in 120 frames goes at the next drawing.
    std::shared_ptr<RenderTexture> spare = RenderTexture::GetTemporary({.size = {2, 2}});
    RenderTexture::ReleaseTemporary(spare);
    // Stage frames and drawings are separate steps here: 120 frames are still within the limit,
    // the 121st passes it, and the removal itself waits for the next drawing.
    RunFrames(120);
    rendering.DrawFrame();
    EXPECT_EQ(stage.Get<RenderTexturePool>().Count(), 2) << "asked for 120 frames ago";
    RunFrames(1);
    EXPECT_EQ(stage.Get<RenderTexturePool>().Count(), 2) << "nothing drawn since";
    rendering.DrawFrame();
    EXPECT_EQ(stage.Get<RenderTexturePool>().Count(), 1) << "the one still held stays";
}

}  // namespace
}  // namespace Platform

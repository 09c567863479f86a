/*
 * Checks that sprites, meshes, materials and shaders survive being stored and loaded again, and
 * that damaged descriptions are refused with a telling message. The fixture fills an in-memory
 * asset store with one texture and one shader, and the tests load further assets that refer to
 * these by name. A last test covers saving a picture to disk.
 */
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/scene/InlineAssets.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

// Matches a callable that throws a DataError whose message contains the given words, so a test
// pins the reason for the refusal and not the full wording.
auto FailsWith(const char* problem) {
    return testing::ThrowsMessage<DataError>(testing::HasSubstr(problem));
}

class RenderAssetsTest : public testing::Test {
protected:
    RenderAssetsTest() {
        Pixels pixels({8, 4});
        // The corner farthest from the origin is the one marked pixel, so a wrong size or row
        // order after loading would move it.
        pixels.Set({7, 3}, Color::white);
        assets.Put(Texture::kind, "atlas",
                   Texture::Load("", Texture::Store(pixels, {.wrap = TextureWrap::Repeat}), assets));
        assets.Put(Shader::kind, "paint", std::make_shared<Shader>(R"(
            #pragma keywords WET
            uniform vec4 _Color = vec4(1, 0.5, 0, 1);  // orange
            uniform vec2 _Tiling;
            uniform sampler2D _MainTex;)"));
    }

    Testing::InlineAssets assets;
};

TEST_F(RenderAssetsTest, WhatIsStoredLoadsAgain) {
    const std::shared_ptr<Sprite> sprite = Sprite::Load(
        "", Sprite::Store("atlas", {.rect = {{4, 0}, {4, 2}}, .border = Vec4(1), .pixelsPerUnit = 2}), assets);
    // The rect starts 4 pixels into an 8 by 4 atlas and is 4 by 2, which gives 4/8 = 0.5 across
    // and 2/4 = 0.5 up. At 2 pixels per unit its size is 2 by 1.
    EXPECT_EQ(sprite->Uv(), Rect({0.5f, 0}, {0.5f, 0.5f}));
    EXPECT_EQ(sprite->Size(), Vec2(2, 1));
    EXPECT_EQ(sprite->GetTexture()->GetPixels().At({7, 3}), Color::white);
    EXPECT_EQ(sprite->GetTexture()->sampling.wrap, TextureWrap::Repeat);

    MeshData data;
    data.AddTriangle({0, 0, 0}, {0, 0, 2}, {3, 0, 0}, Color::black);
    const std::shared_ptr<Mesh> mesh = Mesh::Load("", Mesh::Store(data), assets);
    EXPECT_EQ(mesh->GetBounds().Size(), Vec3(3, 0, 2));
    // The normal follows from the winding: (0, 0, 2) cross (3, 0, 0) is (0, 6, 0), which points up
    // once normalised.
    EXPECT_EQ(mesh->Vertices()[2].normal, Vec3(0, 1, 0));

    const auto material = assets.Add<Material>("wet", R"({"shader": "paint", "keywords": ["WET"], "blend": "Alpha",
        "values": {"_Color": "#000000", "_Tiling": [2, 3], "_MainTex": "atlas"}})");
    EXPECT_EQ(material->GetColor("_Color"), Color::black);
    EXPECT_EQ(Vec2(material->GetVector("_Tiling")), Vec2(2, 3));
    // Compares pointers: the sprite and the material must share the one loaded atlas.
    EXPECT_EQ(material->GetTexture("_MainTex"), sprite->GetTexture().get());
    EXPECT_EQ(material->GetShader().Defaults().GetVector("_Color"), Vec4(1, 0.5f, 0, 1));
    EXPECT_TRUE(material->HasKeyword("WET") && material->IsTransparent());
}

TEST_F(RenderAssetsTest, DamagedOrMistakenAssetsAreRefused) {
    Value texture = Texture::Store(Pixels(Int2(2)));
    texture["pixels"] = "short";
    EXPECT_THAT([&] { Texture::Load("", texture, assets); }, FailsWith("do not fit"));
    // One vertex allows index 0 alone, so the triangle's last index, 1, points past the end.
    EXPECT_THAT([&] { Mesh::Load("", Mesh::Store({{Vertex()}, {0, 0, 1}}), assets); }, FailsWith("do not fit"));

    const std::pair<const char*, const char*> materials[] = {
        {R"({})", "needs a shader"},
        {R"({"shader": "paint", "values": {"_Colour": 1}})", "no uniform '_Colour'"},
        {R"({"shader": "paint", "values": {"_MainTex": "bricks"}})", "no texture 'bricks'"},
        {R"({"shader": "paint", "keywords": ["DRY"]})", "no keyword 'DRY'"},
    };
    for (const auto& [json, problem] : materials)
        EXPECT_THAT([&] { assets.Add<Material>("faulty", json); }, FailsWith(problem));

    // Each source opens with a line break, which puts the faulty line second; the error must carry
    // that line number, 2, as its origin.
    for (const char* source : {"\n#pragma pass blend=Soft", "\n#pragma pass alpha", "\nuniform float _A = much;"})
        EXPECT_THAT([&] { Shader{source}; }, testing::Throws<DataError>(testing::Field(&DataError::origin, 2)));
}

TEST(PixelsTest, APictureThatCannotBeSavedIsAnError) {
    const Testing::TemporaryFolder folder;
    EXPECT_NO_THROW(Pixels(Int2(2)).SavePng(folder.Path() / "shot.png"));
    // The folder "missing" does not exist, and saving must fail instead of creating it or passing
    // silently.
    EXPECT_THROW(Pixels(Int2(2)).SavePng(folder.Path() / "missing" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace Platform

/*
 * Turns stored values into a material and settles the state in which its passes are drawn. `Load`
 * first reads the entry as a whole, since the shader must be known before values and keywords can
 * be checked against it. A name that the shader lacks fails the load instead of being ignored.
 */
#include "platform/render/Material.h"

#include "platform/render/RequireAsset.h"
#include "platform/render/Texture.h"
#include "platform/scene/AssetKind.h"
#include "platform/scene/SceneCodec.h"

namespace Platform {
namespace {

constexpr std::string_view plainShader = R"(
    #pragma pass blend=Alpha depth=Test cull=None
    uniform vec4 _Color = vec4(1);
    uniform sampler2D _MainTex;
    varying vec4 tint;
    varying vec2 uv;
    #ifdef VERTEX
    void main() {
        tint = aColor * _Color;
        uv = aUv;
        gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    }
    #else
    void main() { fragColor = texture(_MainTex, uv) * tint; }
    #endif)";

struct StoredMaterial {
    std::shared_ptr<Shader> shader;
    OrderedMap<std::string, Value> values;
    std::vector<std::string> keywords;
    std::optional<Blend> blend;
    int order = 0;
    FIELDS(shader, values, keywords, blend, order)
};

/// A number, a colour, the name of a texture, or a list of up to four numbers.
void ReadEntry(Material& material, ShaderName name, const Value& value, ContentContext& context) {
    if (!material.GetShader().HasUniform(name))
        value.Fail(fmt::format("the shader has no uniform '{}'", name.Text()));

    // The form of the stored value picks the setter; the type that the uniform has in the shader
    // is not looked at.
    if (value.IsNumber()) {
        material.SetFloat(name, FromValue<float>(value));
    } else if (value.IsList()) {
        // Missing components become 1, so `[2, 3]` is set as (2, 3, 1, 1). A list of more than
        // four keeps its length and is left to the reading of `Vec4`.
        Value padded = value;
        padded.AsList().resize(std::max<size_t>(value.AsList().size(), 4), 1);
        material.SetVector(name, FromValue<Vec4>(padded));
    } else if (value.AsText().starts_with('#')) {
        // The '#' alone tells a colour from a texture, so a texture whose name begins with it
        // cannot be named here.
        material.SetColor(name, FromValue<Color>(value));
    } else {
        std::shared_ptr<Texture> texture;
        // This goes through the same context as the shader did, so both are found in the asset
        // source that the material came from.
        ReadValue(texture, value, context);
        material.SetTexture(name, texture);
    }
}

}  // namespace

DEFINE_ASSET_KIND(Material)

std::shared_ptr<Material> Material::Load(std::string_view, const Value& stored, AssetSource& assets) {
    StoredMaterial read;
    ContentContext context(assets);
    ReadValue(read, stored, context);
    if (!read.shader)
        stored.Fail("a material needs a shader");

    auto material = std::make_shared<Material>(read.shader);
    material->blend = read.blend;
    material->order = read.order;
    for (const auto& [name, value] : read.values)
        ReadEntry(*material, name, value, context);
    for (const ShaderName keyword : read.keywords) {
        if (std::ranges::count(read.shader->Keywords(), keyword) == 0)
            stored.At("keywords").Fail(fmt::format("the shader has no keyword '{}'", keyword.Text()));
        material->SetKeyword(keyword, true);
    }
    return material;
}

std::shared_ptr<Material> Material::Require(std::string_view name) {
    return RequireAsset<Material>(name);
}

const std::shared_ptr<const Material>& Material::Plain() {
    static const auto plain = std::make_shared<const Material>(std::make_shared<Shader>(plainShader));
    return plain;
}

// The parameter hides the member of the same name and has been moved from when the body runs, so
// the check has to go through `this->shader`.
Material::Material(std::shared_ptr<const Shader> shader) : shader(std::move(shader)) {
    if (!this->shader)
        throw std::invalid_argument("A material needs a shader");
}

ShaderPass Material::Pass(int index) const {
    ShaderPass pass = shader->Passes().at(index);
    pass.blend = blend.value_or(pass.blend);
    // A pass of `Opaque` and `Write` under a material with `Alpha` comes out as `Alpha` and
    // `Test`, while `Off` stays `Off`. It does not work the other way: a blended pass made
    // `Opaque` keeps its `Test` and still writes no depth.
    if (pass.blend != Blend::Opaque && pass.depth == DepthMode::Write)
        pass.depth = DepthMode::Test;
    return pass;
}

}  // namespace Platform

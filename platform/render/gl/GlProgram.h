/// One compiled variant of a shader: a pass, with some of its keywords on.
#pragma once

#include "platform/render/GpuUse.h"
#include "platform/render/Graphics.h"

namespace Platform {

class GlProgram {
public:
    /// The first of the four attribute locations that `aModel` takes.
    static constexpr int modelLocation = 8;
    /// The attribute location of `aTint`, after `aModel`'s.
    static constexpr int tintLocation = modelLocation + 4;

    /// Switches to the variant that the call asks for, and gives it its values. Returns false if it does not compile,
    /// which is logged once.
    static bool Use(const DrawCall& call);

    /// Bit n of `keywords` stands for the shader's keyword n.
    GlProgram(int pass, uint32_t keywords) : pass(pass), keywords(keywords) {}

    /// Returns the compiler's first complaint, or nothing.
    std::string Build(const Shader& shader);

    /// Deletes the shader's compiled variants that nothing has drawn with since `before`; each is compiled again when
    /// next drawn with. Returns how many went. A variant that did not compile stays, so that it is logged only once.
    static size_t LetIdleProgramsGo(const Shader& shader, GpuUse before);
    /// Whether a variant has been compiled since the last call. The compiler's working memory is freed by then.
    static bool TakeBuilds() { return std::exchange(built, false); }

private:
    struct Uniform {
        ShaderName name;
        int location;
        uint32_t type;
    };

    /// The places where a value or a keyword may be set, the strongest first.
    using Sources = std::array<const ShaderValues*, 4>;

    static inline bool built = false;

    static GlProgram& Choose(const Shader& shader, int pass, const Sources& sources);
    std::string Defines(const Shader& shader) const;
    void ListUniforms();
    void SetUniforms(const Sources& sources, const Texture* mainTexture) const;

    int pass;
    uint32_t keywords;
    GlObject object{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;
    bool linked = false;
    GpuUse lastUse;
};

}  // namespace Platform

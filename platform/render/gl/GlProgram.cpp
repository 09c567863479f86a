/*
 * Turns a draw call into a bound GL program with its uniforms set. `Use` gathers the sets of
 * shader values, and `Choose` turns their keywords into a bit mask that picks a variant of the
 * shader or adds one. A variant without a GL object is compiled by `Build`, which also lists its
 * active uniforms. `SetUniforms` then looks up each of these in the same sets.
 */
#include "platform/render/gl/GlProgram.h"

#include "platform/base/Log.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

// `#version` has to open the source, so the raw string starts with it at once and this prelude
// comes before the stage's own.
constexpr std::string_view commonPrelude = R"(#version 300 es
    precision highp float;
    precision highp int;
    precision highp sampler2D;
    precision highp sampler2DShadow;
    uniform mat4 uViewProjection;
    uniform vec3 uCameraPosition;
    uniform vec3 uCameraForward;
    uniform vec2 uViewSize;
    uniform float uTime;
)";

/// The locations are the numbers of `Attribute`, `modelLocation` and `tintLocation`.
constexpr std::string_view vertexPrelude = R"(
    #define VERTEX
    #define varying out
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec2 aUv;
    layout(location = 4) in vec4 aExtra0;
    layout(location = 5) in vec4 aExtra1;
    layout(location = 6) in vec4 aExtra2;
    layout(location = 7) in vec4 aExtra3;
    layout(location = 8) in mat4 aModel;
    layout(location = 12) in vec4 aTint;
)";

constexpr std::string_view fragmentPrelude = R"(
    #define FRAGMENT
    #define varying in
    out vec4 fragColor;
)";

// The caller passes the log function that fits `id`. A longer log is cut to 511 characters and a
// terminator.
std::string FirstLineOfLog(GLuint id, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(id, log.size(), nullptr, log.data());
    std::string_view text = log.data();
    text = text.substr(0, text.find('\n'));
    return std::string(text.empty() ? "the compiler gives no reason" : text);
}

std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string problem = compiled ? "" : FirstLineOfLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes with the program
    return problem;
}

const Texture& WhiteTexture() {
    static const Texture white = [] {
        Pixels pixel(Int2(1));
        pixel.Set(Int2(0), Color::white);
        return Texture(std::move(pixel));
    }();
    return white;
}

// `std::get_if` gives null both for a null entry and for one that holds another type, so either
// leads to the fallback.
template <class T>
T ValueOr(const ShaderValues::Entry* entry, T fallback) {
    const T* const value = std::get_if<T>(entry);
    return value ? *value : fallback;
}

void SetVector(GLint location, GLenum type, Vec4 vector) {
    switch (type) {
    case GL_FLOAT: return glUniform1fv(location, 1, &vector.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &vector.x);
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &vector.x);
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &vector.x);
    default: return glUniform1i(location, Truncate(vector.x));
    }
}

}  // namespace

bool GlProgram::Use(const DrawCall& call) {
    const Shader& shader = call.material.GetShader();
    // A call without values of its own repeats the material, so that no source is null.
    const Sources sources{call.values ? call.values : &call.material, &call.material, &Graphics::Globals(),
                          &shader.Defaults()};
    GlProgram& program = Choose(shader, call.pass, sources);
    // A failed build leaves its object behind, so it is not tried again while the context lasts.
    if (!program.object.Exists())
        if (const std::string problem = program.Build(shader); !problem.empty())
            Log::Error("The shader '{}' does not compile: {}", shader.name, problem);
    if (program.linked) {
        program.lastUse = GlDevice::currentUse;
        glUseProgram(program.object.Id());
        program.SetUniforms(sources, call.texture);
    }
    return program.linked;
}

std::string GlProgram::Build(const Shader& shader) {
    // After a lost context this may still be true from the earlier build, and a failure below
    // returns early.
    linked = false;
    built = true;
    const std::string body = fmt::format("{}#line 1\n{}", Defines(shader), shader.code);
    for (const auto& [stage, prelude] :
         {std::pair(GL_VERTEX_SHADER, vertexPrelude), std::pair(GL_FRAGMENT_SHADER, fragmentPrelude)}) {
        const std::string problem =
            AttachStage(object.Id(), stage, fmt::format("{}{}{}", commonPrelude, prelude, body));
        if (!problem.empty())
            return problem;
    }

    glLinkProgram(object.Id());
    GLint status = 0;
    glGetProgramiv(object.Id(), GL_LINK_STATUS, &status);
    if (!status)
        return FirstLineOfLog(object.Id(), glGetProgramInfoLog);
    linked = true;
    ListUniforms();
    return "";
}

// Assigning a fresh object swaps the old one into the temporary, whose destructor deletes it at
// once.
size_t GlProgram::LetIdleProgramsGo(const Shader& shader, GpuUse before) {
    size_t count = 0;
    for (const std::unique_ptr<GlProgram>& program : shader.programs)
        if (program->linked && program->object.Exists() && program->lastUse.Before(before)) {
            // As after a lost context: the next use finds no object, and builds the variant again.
            program->object = GlObject(GlObject::Kind::Program);
            program->uniforms.clear();
            program->linked = false;
            ++count;
        }
    return count;
}

// Bit n of the mask is set when any of the sets has keyword n on. With keywords A, B and C, where
// the material has A and the globals have C, the mask is 1 | 4 = 5. A new variant is only recorded
// here; `Use` finds it without an object and builds it.
GlProgram& GlProgram::Choose(const Shader& shader, int pass, const Sources& sources) {
    uint32_t keywords = 0;
    for (size_t i = 0; i < shader.keywords.size(); ++i)
        if (std::ranges::any_of(sources, [&](const ShaderValues* set) { return set->HasKeyword(shader.keywords[i]); }))
            keywords |= 1u << i;

    for (const std::unique_ptr<GlProgram>& program : shader.programs)
        if (program->pass == pass && program->keywords == keywords)
            return *program;
    // The list holds pointers, so a reference returned earlier stays valid when the list grows.
    return *shader.programs.emplace_back(std::make_unique<GlProgram>(pass, keywords));
}

// Reads the mask back in the order in which `Choose` filled it: 5 defines keywords 0 and 2.
std::string GlProgram::Defines(const Shader& shader) const {
    std::string defines = fmt::format("#define PASS {}\n", pass);
    for (size_t i = 0; i < shader.keywords.size(); ++i)
        if (keywords >> i & 1)
            defines += fmt::format("#define {} 1\n", shader.keywords[i].Text());
    return defines;
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(object.Id(), GL_ACTIVE_UNIFORMS, &count);
    uniforms.clear();
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(object.Id(), i, name.size(), nullptr, &length, &type, name.data());
        uniforms.push_back({name.data(), glGetUniformLocation(object.Id(), name.data()), type});
    }
}

// GL keeps uniform values in the program between draws, so each listed one is written every time,
// with a fallback if no set has it. Otherwise a value from an earlier draw would show.
void GlProgram::SetUniforms(const Sources& sources, const Texture* mainTexture) const {
    static const ShaderName mainTextureName = "_MainTex";
    int unit = 0;
    for (const auto& [name, location, type] : uniforms) {
        const ShaderValues::Entry* entry = nullptr;
        // The first set that has the name decides. If its entry is of the wrong type, the fallback
        // is used and weaker sets are not asked.
        for (size_t i = 0; !entry && i < sources.size(); ++i)
            entry = sources[i]->Find(name);

        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // The copied shared pointer ends with this statement; the set that it came from keeps
            // the texture alive.
            const Texture* const texture = mainTexture && name == mainTextureName
                                               ? mainTexture
                                               : ValueOr<std::shared_ptr<const Texture>>(entry, nullptr).get();
            // `Bind` works on the active unit, so this comes first. Samplers take units 0, 1, 2
            // and so on in list order.
            glActiveTexture(GL_TEXTURE0 + unit);
            GlTextures::Bind(texture ? *texture : WhiteTexture());
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            const Mat4 matrix = ValueOr(entry, Mat4(1));
            glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
        } else {
            SetVector(location, type, ValueOr(entry, Vec4(0)));
        }
    }
}

}  // namespace Platform

/*
 * Turns shader source into GLSL code plus what GLSL ES cannot say itself: passes with their
 * settings, keywords and default values of uniforms. The constructor feeds the source line by line
 * to `ReadLine`, which keeps plain lines as code and hands uniforms and passes to their own
 * readers. Programs are built from the result later, one for a pass and a set of keyword bits.
 */
#include "platform/render/Shader.h"

#include "platform/base/Strings.h"
#include "platform/render/RequireAsset.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/scene/AssetKind.h"

namespace Platform {
namespace {

/// A variant is known by one bit for each.
constexpr size_t maxKeywords = 32;

// The words are views into `text`, so they must not outlive it. Runs of separators leave empty
// pieces, which are dropped.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words = Split(text, separators);
    std::erase(words, "");
    return words;
}

template <class E>
void ReadSetting(E& setting, std::string_view text) {
    const std::optional<E> parsed = ParseEnum<E>(text);
    if (!parsed || !IsDefined(*parsed))
        throw DataError(fmt::format("'{}' is no {}", text, TypeName<E>()));
    setting = *parsed;
}

/// "0.5", "vec3(1)", "vec2(1, 2)" or a colour such as "#FF8800".
Vec4 ReadDefault(std::string_view text) {
    if (const std::optional<Color> color = Color::Parse(text))
        return color->ToVector();
    std::vector<std::string_view> numbers = Words(text, " (),");
    if (!numbers.empty() && numbers.front().starts_with("vec"))
        numbers.erase(numbers.begin());
    // Every number is checked here, so the dereferences below cannot meet an empty optional.
    if (numbers.empty() || numbers.size() > 4 ||
        !std::ranges::all_of(numbers, [](std::string_view number) { return ParseNumber<float>(number).has_value(); }))
        throw DataError(fmt::format("'{}' is no number, vector or colour", text));

    // The first number fills all four components and the others overwrite theirs: "vec3(1)" gives
    // (1, 1, 1, 1), and "vec2(1, 2)" gives (1, 2, 1, 1).
    Vec4 vector(*ParseNumber<float>(numbers.front()));
    for (size_t i = 1; i < numbers.size(); ++i)
        vector[static_cast<int>(i)] = *ParseNumber<float>(numbers[i]);
    return vector;
}

// A shader of content lets its compiled variants go while nothing draws with them: on a software renderer they are
// the game's own memory. The driver does not say how much a compiled program holds, so each counts as one byte.
constexpr AssetKind shaderKind = [] {
    AssetKind kind = assetKindOf<Shader>;
    kind.letIdleCopyGo = [](Asset& asset) {
        return GlProgram::LetIdleProgramsGo(static_cast<Shader&>(asset), GlDevice::IdleBefore());
    };
    return kind;
}();

}  // namespace

REGISTER(AssetKind, shaderKind)

std::shared_ptr<Shader> Shader::Load(std::string_view, const Value& stored, AssetSource&) {
    return std::make_shared<Shader>(stored.AsText());
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    return RequireAsset<Shader>(name);
}

Shader::Shader(std::string_view source) {
    uint32_t lineNumber = 0;
    for (const std::string_view line : Split(source, "\n")) {
        ++lineNumber;
        try {
            ReadLine(Trim(line.substr(0, line.find("//"))));
        } catch (const DataError& error) {
            throw DataError(error.what(), lineNumber);
        }
        code += '\n';
    }
    if (passes.empty())
        passes.emplace_back();
}

Shader::~Shader() = default;

bool Shader::HasUniform(ShaderName uniform) const {
    return std::ranges::find(uniforms, uniform) != uniforms.end();
}

std::string Shader::Check() const {
    std::string problem;
    // Tries each pass without keywords and then with one at a time, not with combinations: 2
    // passes and 3 keywords make up to 8 builds. Keyword 3 has the bits 1 << 2 = 4. The first
    // problem ends the search, and an empty result means that there was none.
    for (int pass = 0; pass < std::ssize(passes); ++pass)
        for (size_t keyword = 0; keyword <= keywords.size() && problem.empty(); ++keyword)
            problem = GlProgram(pass, keyword == 0 ? 0 : 1u << (keyword - 1)).Build(*this);
    return problem;
}

void Shader::ReadLine(std::string_view line) {
    const std::vector<std::string_view> words = Words(line, " \t");
    if (words.size() > 1 && words[0] == "uniform") {
        ReadUniform(line);
    } else if (words.size() < 2 || words[0] != "#pragma") {
        code += line;
    } else if (words[1] == "pass") {
        ReadPass(std::span(words).subspan(2));
    } else if (words[1] == "keywords") {
        // A keyword's position in this list decides its bit, and further keyword lines add to the
        // end.
        keywords.insert(keywords.end(), words.begin() + 2, words.end());
        if (keywords.size() > maxKeywords)
            throw DataError(fmt::format("a shader can have {} keywords", maxKeywords));
    } else {
        throw DataError(fmt::format("there is no pragma '{}'", words[1]));
    }
}

void Shader::ReadPass(std::span<const std::string_view> settings) {
    ShaderPass& pass = passes.emplace_back();
    for (const std::string_view setting : settings) {
        // Without a '=' `find` returns `npos`, and adding 1 wraps to 0, so the choice is the whole
        // setting; no prefix below matches then, and it is refused.
        const std::string_view choice = setting.substr(setting.find('=') + 1);
        if (setting.starts_with("blend="))
            ReadSetting(pass.blend, choice);
        else if (setting.starts_with("depth="))
            ReadSetting(pass.depth, choice);
        else if (setting.starts_with("cull="))
            ReadSetting(pass.cull, choice);
        else
            throw DataError(fmt::format("a pass has no setting '{}'", setting));
    }
}

/// GLSL ES has no default values, so they are kept here and left out of the code.
void Shader::ReadUniform(std::string_view line) {
    const size_t end = line.find(';');
    // The first semicolon must also be the last character, which refuses both a missing one and a
    // second declaration after it. The line arrives trimmed and without its comment, so neither
    // gets in the way.
    if (end != line.size() - 1)
        throw DataError("a uniform needs a line of its own");
    const size_t equals = std::min(line.find('='), end);
    const std::string_view declaration = Trim(line.substr(0, equals));
    // The name is the last word before the '=' or the semicolon, whatever qualifiers stand before
    // it.
    const ShaderName uniform = uniforms.emplace_back(Words(declaration, " \t").back());
    if (equals != end)
        defaults.SetVector(uniform, ReadDefault(Trim(line.substr(equals + 1, end - equals - 1))));
    // From "uniform float a = 0.5;" the code gets "uniform float a;", and 0.5 goes to `defaults`.
    code += fmt::format("{};", declaration);
}

}  // namespace Platform

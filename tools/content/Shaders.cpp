// Shaders: a .glsl file is one program, and its `#include "name.glsli"` lines take in the shared pieces. Each piece
// is taken once, however often it is named, so that two pieces can include a third.
#include "platform/base/Strings.h"
#include "platform/render/Shader.h"
#include "tools/content/Importer.h"

#include <fmt/format.h>

namespace Tools {
namespace {

constexpr std::string_view includeLine = "#include";

const SourceFile* FindPiece(Import& import, std::string_view fileName) {
    for (const SourceFile* piece : import.Library())
        if (piece->path == fileName || piece->path.ends_with(fmt::format("/{}", fileName)))
            return piece;
    return nullptr;
}

/// Appends `file` to `code`, after the pieces that it includes, which a program's own code may call.
void Expand(Import& import, const SourceFile& file, std::vector<const SourceFile*>& taken, std::string& code) {
    taken.push_back(&file);
    std::string own;
    uint32_t line = 0;
    for (const std::string_view text : Split(file.bytes, "\n")) {
        const std::string_view trimmed = Trim(text);
        if (trimmed.starts_with(includeLine)) {
            const std::string_view quoted = Trim(trimmed.substr(includeLine.size()));
            if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
                throw DataError("an include names its file in double quotes", file.origin + line);
            const std::string_view name = quoted.substr(1, quoted.size() - 2);
            const SourceFile* const piece = FindPiece(import, name);
            if (!piece)
                throw DataError(fmt::format("there is no shader piece {}", name), file.origin + line);
            if (std::ranges::find(taken, piece) == taken.end())
                Expand(import, *piece, taken, code);
            own += '\n';
        } else {
            own.append(text);
            own += '\n';
        }
        ++line;
    }
    code += own;
}

void ImportShader(Import& import) {
    const SourceFile& file = import.Source();
    std::vector<const SourceFile*> taken;
    std::string code;
    Expand(import, file, taken, code);
    Shader check(code);  // throws on a pragma or default that it cannot read
    import.Add(Shader::kind, file.name, Value(std::move(code)), file.origin);
}

const Importer shaders{.name = ".glsl", .run = ImportShader, .library = ".glsli"};
DEFINE_IMPORTER(shaders)

}  // namespace
}  // namespace Tools

/// The values and keywords that a material, a renderer or the whole stage gives to shaders.
#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class Texture;

/// The name of a uniform or a keyword. Making one is a lookup, so keep those that are used every frame in a constant.
class ShaderName {
public:
    ShaderName() : ShaderName("") {}
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& Text() const { return *text; }
    bool operator==(const ShaderName&) const = default;

private:
    const std::string* text;
};

class ShaderValues {
public:
    /// A number or a shorter vector fills the first components.
    using Entry = std::variant<Vec4, Mat4, std::shared_ptr<const Texture>>;

    void SetFloat(ShaderName name, float number) { Set(name, Vec4(number, 0, 0, 0)); }
    void SetVector(ShaderName name, Vec4 vector) { Set(name, vector); }
    void SetColor(ShaderName name, Color color) { Set(name, color.ToVector()); }
    void SetMatrix(ShaderName name, const Mat4& matrix) { Set(name, matrix); }
    /// Null reads as white.
    void SetTexture(ShaderName name, std::shared_ptr<const Texture> texture) { Set(name, std::move(texture)); }

    // Zero, or null, for what has not been set.
    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Vec4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name) const { return Color::FromVector(GetVector(name)); }
    const Texture* GetTexture(ShaderName name) const;
    const Entry* Find(ShaderName name) const;

    /// A shader sees a keyword as defined when it is on in the renderer, in the material or globally.
    void SetKeyword(ShaderName keyword, bool state);
    bool HasKeyword(ShaderName keyword) const;

    bool IsEmpty() const { return entries.empty() && keywords.empty(); }

private:
    void Set(ShaderName name, Entry entry);

    std::vector<std::pair<ShaderName, Entry>> entries;
    std::vector<ShaderName> keywords;
};

}  // namespace Platform

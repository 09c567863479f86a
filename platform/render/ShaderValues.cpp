/*
 * Interns shader names and keeps lists of values and keywords keyed by them. A name is a pointer
 * into one shared set, so the linear searches here compare pointers, not text.
 */
#include "platform/render/ShaderValues.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Platform {

ShaderName::ShaderName(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    const auto known = names.find(name);
    // Adding to the set moves none of its strings and nothing is erased, so the pointer stays good
    // while the set lives, and equal texts give equal pointers.
    text = &*(known != names.end() ? known : names.emplace(name).first);
}

Vec4 ShaderValues::GetVector(ShaderName name) const {
    // A name that is not set and an entry of another type both come out as null here, and so as
    // zero.
    const Vec4* const vector = std::get_if<Vec4>(Find(name));
    return vector ? *vector : Vec4(0);
}

const Texture* ShaderValues::GetTexture(ShaderName name) const {
    const auto* const texture = std::get_if<std::shared_ptr<const Texture>>(Find(name));
    return texture ? texture->get() : nullptr;
}

const ShaderValues::Entry* ShaderValues::Find(ShaderName name) const {
    for (const auto& [key, entry] : entries)
        if (key == name)
            return &entry;
    return nullptr;
}

void ShaderValues::SetKeyword(ShaderName keyword, bool state) {
    if (!state)
        std::erase(keywords, keyword);
    else if (!HasKeyword(keyword))
        keywords.push_back(keyword);
}

bool ShaderValues::HasKeyword(ShaderName keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void ShaderValues::Set(ShaderName name, Entry entry) {
    if (const Entry* const known = Find(name))
        const_cast<Entry&>(*known) = std::move(entry);
    else
        entries.emplace_back(name, std::move(entry));
}

}  // namespace Platform

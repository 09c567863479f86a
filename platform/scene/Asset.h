/// Something that is loaded by name and shared by its users: a sprite, a mesh, a template, a table of settings.
/// A field list holds one as a `std::shared_ptr`, and content names it: `icon: coal`.
#pragma once

#include "platform/base/Fields.h"

#include <memory>
#include <string>
#include <string_view>

/// Like `COMPONENT`, for a `DataAsset`. The .cpp file includes AssetType.h and says `DEFINE_ASSET(Class)`.
#define DATA_ASSET(Class, Base, ...)                                                                                   \
public:                                                                                                                \
    const ::Platform::AssetType& Type() const override;                                                                \
    DERIVED_FIELDS(Class, Base __VA_OPT__(, ) __VA_ARGS__)                                                             \
private:

namespace Platform {

class AssetSource;
class Value;
struct AssetType;

/// Each direct subclass declares `static constexpr std::string_view kind`; names need only be unique within a kind.
/// See AssetKind.h for how it is loaded.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for an asset that was made in code or written in place.
    std::string name;
};

/// An asset that is nothing but a field list. Content writes it as a map with its class under `type`, either in a file
/// of its own or in place of a name.
class DataAsset : public Asset {
public:
    static constexpr std::string_view kind = "data";

    static std::shared_ptr<DataAsset> Load(std::string_view name, const Value& stored, AssetSource& assets);

    virtual const AssetType& Type() const = 0;

    FIELDS()
};

std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& original);

/// A new asset of the same class with the same listed fields.
template <std::derived_from<DataAsset> T>
std::shared_ptr<T> Instantiate(const T& original) {
    return std::static_pointer_cast<T>(CopyDataAsset(original));
}

/// Where names lead.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Null when there is none. May throw `DataError` for one that is damaged.
    virtual std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view name) = 0;
    /// For a name that is only noted now and looked up later. Only the content builder, which sees all there is, says
    /// no.
    virtual bool Knows([[maybe_unused]] std::string_view kind, [[maybe_unused]] std::string_view name) { return true; }

    /// Null when there is none, or it is of another class.
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) {
        return std::dynamic_pointer_cast<T>(FindAsset(T::kind, name));
    }
};

}  // namespace Platform

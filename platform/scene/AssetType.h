/// What the platform knows about a class of data asset. Include it where `DEFINE_ASSET` is used.
#pragma once

#include "platform/scene/Registry.h"
#include "platform/scene/SceneCodec.h"

// Belongs in one .cpp file, as it defines `Type` and registers the class. Both go through
// `DescribeAsset`, so they refer to the same description.
#define DEFINE_ASSET(Class)                                                                                            \
    const ::Platform::AssetType& Class::Type() const {                                                                 \
        return ::Platform::DescribeAsset<Class>();                                                                     \
    }                                                                                                                  \
    REGISTER(::Platform::AssetType, ::Platform::DescribeAsset<Class>())

namespace Platform {

struct AssetType {
    std::string_view name;
    std::shared_ptr<DataAsset> (*read)(const Value& fields, ReadContext& context);
    std::shared_ptr<DataAsset> (*copy)(const DataAsset& original);
};

// The static local gives one description per class, which lasts as long as the program, so
// references to it can be kept. `T` needs a default constructor.
template <class T>
const AssetType& DescribeAsset() {
    static constexpr AssetType type{
        .name = TypeName<T>(),
        .read = [](const Value& fields, ReadContext& context) -> std::shared_ptr<DataAsset> {
            auto asset = std::make_shared<T>();
            ReadValue(*asset, fields, context);
            return asset;
        },
        .copy = [](const DataAsset& original) -> std::shared_ptr<DataAsset> {
            auto asset = std::make_shared<T>();
            // The cast is not checked: `original` has to be a `T`, so take the description from
            // its own `Type`. Only listed fields are copied; the rest keep what the constructor
            // gave them.
            FieldTable::Of(*asset).Copy(asset.get(), &static_cast<const T&>(original));
            return asset;
        },
    };
    return type;
}

}  // namespace Platform

/// A fixture whose stage has all the content that the build has made. A library's tests get it with
/// `TESTS_USE tests_support_content`, and can load whatever has only components that they link.
#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "tests/support/scene/StageTest.h"

namespace Testing {

/// A scene's nodes as they are drawn, without the game's own components (a `C` and a capital letter), which run only
/// inside the game.
Platform::Value DrawnOnly(const Platform::Value& description);

/// A root node of the scene's drawn nodes, built from its asset; throws when there is none.
Platform::Node& BuildDrawnScene(Platform::Assets& assets, const std::string& scene);

/// The warm sun, the cool sky and the light fog of the world map, on nodes of their own.
void LightAsTheMap();

class ContentTest : public StageTest {
protected:
    ContentTest();

    /// Throws when there is none.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        std::shared_ptr<T> asset = assets.Find<T>(name);
        if (!asset)
            throw std::runtime_error(fmt::format("There is no {} '{}'", T::kind, name));
        return asset;
    }

    /// A live copy of a prefab.
    Platform::Node& Spawn(std::string_view prefab, Platform::Node* parent = nullptr);
    /// Runs frames until the scene has replaced all others. Throws when it cannot be loaded.
    Platform::Scene& LoadScene(std::string name);

    Platform::Assets& assets = Platform::Assets::Install();
};

}  // namespace Testing

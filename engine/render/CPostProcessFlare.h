/// A sun lens flare drawn into the frame: textured quads strung along the line from the sun through the middle of the
/// screen. They fade at the screen's edges and when something hides the sun, grow towards the edges, and may turn
/// with the sun's angle on screen.
#pragma once

#include "engine/render/CPostProcessBase.h"
#include "platform/base/Enum.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"

namespace OrvelEngine {

ENUM(EPostProcessFlareType, Additive = 0, AlphaBlended = 1);

/// Where the sun is, and from which camera the flare is seen.
class IPostProcessFlareProvider {
public:
    virtual ~IPostProcessFlareProvider() = default;
    virtual Vec3 GetSunPosition() = 0;
    /// Null when there is none; the flare then draws nothing.
    virtual Platform::Camera* GetRenderingCamera() = 0;
};

/// The camera that is drawing, and a sun far behind the stage's light.
class CPostProcessFlareProvider final : public IPostProcessFlareProvider {
public:
    Vec3 GetSunPosition() override;
    Platform::Camera* GetRenderingCamera() override;
};

class CPostProcessFlareSetup : public DataAsset {
public:
    struct SElement {
        /// Added to the element's place in the world.
        Vec3 Offset{};
        /// Half the width and height of the quad.
        Vec2 Scale{1};
        Color Tint = Color::white;
        /// In the screen's plane, in degrees.
        float Rotation = 0;
        /// Also turns with the sun's angle on screen, and fades near the middle of the screen.
        bool SphericalRotation = false;
        /// 0 at the sun, 1 near the camera.
        float Distance = 0;
        EPostProcessFlareType Type = EPostProcessFlareType::Additive;
        /// Of the sprite in the atlas.
        int Index = 0;
        FIELDS(Offset, Scale, Tint, Rotation, SphericalRotation, Distance, Type, Index)
    };

    /// The elements of that type, in order.
    std::vector<SElement> GetElements(EPostProcessFlareType type) const;

    const std::vector<SElement>& Elements() const { return elements; }

    float globalScale = 1;
    float edgeScaleMultiplier = 1;
    float fadeUpdateSpeed = 5;
    Color globalTint = Color::white;
    /// What hides the sun. Nothing does when it is empty.
    LayerMask collisionMask = 0;
    std::vector<SElement> elements;

private:
    DATA_ASSET(CPostProcessFlareSetup, DataAsset, globalScale, edgeScaleMultiplier, fadeUpdateSpeed, globalTint,
               collisionMask, elements)
};

class CPostProcessFlareAtlas : public DataAsset {
public:
    struct SElement {
        /// In uv.
        Rect Coordinates;
        int Index = 0;
        FIELDS(Coordinates, Index)
    };

    /// The first sprite with that index. An unknown one is an error, and an empty rectangle.
    Rect GetCoordinates(int index) const;
    const std::shared_ptr<const Texture>& Texture() const { return texture; }

    std::shared_ptr<const Platform::Texture> texture;
    std::vector<SElement> elements;

private:
    DATA_ASSET(CPostProcessFlareAtlas, DataAsset, texture, elements)
};

/// What one frame's flare looks like, for every element.
struct SPostProcessFlareProjection {
    Quat RotationSun = noRotation;
    Quat RotationCamera = noRotation;
    Vec3 Projection{};
    Vec3 Distortion{};
    Color Tint = Color::white;
    float SphericalDelta = 0;
    float SphericalAlpha = 0;
    float SunDistance = 0;
    float Alpha = 0;
    float Scale = 1;
};

class CPostProcessFlare;

/// The quads of all elements of one type, rebuilt in place every frame.
class CPostProcessFlareMesh {
public:
    CPostProcessFlareMesh(CPostProcessFlare& controller, EPostProcessFlareType type);

    void UpdateMesh(const SPostProcessFlareProjection& projection);

    EPostProcessFlareType Type() const { return type; }
    const Geometry& Mesh() const { return mesh; }

private:
    EPostProcessFlareType type;
    std::vector<CPostProcessFlareSetup::SElement> elements;
    /// Four corners an element, with their uv and colour.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Geometry mesh;
};

class CPostProcessFlare : public CPostProcessBase {
public:
    static constexpr std::string_view shaderName = "post_flare";

    void Init(CPostProcessStack* owner) override;
    /// Draws into the input itself.
    void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) override;
    void DoDestroy() override;

    /// The provider must outlive the flare, or be replaced before it dies.
    void SetProvider(IPostProcessFlareProvider& value) { provider = &value; }
    /// The set one, else the one of the stage's light.
    IPostProcessFlareProvider& Provider() { return provider ? *provider : defaultProvider; }
    const std::shared_ptr<CPostProcessFlareAtlas>& Atlas() const { return atlas; }
    const std::shared_ptr<CPostProcessFlareSetup>& Setup() const { return setup; }
    float CurrentAlpha() const { return currentAlpha; }
    float TargetScale() const { return targetScale; }

    std::shared_ptr<CPostProcessFlareAtlas> atlas;
    std::shared_ptr<CPostProcessFlareSetup> setup;

private:
    /// Whether the sun can be seen from the camera, tested on every second frame.
    void UpdateCollision(Vec3 sun, const Platform::Camera& camera);

    CPostProcessFlareProvider defaultProvider;
    /// Null for the default one.
    IPostProcessFlareProvider* provider = nullptr;
    std::vector<std::unique_ptr<CPostProcessFlareMesh>> meshes;
    std::shared_ptr<Material> material;
    float targetAlpha = 0;
    float collisionAlpha = 1;
    float currentAlpha = 0;
    float targetScale = 1;
    float currentScale = 0;

    DATA_ASSET(CPostProcessFlare, CPostProcessBase, atlas, setup)
};

}  // namespace OrvelEngine

/// Many small pictures that are born, fly and fade: the smoke of an engine, the wake of a ship, a shower of confetti.
/// A system emits them from a shape, by time, by the distance its node travels and in bursts, moves them itself and
/// draws them all as quads that face the camera, in one draw call. With a `UiParticles` on the same node it is drawn
/// inside a canvas instead.
///
///     Smoke:
///       ParticleSystem:
///         startLifetime: [1.5, 2.5]
///         startSpeed: [0.5, 1]
///         startSize: [0.4, 0.7]
///         space: World
///         emission: {rateOverTime: 12, rateOverDistance: 2}
///         shape: {shape: Cone, radius: 0.1, angle: 15}
///         colorOverLifetime: [[0, "#FFFFFFC0"], [1, "#FFFFFF00"]]
///         sizeOverLifetime: [[0, 0.5], [1, 1.6]]
#pragma once

#include "platform/base/Curve.h"
#include "platform/base/Enum.h"
#include "platform/particles/ParticleValues.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

class Graphic;
class ParticleBatch;

/// Where particles are born, and which way they set off. The cone and the box face along z; the edge lies along x and
/// sends them along y, so that in a canvas it can rain from a top edge.
ENUM(EmitterShape, Point = 0, Sphere = 1, Cone = 2, Box = 3, Edge = 4);
/// `Local` particles move with the node; `World` ones stay where they were born, as smoke behind a vehicle does.
ENUM(SimulationSpace, Local = 0, World = 1);
/// `StopEmitting` lets the living particles play out.
ENUM(StopBehavior, StopEmitting = 0, StopEmittingAndClear = 1);

/// `count` particles at `time` seconds into each round of the duration, repeated `cycles` times (0 for as long as it
/// plays) every `interval` seconds.
struct Burst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
    FIELDS(time, count, cycles, interval)
};

struct ParticleEmission {
    /// Off stops new particles, bursts included, while the system goes on playing.
    bool enabled = true;
    /// Particles a second.
    float rateOverTime = 10;
    /// Particles a unit that the node travels.
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    FIELDS(enabled, rateOverTime, rateOverDistance, bursts)
};

struct ParticleShape {
    EmitterShape shape = EmitterShape::Cone;
    /// Of the sphere and the cone's base; half the edge's length.
    float radius = 1;
    /// How far the cone opens from its axis, in degrees.
    float angle = 25;
    /// Of the box.
    Vec3 size{1};
    FIELDS(shape, radius, angle, size)
};

/// A texture divided into frames, read left to right and top to bottom, shown one after the other over each life.
struct ParticleSheet {
    int columns = 1;
    int rows = 1;
    /// How often the frames go round in one life.
    float cycles = 1;
    /// Each particle starts at a frame of its own.
    bool randomStart = false;
    FIELDS(columns, rows, cycles, randomStart)

    int FrameCount() const { return std::max(1, columns) * std::max(1, rows); }
};

/// One living particle, in the system's space. What is read or written through `Particles` takes effect at once; one
/// whose `remainingLifetime` is set to 0 goes at the next step.
struct Particle {
    Vec3 position{};
    /// Units a second.
    Vec3 velocity{};
    /// Degrees, about the line of sight.
    float rotation = 0;
    /// Degrees a second.
    float angularVelocity = 0;
    float startSize = 1;
    Color startColor;
    float lifetime = 1;
    float remainingLifetime = 1;
    int startFrame = 0;

    /// From 0 at birth to 1 at the end.
    float NormalizedAge() const { return lifetime > 0 ? std::clamp(1 - remainingLifetime / lifetime, 0.0f, 1.0f) : 1; }
};

class ParticleSystem : public Component, public IDrawable {
public:
    /// A frame's time at 60 Hz, the step of a simulation ahead.
    static constexpr float FrameStep = 1.0f / 60;

    /// Starts afresh, or goes on after `Pause`. Playing already, it does nothing.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    /// Holds every particle where it is until `Play`.
    void Pause();
    /// Removes the living particles; emission goes on.
    void Clear();
    /// Runs the simulation on by `seconds` now, in the steps of frames at 60 Hz, so that it shows what that many
    /// frames would have left, as for a fire that was burning before the player looked. A stopped system starts
    /// playing first; a paused one stays paused.
    void Simulate(float seconds) { Simulate(seconds, FrameStep); }
    /// The same in steps of `step` seconds: for a long run ahead of slow particles, as of smog that has hung over a
    /// town for a minute, coarser steps cost less and leave much the same.
    void Simulate(float seconds, float step);
    /// Makes `count` particles at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    /// Whether new particles may still come: it plays, and has not been stopped or run past a duration that does not
    /// loop.
    bool IsEmitting() const { return state != State::Stopped && emitting; }
    /// Whether it is emitting, or has particles left.
    bool IsAlive() const { return IsEmitting() || !particles.empty(); }
    /// Seconds into the current round of the duration.
    float Time() const { return time; }

    /// The living particles, oldest first.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // How a particle looks now.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// In the sprite's uv, or in the whole texture without one.
    Rect UvOf(const Particle& particle) const;
    Vec3 WorldPositionOf(const Particle& particle) const;
    const Texture* DrawnTexture() const;
    /// Of every particle, the quad's extent included; empty without any.
    const Bounds& WorldBounds() const { return worldBounds; }

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view) override;

    /// Seconds of one round; emission by time and bursts follow it.
    float duration = 5;
    bool looping = true;
    /// A looping system starts as if it had already run a round.
    bool prewarm = false;
    /// Seconds after `Play` before anything is emitted.
    float startDelay = 0;
    bool playOnAwake = true;
    /// Seconds.
    RandomRange startLifetime = RandomRange::Constant(5);
    /// Units a second, along the shape's direction.
    RandomRange startSpeed = RandomRange::Constant(5);
    /// The quad's width and height.
    RandomRange startSize = RandomRange::Constant(1);
    /// Degrees.
    RandomRange startRotation;
    /// Degrees a second.
    RandomRange rotationSpeed;
    RandomColor startColor;
    /// Units a second squared, in the system's space.
    Vec3 gravity{};
    /// The share of its speed that a particle loses each second, as smoke and paper slow down in the air.
    float drag = 0;
    SimulationSpace space = SimulationSpace::Local;
    /// Follows real time, so that it goes on while the game is paused.
    bool unscaledTime = false;
    int maxParticles = 1000;
    /// Non-zero draws the same particles every time it starts afresh.
    int randomSeed = 0;
    ParticleEmission emission;
    ParticleShape shape;
    /// Times the start colour; empty leaves it as it is.
    Gradient colorOverLifetime;
    /// Times the start size; empty leaves it as it is.
    Curve sizeOverLifetime;
    ParticleSheet sheet;
    /// The picture of each particle; none is a plain square.
    std::shared_ptr<Sprite> sprite;
    /// Null stands for the plain unlit one, which blends by alpha.
    std::shared_ptr<Material> material;
    /// Replaces the material's.
    std::optional<Blend> blend;
    /// Drawn in one call with the other batched systems on its layer that have the same material, picture and blend,
    /// as the many systems of a haze over a town are. Together they take one place among the transparent things, at
    /// the middle of their particles, and are drawn from far to near among themselves; each is still culled by itself.
    /// Read as it is enabled.
    bool batched = false;

private:
    friend class UiParticles;
    friend class ParticleBatch;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    COMPONENT(ParticleSystem, Component, duration, looping, prewarm, startDelay, playOnAwake, startLifetime, startSpeed,
              startSize, startRotation, rotationSpeed, startColor, gravity, drag, space, unscaledTime, maxParticles,
              randomSeed, emission, shape, colorOverLifetime, sizeOverLifetime, sheet, sprite, material, blend, batched)

    void Restart();
    void Step(float seconds);
    void Age(float seconds);
    void EmitOver(float seconds);
    /// The particles of the bursts that are due before `to`.
    int DueBursts(float to);
    /// `count` particles, spread along the way from `from` to where the node is.
    void Spawn(int count, Vec3 from);
    void Place(Particle& particle);
    void MeasureBounds();
    /// Whether it has particles to show in the view, in the world rather than in a canvas.
    bool ShowsIn(const View& view) const;
    /// Whether its batch, if any, draws it now: its material, picture, blend and layer are still the batch's.
    bool DrawnByBatch() const;
    /// Writes its quads, four corners each, facing the view.
    void WriteQuads(const View& view, std::span<Vertex> out) const;

    std::vector<Particle> particles;
    std::vector<int> burstCycles;
    ParticleRandom random;
    State state = State::Stopped;
    bool emitting = false;
    float time = 0;
    float delayLeft = 0;
    float timeDue = 0;
    float distanceDue = 0;
    Vec3 lastPosition{};
    Bounds worldBounds;
    /// The canvas graphic that draws it in place of the world, or null.
    Graphic* shownBy = nullptr;
    /// The batch that it joined while enabled, or null.
    ParticleBatch* batch = nullptr;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Geometry geometry;
};

}  // namespace Platform

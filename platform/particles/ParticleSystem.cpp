/*
 * Emits, moves and draws camera-facing particles. Each frame OnLateUpdate calls Step, which lets
 * EmitOver work out how many are due, has Spawn and Place make them, ages them all and measures
 * the bounds that culling and draw order rely on. The state and the emitting flag are separate: a
 * system that has stopped emitting goes on playing until its last particle dies. A system is shown
 * by a UiParticles graphic, by a batch or by its own Draw, and ShowsIn and DrawnByBatch keep these
 * apart.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/base/VisualRandom.h"
#include "platform/particles/ParticleBatch.h"
#include "platform/particles/Quads.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

#include <bit>
#include <numbers>

namespace Platform {
namespace {

// Emission owes whole particles; this much short of one still counts, so that 10 a second for a second makes 10.
constexpr float dueSlack = 1e-4f;

// Takes the whole particles out of the debt and leaves the fraction for later steps: 2.75 gives 2
// and keeps 0.75. With the slack 9.99995 gives 10, and the debt is then held at 0 instead of going
// below it.
int TakeWhole(float& due) {
    const auto whole = static_cast<int>(std::floor(due + dueSlack));
    due = std::max(0.0f, due - static_cast<float>(whole));
    return whole;
}

/// Where a particle starts and which way it goes, in the node's own space.
std::pair<Vec3, Vec3> ShapePoint(const ParticleShape& shape, ParticleRandom& random) {
    switch (shape.shape) {
    case EmitterShape::Point: return {Vec3(0), random.OnUnitSphere()};
    case EmitterShape::Sphere: {
        const Vec3 point = random.InsideUnitSphere();
        const float length = glm::length(point);
        // A point at the very centre has no direction of its own, and dividing by its length would
        // be a division by zero.
        return {point * shape.radius, length > 0 ? point / length : random.OnUnitSphere()};
    }
    case EmitterShape::Cone: {
        // The farther out on the base, the more a particle leans away from the axis; from a point, any way within.
        const Vec2 onBase = random.InsideUnitCircle();
        // The clamp stops at 89 degrees because the tangent grows without bound towards 90. At 45
        // degrees the spread is 1, so a particle halfway out on the base leans by 0.5 to 1, about
        // 27 degrees.
        const float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * (std::numbers::pi_v<float> / 180));
        const Vec2 lean = shape.radius > 0 ? onBase : random.InsideUnitCircle();
        return {Vec3(onBase * shape.radius, 0), glm::normalize(Vec3(lean * spread, 1))};
    }
    case EmitterShape::Box:
        return {(Vec3(random.Value(), random.Value(), random.Value()) - 0.5f) * shape.size, Vec3(0, 0, 1)};
    case EmitterShape::Edge: return {Vec3(random.Range(-shape.radius, shape.radius), 0, 0), Vec3(0, 1, 0)};
    }
    return {Vec3(0), Vec3(0, 0, 1)};
}

}  // namespace

DEFINE_COMPONENT(ParticleSystem)

void ParticleSystem::OnEnable() {
    // Comes before Play, whose prewarming measures the bounds and must already know which graphic
    // to mark for rebuilding.
    if (UiParticles* const graphic = Owner().Get<UiParticles>(); graphic && graphic->IsActiveAndEnabled())
        shownBy = graphic;
    // Batched systems are added as well, since one whose key no longer fits its batch has to draw
    // itself.
    Rendering::Current().Add(this);
    if (batched && !shownBy)
        batch = &Stage::Current().Get<ParticleBatches>().Join(*this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Rendering::Current().Remove(*this);
    if (ParticleBatch* const joined = std::exchange(batch, nullptr))
        Stage::Current().Get<ParticleBatches>().Leave(*this, *joined);
    Stop(StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::OnLateUpdate() {
    Step(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

// A paused system goes on where it was, and one that is emitting is left alone. One that is only
// letting its last particles die starts a new round and keeps those particles.
void ParticleSystem::Play() {
    if (state == State::Paused) {
        state = State::Playing;
        return;
    }
    if (IsEmitting())
        return;
    Restart();
    // Runs one whole round at once, so that a looping effect first appears as if it had long been
    // going.
    if (prewarm && looping)
        Simulate(duration);
}

void ParticleSystem::Restart() {
    state = State::Playing;
    emitting = true;
    time = 0;
    delayLeft = startDelay;
    timeDue = 0;
    distanceDue = 0;
    burstCycles.assign(emission.bursts.size(), 0);
    // Without this, the way the node went before the start would count as distance to emit over.
    lastPosition = Owner().Position();
    // A seed other than 0 gives the same particles at each start; with 0 a new seed is drawn.
    random = ParticleRandom(randomSeed != 0 ? static_cast<uint64_t>(randomSeed)
                                            : static_cast<uint64_t>(VisualRandom::Range(1, INT32_MAX)));
    particles.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Stop(StopBehavior behavior) {
    emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear)
        Clear();
    // With particles left the state stays as it is, so that Step can still age them; Step sets
    // Stopped when the last is gone.
    if (particles.empty())
        state = State::Stopped;
}

void ParticleSystem::Pause() {
    if (state == State::Playing)
        state = State::Paused;
}

void ParticleSystem::Clear() {
    particles.clear();
    MeasureBounds();
}

void ParticleSystem::Simulate(float seconds, float step) {
    if (state == State::Stopped)
        Restart();
    // Step does nothing unless the state is Playing, so a paused system is set playing for the run
    // and paused again after it. If it ran out on the way, it stays stopped.
    const State was = std::exchange(state, State::Playing);
    // The lower bound keeps a step of zero or less from looping for ever. One second in steps of
    // 0.3 runs as 0.3, 0.3, 0.3 and 0.1.
    step = std::max(step, FrameStep / 16);
    for (float left = seconds; left > 0; left -= step)
        Step(std::min(left, step));
    if (state != State::Stopped)
        state = was;
}

void ParticleSystem::Emit(int count) {
    if (state == State::Stopped && particles.empty()) {
        // Particles that are emitted by hand still need a system that ages them.
        Restart();
        // Restart switched emission on; with it off, only the particles asked for appear, and the
        // system stops once they have died.
        emitting = false;
    }
    Spawn(count, Owner().Position());
    // Measured at once, so that the new particles can be seen before the next step.
    MeasureBounds();
}

void ParticleSystem::Step(float seconds) {
    if (state != State::Playing)
        return;
    // Those born during the step have lived through it by its end, so that one of a second's life that is born as a
    // round starts is gone after a second's frames.
    if (emitting)
        EmitOver(seconds);
    else
        lastPosition = Owner().Position();
    Age(seconds);
    if (!emitting && particles.empty())
        state = State::Stopped;
    MeasureBounds();
}

void ParticleSystem::Age(float seconds) {
    // The dead go first, so that the loop below moves only the living.
    std::erase_if(particles, [&](Particle& particle) {
        particle.remainingLifetime -= seconds;
        return particle.remainingLifetime <= 0;
    });
    // Exact for a constant pull, whatever the steps; drag is not, but is slight.
    const float kept = drag > 0 ? std::exp(-drag * seconds) : 1;
    for (Particle& particle : particles) {
        // The position uses the velocity from before the step. From rest, with a pull of -10 and
        // no drag, one step of 0.2 s moves by -0.2; two of 0.1 s move by -0.05 and -0.15, the same
        // sum.
        particle.position += particle.velocity * seconds + gravity * (0.5f * seconds * seconds);
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.rotation += particle.angularVelocity * seconds;
    }
}

void ParticleSystem::EmitOver(float seconds) {
    const Vec3 from = lastPosition;
    lastPosition = Owner().Position();
    // A step that outlasts the delay emits for the rest of it: with 0.3 s of delay left, a step of
    // 0.5 s emits for 0.2 s.
    if (delayLeft > 0) {
        const float waited = std::min(delayLeft, seconds);
        delayLeft -= waited;
        seconds -= waited;
        if (seconds <= 0)
            return;
    }

    int count = 0;
    time += seconds;
    if (emission.enabled) {
        count += DueBursts(time);
        // Fractions are carried from step to step: 30 a second at 60 steps a second owes 0.5 each
        // time, which makes one particle in every second step.
        timeDue += std::max(0.0f, emission.rateOverTime) * seconds;
        distanceDue += std::max(0.0f, emission.rateOverDistance) * glm::distance(from, lastPosition);
        count += TakeWhole(timeDue) + TakeWhole(distanceDue);
    }
    // The bursts of the ending round were counted above, before the time wraps. With a duration of
    // 2, a step of 0.2 from 1.9 reaches 2.1 and wraps to 0.1; the counters are cleared, and a
    // burst at time 0 fires again in this same step.
    if (time >= duration) {
        if (looping && duration > 0) {
            time = std::fmod(time, duration);
            burstCycles.assign(emission.bursts.size(), 0);
            if (emission.enabled)
                count += DueBursts(time);
        } else {
            time = duration;
            emitting = false;
        }
    }
    Spawn(count, from);
}

int ParticleSystem::DueBursts(float to) {
    int count = 0;
    // The list of bursts may change while the system plays; the counters follow its length, and
    // new ones start at 0.
    burstCycles.resize(emission.bursts.size(), 0);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const Burst& burst = emission.bursts[i];
        int& fired = burstCycles[i];
        // Each firing that is due and has not happened yet happens now.
        const float interval = std::max(burst.interval, 1e-3f);
        // For a burst at 0.5 with an interval of 0.25 and 3 cycles, a time of 0.8 fires those of
        // 0.5 and 0.75 and leaves the one of 1.0 for later. Cycles of 0 or less repeat without
        // end, so the loop finishes only because the interval is kept above zero.
        while ((burst.cycles <= 0 || fired < burst.cycles) && burst.time + static_cast<float>(fired) * interval < to) {
            count += burst.count;
            ++fired;
        }
    }
    return count;
}

void ParticleSystem::Spawn(int count, Vec3 from) {
    // With 98 of at most 100 alive, a request for 5 makes 2. The result is negative when the
    // maximum was lowered below the number alive, and the loop then makes none.
    count = std::min(count, maxParticles - ParticleCount());
    const Vec3 to = Owner().Position();
    // Place puts a particle at the node's present position, so the shift is back along the way.
    // For a move from 0 to 8 with 4 particles the shifts are -6, -4, -2 and 0.
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles.emplace_back();
        Place(particle);
        // Those born during a step spread along the way the node went, so that a fast vehicle leaves no gaps.
        if (space == SimulationSpace::World)
            particle.position += glm::mix(from, to, static_cast<float>(i + 1) / static_cast<float>(count)) - to;
    }
}

// All draws come from one random sequence, so adding or reordering draws changes how every system
// with a fixed seed looks.
void ParticleSystem::Place(Particle& particle) {
    ParticleRandom& draw = random;
    // A drawn lifetime of zero or less becomes a millisecond, so that the remaining lifetime
    // starts above zero.
    particle.lifetime = std::max(1e-3f, startLifetime.Draw(draw));
    particle.remainingLifetime = particle.lifetime;
    const float speed = startSpeed.Draw(draw);
    particle.startSize = startSize.Draw(draw);
    particle.rotation = startRotation.Draw(draw);
    particle.angularVelocity = rotationSpeed.Draw(draw);
    particle.startColor = startColor.Draw(draw);
    particle.startFrame =
        sheet.randomStart ? static_cast<int>(draw.Value() * static_cast<float>(sheet.FrameCount())) : 0;
    auto [position, direction] = ShapePoint(shape, draw);
    // In world space the node's matrix is applied once, at birth, and later moves of the node do
    // not carry the particle along. The direction is normalised again so that the node's scale
    // does not change the speed; with a scale of zero it stays untransformed.
    if (space == SimulationSpace::World) {
        const Mat4& world = Owner().WorldMatrix();
        position = world * Vec4(position, 1);
        const Vec3 turned = glm::mat3(world) * direction;
        direction = glm::length(turned) > 0 ? glm::normalize(turned) : direction;
    }
    particle.position = position;
    particle.velocity = direction * speed;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float scale = sizeOverLifetime.IsEmpty() ? 1 : sizeOverLifetime.Evaluate(particle.NormalizedAge());
    return particle.startSize * scale;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * colorOverLifetime.Evaluate(particle.NormalizedAge());
}

Rect ParticleSystem::UvOf(const Particle& particle) const {
    const Rect whole = sprite ? sprite->Uv() : Rect{{0, 0}, {1, 1}};
    const int frames = sheet.FrameCount();
    if (frames == 1)
        return whole;
    const int columns = std::max(1, sheet.columns), rows = std::max(1, sheet.rows);
    // With 4 columns, 2 rows, 8 frames and one cycle, an age of 0.6 has passed 4 frames. From
    // start frame 3 that gives frame 7: column 3 of the lower row, whose uv row is 0.
    const int passed = static_cast<int>(particle.NormalizedAge() * sheet.cycles * static_cast<float>(frames));
    // The cap keeps the sum from overflowing an int when there are very many cycles.
    const int frame = (particle.startFrame + std::min(passed, INT32_MAX - frames)) % frames;
    const Vec2 cell = whole.size / Vec2(static_cast<float>(columns), static_cast<float>(rows));
    // Rows are counted from the top of the picture, and uv from its bottom.
    const Vec2 place(static_cast<float>(frame % columns), static_cast<float>(rows - 1 - frame / columns));
    return {whole.position + place * cell, cell};
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    return space == SimulationSpace::World ? particle.position : Owner().ToWorld(particle.position);
}

const Texture* ParticleSystem::DrawnTexture() const {
    return sprite ? sprite->GetTexture().get() : nullptr;
}

void ParticleSystem::MeasureBounds() {
    // Tested before the bounds are reset: the old ones tell whether the graphic still shows
    // particles that have just gone, which also calls for a rebuild.
    if (shownBy && (!particles.empty() || !worldBounds.IsEmpty()))
        shownBy->SetVerticesDirty();
    worldBounds = {};
    float largest = 0;
    for (const Particle& particle : particles) {
        worldBounds.Encapsulate(WorldPositionOf(particle));
        largest = std::max(largest, SizeOf(particle));
    }
    if (worldBounds.IsEmpty())
        return;
    // A turned quad reaches half its diagonal from its centre.
    const float reach = largest * Owner().WorldScale().x * 0.75f;
    // Three quarters of the size lies just beyond half the diagonal, which is about 0.707 of it: a
    // quad of size 2 gets 1.5, where its corners reach 1.41.
    worldBounds.min -= Vec3(reach);
    worldBounds.max += Vec3(reach);
}

bool ParticleSystem::ShowsIn(const View& view) const {
    return !shownBy && view.camera && !particles.empty() && IsActiveAndEnabled() &&
           view.Sees(Owner().layer, worldBounds);
}

// Compares what the system would be drawn with now to the key it joined under. The batch and
// OrderIn both ask this, so a system whose material or blend changed is drawn by itself, and never
// by both.
bool ParticleSystem::DrawnByBatch() const {
    return batch && batched && ParticleBatch::KeyOf(*this) == batch->GetKey();
}

std::optional<DrawOrder> ParticleSystem::OrderIn(const View& view) const {
    if (!ShowsIn(view) || DrawnByBatch())
        return std::nullopt;
    return DrawOrder{.order = material ? material->order : 0, .position = worldBounds.Center()};
}

// The span needs four vertices for each particle and may be longer; what lies beyond is left
// untouched.
void ParticleSystem::WriteQuads(const View& view, std::span<Vertex> out) const {
    const float scale = Owner().WorldScale().x;
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const auto corners =
            QuadCorners(WorldPositionOf(particle), view.right, view.up, SizeOf(particle) * scale, particle.rotation);
        const auto uvs = QuadUvs(UvOf(particle));
        const uint32_t color = ColorOf(particle).Packed();
        for (size_t corner = 0; corner < 4; ++corner)
            out[i * 4 + corner] = {corners[corner], -view.forward, color, uvs[corner]};
    }
}

void ParticleSystem::Draw(const View& view) {
    // The quads are sent in rooms of a power of two, whose memory is kept, so that a count that wavers costs no memory
    // from frame to frame; those beyond the count are not drawn.
    const size_t count = particles.size();
    const size_t room = std::bit_ceil(std::max<size_t>(count, 16));
    vertices.resize(room * 4);
    WriteQuads(view, vertices);
    // Adds index entries only when the room is larger than ever before; a smaller room uses the
    // front part of them.
    for (auto quad = static_cast<uint32_t>(indices.size() / 6); quad < room; ++quad)
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(quad * 4 + corner);
    geometry.Set(vertices, std::span(indices).first(room * 6));
    Graphics::Draw({.geometry = geometry,
                    .material = material ? *material : *Material::Plain(),
                    .indexCount = count * 6,
                    .texture = DrawnTexture(),
                    .blend = blend});
}

}  // namespace Platform

/*
 * Turns a recipe into samples by adding up layers of waves and noise. `Synthesise` settles the
 * parameters of a family, if there is one, and `SynthesiseRecipe` reads the common fields, renders
 * each layer into one shared buffer, treats the ends and scales the whole to its level. `Fields`
 * reads every map, and each reader finishes with `RefuseUnreadKeys`, which also reports what
 * `Require` found missing. The ends are treated before the peak is measured, so the level holds
 * for the finished sound.
 */
#include "tools/content/sounds/Synthesis.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Sound.h"
#include "platform/base/Strings.h"
#include "tools/content/models/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools {
namespace {

constexpr float rate = Sound::sampleRate;
constexpr float longestSound = 60;
constexpr float loopFade = 0.05f;
/// Every sound that does not loop starts and ends this softly, so that it never clicks.
constexpr float softEdge = 0.003f;
constexpr float twoPi = 2 * std::numbers::pi_v<float>;

/// The fields of one map of a recipe, in the scope of its family's parameters. It remembers which keys were read, so
/// that a misspelt one is noticed.
class Fields {
public:
    Fields(const Value& source, const OrderedMap<std::string, float>& parameters)
        : source(source), parameters(parameters) {
        if (!source.IsMap())
            source.Fail("expected a map");
    }

    // Keeps only a view of the key, so its text must outlive this object.
    const Value* Find(std::string_view key) {
        read.push_back(key);
        return source.Find(key);
    }

    float Number(const Value& value) const {
        return Expect<float>(Evaluate(value,
                                      [this](std::string_view word) -> std::optional<Quantity> {
                                          if (const float* found = parameters.Find(std::string(word)))
                                              return *found;
                                          return std::nullopt;
                                      }),
                             value);
    }

    // Only a number from the recipe is checked against the range; the fallback is returned as it
    // is.
    float Get(std::string_view key, float fallback, float least, float most) {
        const Value* const value = Find(key);
        if (!value)
            return fallback;
        const float number = Number(*value);
        if (number < least || number > most)
            value->Fail(fmt::format("expected a number from {} to {}", least, most));
        return number;
    }

    /// One that is missing is reported by `RefuseUnreadKeys`, after a misspelt one, which may be the cause.
    float Require(std::string_view key, float least, float most) {
        // Carries on with `least`, so that the remaining keys are still read. The caller must
        // therefore call `RefuseUnreadKeys` before it uses the result.
        if (!source.Find(key))
            missing.push_back(key);
        return Get(key, least, least, most);
    }

    /// One of `words`, or the first when there is none.
    std::string_view Choice(std::string_view key, std::span<const std::string_view> words) {
        const Value* const value = Find(key);
        if (!value)
            return words.front();
        const auto found = std::ranges::find(words, value->AsText());
        if (found == words.end())
            value->Fail(fmt::format("expected one of: {}", fmt::join(words, ", ")));
        return *found;
    }

    void RefuseUnreadKeys() const {
        for (const auto& [key, value] : source.AsMap())
            if (std::ranges::find(read, key) == read.end())
                value.Fail(fmt::format("a sound has no '{}' here", key));
        if (!missing.empty())
            source.Fail(fmt::format("'{}' is missing", missing.front()));
    }

    const Value& source;
    const OrderedMap<std::string, float>& parameters;

private:
    std::vector<std::string_view> read, missing;
};

/// The same noise on every machine.
class NoiseSource {
public:
    // Scatters the seeds, because the layers of one sound get seeds that differ by only 1.
    explicit NoiseSource(uint32_t seed) : state(seed * 747796405u + 2891336453u) {}

    float White() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the upper 24 bits, which a float holds exactly, and maps them to -1 up to just
        // below 1: 0 becomes -1 and 2^23 becomes 0.
        return static_cast<float>(state >> 8) * 0x1p-23f - 1;
    }

    /// Falls by 3 dB an octave.
    float Pink() {
        const float white = White();
        // Three smoothed copies of the same white noise, from slow to fast, add up to an
        // approximation of the slope. The last factor brings the sum back to a moderate loudness.
        b[0] = 0.99765f * b[0] + white * 0.0990460f;
        b[1] = 0.96300f * b[1] + white * 0.2965164f;
        b[2] = 0.57000f * b[2] + white * 1.0526913f;
        return (b[0] + b[1] + b[2] + white * 0.1848f) * 0.2f;
    }

    /// Falls by 6 dB an octave: a rumble.
    float Brown() {
        // A running sum of white noise. The division lets it leak, so that it stays near 0 instead
        // of drifting away.
        b[3] = (b[3] + 0.02f * White()) / 1.02f;
        return b[3] * 3.5f;
    }

private:
    uint32_t state;
    float b[4]{};
};

/// Softens the jump of a saw or square wave, which would otherwise fold back as a whine.
float Blep(float phase, float step) {
    // Acts only within one step of the wrap, rising from 0 to 1 before it and from -1 to 0 after
    // it. A saw about to fall from 1 to -1 has this subtracted and so passes through 0 on both
    // sides of the jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// A two-pole filter whose cutoff may glide.
class Filter {
public:
    enum class Type { None, Lowpass, Highpass, Bandpass };

    float Run(float input, float cutoff) {
        if (type == Type::None)
            return input;
        // The cutoff stays below half the sample rate, beyond which the filter has no meaning. The
        // coefficients are worked out for each sample because the cutoff may move with each one.
        const float omega = twoPi * std::clamp(cutoff, 20.0f, 0.45f * rate) / rate;
        const float alpha = std::sin(omega) / (2 * q), cosine = std::cos(omega);
        float b0 = 0, b1 = 0, b2 = 0;
        if (type == Type::Lowpass)
            b0 = b2 = (1 - cosine) / 2, b1 = 1 - cosine;
        else if (type == Type::Highpass)
            b0 = b2 = (1 + cosine) / 2, b1 = -(1 + cosine);
        else
            b0 = alpha, b1 = 0, b2 = -alpha;
        const float a0 = 1 + alpha, a1 = -2 * cosine, a2 = 1 - alpha;
        const float output = (b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        // The order matters: each exchange stores the newest value and hands the previous one on
        // as the older.
        x2 = std::exchange(x1, input);
        y2 = std::exchange(y1, output);
        return output;
    }

    Type type = Type::None;
    float q = 0.707f;

private:
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// How loud a layer is over time: a rise, a hold, a fall to the sustained level and a release before its end.
struct Envelope {
    float attack = 0.005f, hold = 0, decay = 0, sustain = 1, release = 0.01f;

    // Stages of length 0 are never entered, so nothing is divided by 0. With an attack and a hold
    // of 0.1, a decay of 0.2 and a sustain of 0.5, the level at 0.3 is 0.75. The release
    // multiplies whatever level has been reached, so it also fades a tone that ends during its
    // attack.
    float At(float time, float length) const {
        float level = sustain;
        if (time < attack)
            level = time / attack;
        else if (time < attack + hold)
            level = 1;
        else if (time < attack + hold + decay)
            level = 1 + (sustain - 1) * (time - attack - hold) / decay;
        if (const float left = length - time; left < release)
            level *= std::max(0.0f, left / release);
        return level;
    }
};

/// `C4`, `F#3`, `Bb2`: equal temperament from A4 at 440 Hz.
float PitchOfNote(const Value& note) {
    const std::string& text = note.AsText();
    // Semitones above C, indexed by letter from A, since an octave is counted from C and not from
    // A.
    static constexpr int fromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        note.Fail("a note is a letter from A to G, an optional # or b, and an octave: C4, F#3");
    int semitone = fromC[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#' || text[at] == 'b')
        semitone += text[at++] == '#' ? 1 : -1;
    const std::optional<int> octave =
        at < text.size() ? ParseNumber<int>(std::string_view(text).substr(at)) : std::nullopt;
    if (!octave || *octave < 0 || *octave > 8)
        note.Fail("a note's octave is from 0 to 8");
    // `C4` is 9 semitones below A4, about 261.6 Hz. `Bb2` is 10 - 9 - 24 = -23 semitones away,
    // about 116.5 Hz.
    return 440 * std::exp2(static_cast<float>(semitone - 9 + 12 * (*octave - 4)) / 12);
}

struct Layer {
    // `ReadLayer` turns the position of a word in its lists into one of these, so the four waves
    // and the three noises must keep the order of those lists.
    enum class Source { Sine, Triangle, Square, Saw, White, Pink, Brown };

    Source source = Source::Sine;
    float pitch = 440, glideTo = 0;
    float gain = 1, start = 0, length = 0;
    Envelope envelope;
    Filter filter;
    float cutoff = 1000, cutoffTo = 0;
    float tremoloRate = 0, tremoloDepth = 0, vibratoRate = 0, vibratoDepth = 0;
    /// Pitches of successive steps; 0 rests. Empty when the layer holds one tone.
    std::vector<float> notes;
    float step = 0.25f;
};

Envelope ReadEnvelope(Fields fields, bool loops) {
    Envelope envelope;
    // A loop has no beginning or end to soften, so its layers hold their level throughout unless
    // the recipe gives an attack or release.
    if (loops)
        envelope.attack = envelope.release = 0;
    envelope.attack = fields.Get("attack", envelope.attack, 0, longestSound);
    envelope.hold = fields.Get("hold", 0, 0, longestSound);
    envelope.decay = fields.Get("decay", 0, 0, longestSound);
    envelope.sustain = fields.Get("sustain", 1, 0, 1);
    envelope.release = fields.Get("release", envelope.release, 0, longestSound);
    fields.RefuseUnreadKeys();
    return envelope;
}

void ReadFilter(Fields fields, Layer& layer) {
    static constexpr std::string_view types[] = {"lowpass", "highpass", "bandpass"};
    const std::string_view type = fields.Choice("type", types);
    layer.filter.type = type == "lowpass"    ? Filter::Type::Lowpass
                        : type == "highpass" ? Filter::Type::Highpass
                                             : Filter::Type::Bandpass;
    layer.cutoff = fields.Require("cutoff", 20, 20000);
    layer.cutoffTo = fields.Get("to", layer.cutoff, 20, 20000);
    layer.filter.q = fields.Get("q", 0.707f, 0.1f, 30);
    fields.RefuseUnreadKeys();
}

/// Two numbers of a map such as `tremolo: {rate: 6, depth: 0.3}`.
std::pair<float, float> ReadWobble(Fields fields, float deepest) {
    const std::pair wobble(fields.Require("rate", 0, 100), fields.Require("depth", 0, deepest));
    fields.RefuseUnreadKeys();
    return wobble;
}

Layer ReadLayer(Fields fields, bool loops, float soundLength) {
    static constexpr std::string_view waves[] = {"sine", "triangle", "square", "saw"};
    static constexpr std::string_view noises[] = {"white", "pink", "brown"};
    Layer layer;
    const Value* const wave = fields.Find("wave");
    const Value* const noise = fields.Find("noise");
    // True when both are given and when neither is.
    if (!wave == !noise)
        fields.source.Fail("a layer has either a wave or a noise");
    if (wave) {
        const auto found = std::ranges::find(waves, wave->AsText());
        if (found == std::end(waves))
            wave->Fail(fmt::format("a wave is one of: {}", fmt::join(waves, ", ")));
        layer.source = Layer::Source(found - std::begin(waves));
    } else {
        const auto found = std::ranges::find(noises, noise->AsText());
        if (found == std::end(noises))
            noise->Fail(fmt::format("a noise is one of: {}", fmt::join(noises, ", ")));
        // The noises follow the waves in the enumeration, so their positions count from `White`.
        layer.source = Layer::Source(static_cast<int>(Layer::Source::White) + (found - std::begin(noises)));
    }

    if (const Value* const notes = fields.Find("notes")) {
        if (!wave)
            notes->Fail("only a wave plays notes");
        for (const Value& note : notes->AsList())
            layer.notes.push_back(note.IsText() && note.AsText() == "-" ? 0 : PitchOfNote(note));
        if (layer.notes.empty())
            notes->Fail("expected at least one note");
        layer.step = fields.Require("step", 0.01f, longestSound);
        // In semitones, so 12 doubles each pitch. A rest is 0 and stays 0 when multiplied.
        const float factor = std::exp2(fields.Get("transpose", 0, -48, 48) / 12);
        for (float& pitch : layer.notes)
            pitch *= factor;
    } else if (wave) {
        layer.pitch = fields.Require("pitch", 10, 20000);
    }
    // Without `to` the pitch glides to itself and so stands still. For noise and for notes the
    // pitch keeps its default, which their sound does not depend on.
    layer.glideTo = fields.Get("to", layer.pitch, 10, 20000);
    layer.gain = fields.Get("gain", 1, 0, 100);
    layer.start = fields.Get("start", 0, 0, soundLength);
    // May reach past the end of the sound. `Render` then cuts the layer off, while its envelope
    // and glides still follow the full length given here.
    layer.length = fields.Get("length", soundLength - layer.start, 0, longestSound);
    // A layer without an envelope reads an empty map, so that it gets the same defaults, including
    // those for loops.
    if (const Value* const envelope = fields.Find("envelope"))
        layer.envelope = ReadEnvelope(Fields(*envelope, fields.parameters), loops);
    else
        layer.envelope = ReadEnvelope(Fields(Value::Map(), fields.parameters), loops);
    if (const Value* const filter = fields.Find("filter"))
        ReadFilter(Fields(*filter, fields.parameters), layer);
    if (const Value* const tremolo = fields.Find("tremolo"))
        std::tie(layer.tremoloRate, layer.tremoloDepth) = ReadWobble(Fields(*tremolo, fields.parameters), 1);
    if (const Value* const vibrato = fields.Find("vibrato"))
        std::tie(layer.vibratoRate, layer.vibratoDepth) = ReadWobble(Fields(*vibrato, fields.parameters), 12);
    fields.RefuseUnreadKeys();
    return layer;
}

/// Adds the layer to `mix`, which starts at the beginning of the sound. Notes repeat for as long as the mix lasts.
void Render(const Layer& layer, uint32_t seed, std::vector<float>& mix) {
    NoiseSource noise(seed);
    Filter filter = layer.filter;
    const auto first = static_cast<size_t>(layer.start * rate);
    // The inner minimum keeps the unsigned subtraction from wrapping around when the layer starts
    // at or past the end of the mix.
    const size_t count = std::min(mix.size() - std::min(mix.size(), first), static_cast<size_t>(layer.length * rate));
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / rate, progress = time / std::max(layer.length, 1e-6f);
        // Glides by equal ratios, as the ear hears pitch: from 400 to 100 Hz it passes 200 Hz
        // halfway. The cutoff below glides in the same way.
        float pitch = layer.pitch * std::pow(layer.glideTo / layer.pitch, progress), level = 1;
        if (!layer.notes.empty()) {
            // Each step runs the envelope afresh over its own length. With steps of 0.25 s, the
            // time 0.6 s falls in step 2, 0.1 s after its start; after the last note the first one
            // returns.
            const auto steps = static_cast<size_t>(time / layer.step);
            pitch = layer.notes[steps % layer.notes.size()];
            level = layer.envelope.At(time - static_cast<float>(steps) * layer.step, layer.step);
            if (pitch == 0)
                continue;
        } else {
            level = layer.envelope.At(time, layer.length);
        }
        // The depth is in semitones, up or down: a depth of 12 swings by an octave each way.
        if (layer.vibratoDepth > 0)
            pitch *= std::exp2(layer.vibratoDepth / 12 * std::sin(twoPi * layer.vibratoRate * time));
        // Adding up steps, rather than multiplying pitch by time, keeps the wave unbroken while
        // the pitch changes. The limit of half a cycle keeps the two corrected jumps of a square
        // wave from overlapping.
        const float step = std::min(pitch / rate, 0.5f);
        phase += step;
        phase -= std::floor(phase);

        float value = 0;
        switch (layer.source) {
        case Layer::Source::Sine: value = std::sin(twoPi * phase); break;
        case Layer::Source::Triangle: value = 1 - 4 * std::abs(phase - 0.5f); break;
        case Layer::Source::Saw: value = 2 * phase - 1 - Blep(phase, step); break;
        case Layer::Source::Square:
            // A square jumps twice in a cycle: up at phase 0, and down at 0.5, which the shifted
            // phase corrects with the opposite sign.
            value = (phase < 0.5f ? 1 : -1) + Blep(phase, step) - Blep(std::fmod(phase + 0.5f, 1.0f), step);
            break;
        case Layer::Source::White: value = noise.White(); break;
        case Layer::Source::Pink: value = noise.Pink(); break;
        case Layer::Source::Brown: value = noise.Brown(); break;
        }
        // Swings between full level and 1 - depth, so it never makes the layer louder: a depth of
        // 0.3 moves between 0.7 and 1.
        if (layer.tremoloDepth > 0)
            level *= 1 - layer.tremoloDepth * (0.5f + 0.5f * std::sin(twoPi * layer.tremoloRate * time));
        const float cutoff = layer.cutoff * std::pow(layer.cutoffTo / layer.cutoff, progress);
        // The filter runs before the level is applied, so its ringing fades with the envelope.
        mix[first + i] += layer.gain * level * filter.Run(value, cutoff);
    }
}

/// Blends the part past the end into the beginning, so that the last sample leads into the first as into its next.
void CloseLoop(std::vector<float>& samples, size_t length) {
    // `samples` holds the loop and, after it, the tail to blend in; the tail must not be longer
    // than the loop. At the first sample the weight is 0, so the loop begins with exactly what
    // followed its last sample. The two weights keep the sum of their squares at 1, which avoids a
    // dip in loudness between unlike signals.
    const size_t fade = samples.size() - length;
    for (size_t i = 0; i < fade; ++i) {
        const float weight = std::sin(0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / fade);
        const float tail = samples[length + i];
        samples[i] = samples[i] * weight + tail * std::sqrt(1 - weight * weight);
    }
    samples.resize(length);
}

void SoftenEdges(std::vector<float>& samples) {
    // At most half the sound, so that the two ramps never overlap in a very short one.
    const size_t edge = std::min(samples.size() / 2, static_cast<size_t>(softEdge * rate));
    for (size_t i = 0; i < edge; ++i) {
        const float weight = static_cast<float>(i) / static_cast<float>(edge);
        samples[i] *= weight;
        samples[samples.size() - 1 - i] *= weight;
    }
}

/// The recipe itself, or its family's with the parameters that it gives.
std::vector<float> SynthesiseRecipe(const Value& recipe, const OrderedMap<std::string, float>& parameters) {
    Fields fields(recipe, parameters);
    const float length = fields.Require("length", 0.01f, longestSound);
    const float level = fields.Get("level", -6, MixerGroup::silence, loudestLevel);
    const Value* const loop = fields.Find("loop");
    const bool loops = loop && loop->AsBool();
    const auto seed = static_cast<uint32_t>(fields.Get("seed", 1, 0, 1e6f));
    const Value* const layers = fields.Find("layers");
    if (!layers || layers->AsList().empty())
        recipe.Fail("a sound needs at least one of its layers");
    // Marks the key as read. `Synthesise` has already used its values, which arrive here in
    // `parameters`.
    fields.Find("params");
    fields.RefuseUnreadKeys();

    const auto frames = static_cast<size_t>(length * rate);
    // A loop is rendered longer by this much for `CloseLoop` to use up: 0.05 s for a loop of 1 s,
    // but 0.025 s for one of 0.1 s, where a quarter of the length is less.
    const size_t fade = loops ? static_cast<size_t>(std::min(loopFade, length / 4) * rate) : 0;
    std::vector<float> samples(frames + fade);
    const float renderedLength = static_cast<float>(samples.size()) / rate;
    // A layer of a loop takes its default length from the buffer with its tail, or there would be
    // nothing to blend at the seam. Each layer has its own seed, so that two noises in a sound are
    // not the same noise.
    for (size_t i = 0; i < layers->AsList().size(); ++i)
        Render(ReadLayer(Fields(layers->AsList()[i], parameters), loops, loops ? renderedLength : length),
               seed * 131 + static_cast<uint32_t>(i), samples);
    if (loops)
        CloseLoop(samples, frames);
    else
        SoftenEdges(samples);

    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Scaling a peak near 0 would blow up mere rounding errors, and an infinite one has no useful
    // scale.
    if (!(peak > 1e-6f) || !std::isfinite(peak))
        recipe.Fail("the sound is silent");
    // The level is in decibels below or above a peak of 1: -6 gives a peak of about 0.5. Since the
    // peak is divided out, the gains of the layers matter only relative to one another.
    const float scale = std::pow(10.0f, level / 20) / peak;
    for (float& sample : samples)
        sample *= scale;
    return samples;
}

}  // namespace

void SoundFamilies::Add(const Value& definitions) {
    for (const auto& [name, definition] : definitions.AsMap()) {
        // The key is demanded even if its map is empty, because `Synthesise` reads it without a
        // further check.
        if (!definition.Find("params"))
            definition.Fail("a family of sounds has params, which its sounds set");
        if (families.Contains(name))
            definition.Fail(fmt::format("the family '{}' is defined twice", name));
        families.Add(name, definition);
    }
}

std::vector<float> Synthesise(const Value& recipe, const SoundFamilies& families) {
    const Value* const family = recipe.Find("family");
    if (!family)
        return SynthesiseRecipe(recipe, {});
    const Value* const definition = families.families.Find(family->AsText());
    if (!definition)
        family->Fail(fmt::format("there is no family of sounds '{}'", family->AsText()));

    OrderedMap<std::string, float> parameters;
    // Holds a reference to the map that the loop below fills, so a value or a default can use the
    // parameters that come before it.
    Fields given(recipe, parameters);
    given.Find("family");
    for (const auto& [name, fallback] : definition->At("params").AsMap()) {
        const Value* const value = given.Find(name);
        parameters[name] = given.Number(value ? *value : fallback);
    }
    // A sound of a family may give `family` and the parameters, nothing else: a `length` beside
    // them is refused unless the family has a parameter of that name.
    given.RefuseUnreadKeys();
    return SynthesiseRecipe(*definition, parameters);
}

}  // namespace Tools

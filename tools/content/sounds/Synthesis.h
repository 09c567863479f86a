/// Turns the recipe of a sound into samples: layers of oscillators and noise, each shaped by an envelope and a filter,
/// mixed and brought to the recipe's level. A recipe is
///
///     length: 0.4                 # seconds
///     level: -9                   # the peak, in decibels below full scale: -6 unless given, at most -1
///     loop: true                  # its end then leads into its start; false unless given
///     seed: 3                     # for the noise
///     layers:
///       - wave: sine              # or triangle, square, saw; or instead `noise: white` (pink, brown)
///         pitch: 880              # hertz, gliding to `to` by the layer's end
///         notes: [C5, -, G5]      # instead of a pitch: one a `step` of seconds, `-` rests, repeated; `transpose`
///         gain: 0.5               # of the layer's share in the mix
///         start: 0.1              # seconds; `length` runs to the sound's end unless given
///         envelope: {attack: 0.01, hold: 0, decay: 0.2, sustain: 0.3, release: 0.05}   # for each note
///         filter: {type: lowpass, cutoff: 2000, to: 500, q: 0.7}                    # or highpass, bandpass
///         tremolo: {rate: 6, depth: 0.5}                                            # depth from 0 to 1
///         vibrato: {rate: 5, depth: 0.2}                                            # depth in semitones
///
/// A family is such a recipe with `params: {pitch: 1568}`, whose names any number may use (`pitch * 1.5`); a sound
/// of it is `{family: coin, pitch: 1760}`.
#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

#include <string>
#include <vector>

namespace Tools {

using namespace Platform;

/// Recipes with parameters that related sounds share, so that a sound of a family is one line.
struct SoundFamilies {
    /// Takes a map from names to recipes that have `params`. Throws `DataError`.
    void Add(const Value& definitions);

    OrderedMap<std::string, Value> families;
};

/// The loudest that a recipe may ask for, in decibels below full scale: resampling can overshoot a little.
inline constexpr float loudestLevel = -1;

/// At `Sound::sampleRate`, between -1 and 1, with its peak at the recipe's `level`. Throws `DataError`.
std::vector<float> Synthesise(const Value& recipe, const SoundFamilies& families);

}  // namespace Tools

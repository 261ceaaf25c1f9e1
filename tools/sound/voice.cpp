/*
 * Turns a note into samples by adding up its partials, each a sine or a band of noise. PlayNote
 * picks the source, and AddPartial runs it block by block: Hertz gives the pitch, Envelope the
 * loudness, and the source is retuned before its samples are mixed into the shared buffer. Sources
 * carry phase or filter state from block to block, so each partial gets one of its own.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tessory::sound {
namespace {

using std::numbers::pi;

// Pitch and envelope are worked out once a block, and the envelope is interpolated within it.
constexpr std::size_t kBlock = 32;
constexpr double kBlockSeconds = static_cast<double>(kBlock) / kSampleRate;
constexpr double kHighestHertz = 16000;
constexpr double kBendSeconds = 0.018;
constexpr double kVibratoHertz = 5.2;
constexpr double kVibratoOnsetSeconds = 0.35;

// Smoothstep: flat at both ends and held at 0 and 1 beyond them, so callers may pass times past
// the end. 0.25 gives 0.0625 * 2.5, about 0.16.
double Ramp(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double Hertz(const Instrument& instrument, const Note& note, double time) {
  const double glide = std::lerp(note.pitch, note.endPitch, Ramp(time / note.length));
  const double bend = instrument.bend * std::exp(-time / kBendSeconds);
  const double vibrato = instrument.vibrato * Ramp(time / kVibratoOnsetSeconds) *
                         std::sin(2 * pi * kVibratoHertz * time);
  // Pitches count in semitones, with 69 at 440 Hz; 81 is twelve higher and gives 880.
  return 440 * std::exp2((glide + bend + vibrato - 69) / 12);
}

double Envelope(const Instrument& instrument, const Partial& partial, const Note& note,
                double time) {
  const double attack = instrument.attack + instrument.bloom * std::max(partial.ratio - 1, 0.0);
  const double held =
      instrument.release > 0 ? 1 - Ramp((time - note.length) / instrument.release) : 1;
  // The decay factor reaches a thousandth when time equals the partial's decay. AddPartial asks
  // for times after zero, so a zero attack divides to infinity, which Ramp clamps to 1.
  return partial.gain * Ramp(time / attack) * std::pow(0.001, time / partial.decay) * held;
}

// A sine made by turning a point round a circle, which keeps its phase as the pitch moves.
class Sine {
 public:
  void Tune(double hertz) {
    cos_ = std::cos(2 * pi * hertz / kSampleRate);
    sin_ = std::sin(2 * pi * hertz / kSampleRate);
  }

  double Next() {
    // The old x_ is still needed for y_, so the new one waits in a local.
    const double x = x_ * cos_ - y_ * sin_;
    y_ = x_ * sin_ + y_ * cos_;
    x_ = x;
    return y_;
  }

 private:
  double x_ = 1, y_ = 0, cos_ = 1, sin_ = 0;
};

// White noise through two state-variable band-passes, about as loud as a sine at any width.
class NoiseBand {
 public:
  NoiseBand(double q, unsigned seed) : damping_(1 / q), random_(seed) {}

  void Tune(double hertz) {
    slope_ = std::tan(pi * hertz / kSampleRate);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    // The band is about hertz / q wide and passes less noise as it narrows; this gain makes up for
    // it.
    makeUp_ = std::sqrt(kSampleRate / (hertz * damping_));
  }

  double Next() {
    double value = 2.0 * random_() / std::mt19937::max() - 1;
    for (Stage& stage : stages_) {
      const double band = scale_ * (stage.band + slope_ * (value - stage.low));
      stage.band = 2 * band - stage.band;
      stage.low += 2 * slope_ * band;
      value = band * damping_;
    }
    return value * makeUp_;
  }

 private:
  struct Stage {
    double band = 0, low = 0;
  };

  double damping_, slope_ = 0, scale_ = 0, makeUp_ = 0;
  Stage stages_[2];
  std::mt19937 random_;
};

template <typename Source>
void AddPartial(Source source, const Instrument& instrument, const Partial& partial,
                const Note& note, Samples& out) {
  const double seconds = instrument.release > 0
                             ? std::min(partial.decay, note.length + instrument.release)
                             : partial.decay;
  // The extra block leaves room to fade out: 100 frames make 100 / 32 + 1 = 4 blocks, and the last
  // one ramps down to zero.
  const std::size_t blocks = ToFrames(seconds) / kBlock + 1;
  out.resize(std::max(out.size(), blocks * kBlock));
  double level = 0;
  for (std::size_t block = 0; block < blocks; ++block) {
    const double time = (block + 1) * kBlockSeconds;
    const double hertz = Hertz(instrument, note, time) * partial.ratio;
    const bool silent = hertz > kHighestHertz || block + 1 == blocks;
    const double target = silent ? 0 : note.gain * Envelope(instrument, partial, note, time);
    const double rise = (target - level) / kBlock;
    source.Tune(std::min(hertz, kHighestHertz));
    for (std::size_t i = block * kBlock; i < (block + 1) * kBlock; ++i, level += rise) {
      out[i] += static_cast<float>(level * source.Next());
    }
  }
}

}  // namespace

Samples PlayNote(const Instrument& instrument, const Note& note, unsigned seed) {
  // Each noise partial draws its own seed, so their noises differ while the same note and seed
  // give the same samples.
  std::mt19937 seeds(seed);
  Samples out;
  for (const Partial& partial : instrument.partials) {
    if (partial.q > 0) {
      AddPartial(NoiseBand(partial.q, seeds()), instrument, partial, note, out);
    } else {
      AddPartial(Sine(), instrument, partial, note, out);
    }
  }
  return out;
}

}  // namespace tessory::sound

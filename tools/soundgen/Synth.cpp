// Renders clip recipes. Every copy of a layer is rendered on its own, scaled to peak 1, then
// mixed in at its gain; the mix is scaled to the clip's peak and rounded to 16 bits.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace hh::soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFs = kSampleRate;

// Our own generator: std's distributions differ between standard libraries.
class Rng {
 public:
  explicit Rng(uint32_t seed) {
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = static_cast<uint32_t>(z ^ (z >> 31)) | 1u;
  }
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double Signed() { return Unit() * 2.0 - 1.0; }                // [-1, 1)

 private:
  uint32_t state_;
};

// Band-pass state-variable filter (trapezoidal form: stable at any centre, safe to sweep).
// Unity gain at the centre.
class BandPass {
 public:
  double Process(double x, double centre, double q) {
    centre = std::clamp(centre, 20.0, 0.45 * kFs);
    const double g = std::tan(kPi * centre / kFs);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return k * v1;
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

class OnePoleLow {
 public:
  double Process(double x, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kFs);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

double Wrap(double phase) {
  return phase - std::floor(phase);
}

double Envelope(const Layer& l, double t) {
  double env = 1.0;
  if (l.attack > 0 && t < l.attack)
    env = t / l.attack;
  else if (l.decay > 0)
    env = std::exp(-(t - l.attack) / l.decay);
  if (l.release > 0 && t > l.length - l.release) env *= std::max(0.0, (l.length - t) / l.release);
  if (l.tremoloDepth > 0)
    env *= 1.0 - l.tremoloDepth * (0.5 - 0.5 * std::cos(2 * kPi * l.tremoloHz * t));
  return env;
}

// Partials of a struck metal bar (ratios of a free bar's modes) and their loudness.
constexpr double kBellRatio[] = {1.0, 2.756, 5.404, 8.933};
constexpr double kBellAmp[] = {1.0, 0.7, 0.45, 0.3};

// One copy of a layer, `n` samples, not yet scaled.
std::vector<double> RenderCopy(const Layer& l, int copy, size_t n) {
  std::vector<double> out(n);
  Rng rng(l.seed + static_cast<uint32_t>(copy));
  const double step = std::pow(l.pitchStep, copy);
  const double f0 = l.pitch * step;
  const double f1 = (l.pitchEnd > 0 ? l.pitchEnd : l.pitch) * step;
  double phase = 0;
  double bellPhase[4] = {0, 0, 0, 0};
  double jitter = 0;  // slow random pitch drift of a voice
  BandPass band, formant1, formant2;
  OnePoleLow low, low2, highSplit, voiceWarmth;
  for (size_t s = 0; s < n; ++s) {
    const double t = s / kFs;
    double f = f0 * std::pow(f1 / f0, t / l.length);
    if (l.vibratoDepth > 0) f *= 1.0 + l.vibratoDepth * std::sin(2 * kPi * l.vibratoHz * t);
    double x = 0;
    switch (l.source) {
      case Source::Sine:
        x = std::sin(2 * kPi * phase);
        break;
      case Source::Saw:
        x = 2 * phase - 1;
        break;
      case Source::Square:
        x = phase < 0.5 ? 1 : -1;
        break;
      case Source::Triangle:
        x = 4 * std::abs(phase - 0.5) - 1;
        break;
      case Source::Noise: {
        const double w = rng.Signed();
        x = l.q > 0 ? band.Process(w, f, l.q) : w;
        break;
      }
      case Source::Crackle: {
        const double w = rng.Unit() < l.breath * 1000.0 / kFs ? rng.Signed() : 0.0;
        x = l.q > 0 ? band.Process(w, f, l.q) : w;
        break;
      }
      case Source::Bell:
        for (int k = 0; k < 4; ++k) {
          x += kBellAmp[k] * std::sin(2 * kPi * bellPhase[k]) * std::exp(-t * 4.0 * k);
          bellPhase[k] = Wrap(bellPhase[k] + f * kBellRatio[k] / kFs);
        }
        break;
      case Source::Voice: {
        jitter += 0.02 * rng.Signed() - 0.002 * jitter;
        f *= 1.0 + 0.01 * jitter;
        const double glottal = 2 * phase - 1;
        const double src = (1 - l.breath) * glottal + l.breath * rng.Signed();
        x = formant1.Process(src, l.formant1, 6) + 0.6 * formant2.Process(src, l.formant2, 9);
        // A throat is no hiss generator: take the edge off above the formants.
        x = voiceWarmth.Process(x, 3000);
        break;
      }
    }
    phase = Wrap(phase + f / kFs);
    if (l.lowpass > 0) x = low2.Process(low.Process(x, l.lowpass), l.lowpass);
    if (l.highpass > 0) x -= highSplit.Process(x, l.highpass);
    out[s] = x * Envelope(l, t);
  }
  return out;
}

double CopyStart(const Layer& l, int copy) {
  double start = l.start + copy * l.every;
  if (l.everyJitter > 0 && copy > 0) {
    Rng rng(l.seed * 31u + static_cast<uint32_t>(copy));
    start += l.every * l.everyJitter * rng.Signed();
  }
  return std::max(0.0, start);
}

size_t TotalSamples(const ClipRecipe& clip) {
  if (clip.length > 0) return static_cast<size_t>(std::lround(clip.length * kFs));
  double end = 0;
  for (const Layer& l : clip.layers)
    for (int c = 0; c < l.repeat; ++c) end = std::max(end, CopyStart(l, c) + l.length);
  return static_cast<size_t>(std::ceil((end + 0.02) * kFs));
}

// Samples of overhang (0.1 s at most) that a loop folds back into its start.
size_t LoopOverlap(const ClipRecipe& clip, size_t total) {
  return clip.loop ? std::min(total / 2, static_cast<size_t>(0.1 * kFs)) : 0;
}

}  // namespace

double ClipSeconds(const ClipRecipe& clip) {
  return TotalSamples(clip) / kFs;
}

std::vector<int16_t> Render(const ClipRecipe& clip) {
  const size_t total = TotalSamples(clip);
  const size_t overlap = LoopOverlap(clip, total);
  std::vector<double> mix(total + overlap, 0.0);
  for (const Layer& l : clip.layers) {
    const size_t n = static_cast<size_t>(std::lround(l.length * kFs));
    for (int c = 0; c < l.repeat; ++c) {
      std::vector<double> copy = RenderCopy(l, c, n);
      double peak = 0;
      for (double v : copy) peak = std::max(peak, std::abs(v));
      if (peak <= 0) continue;
      const double gain = l.gain * std::pow(l.gainStep, c) / peak;
      const size_t offset = static_cast<size_t>(std::lround(CopyStart(l, c) * kFs));
      for (size_t s = 0; s < n && offset + s < mix.size(); ++s) mix[offset + s] += copy[s] * gain;
    }
  }
  for (size_t s = 0; s < overlap; ++s) {
    const double w = static_cast<double>(s) / overlap;
    mix[s] = mix[s] * w + mix[total + s] * (1.0 - w);
  }
  mix.resize(total);
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  const double scale = peak > 0 ? clip.peak / peak : 0.0;
  // A short fade at the very end, so a cut-off layer never ends in a click.
  const size_t fade = clip.loop ? 0 : std::min<size_t>(total, static_cast<size_t>(0.003 * kFs));
  std::vector<int16_t> out(total);
  for (size_t s = 0; s < total; ++s) {
    double v = mix[s] * scale;
    if (s + fade >= total && fade > 0) v *= static_cast<double>(total - 1 - s) / fade;
    out[s] = static_cast<int16_t>(std::clamp(std::lround(v * 32767.0), -32768l, 32767l));
  }
  return out;
}

}  // namespace hh::soundgen

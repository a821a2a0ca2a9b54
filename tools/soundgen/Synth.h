// Procedural sound synthesis for the game's clips: a clip is a sum of layers, each a tone, a noise
// or a voice with its own envelope, pitch sweep, filters and repeats. Plain data in, samples out;
// no randomness outside the fixed seeds, so the same recipe always renders the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh::soundgen {

constexpr int kSampleRate = 22050;  // Hz, mono

enum class Source {
  Sine,
  Saw,
  Square,
  Triangle,
  Noise,    // white noise, band-passed around the pitch when q > 0
  Crackle,  // sparse random clicks (sparks, rattles), band-passed like Noise
  Bell,     // inharmonic partials (struck metal), the higher ones fading faster
  Voice,    // saw "vocal folds" through two formant band-passes, plus breath noise
};

// One sound event. Times in seconds, frequencies in Hz, gains as fractions of full scale.
// Each copy is rendered, scaled to a peak of 1, then multiplied by its gain and mixed in.
struct Layer {
  Source source = Source::Sine;
  float start = 0;         // s after the clip starts
  float length = 0.1f;     // s
  float attack = 0.002f;   // s, linear rise
  float decay = 0;         // s, time constant of the exponential fall after the attack; 0 = hold
  float release = 0.005f;  // s, linear fade to silence at the end of the layer
  float pitch = 440;       // Hz at the start (tone pitch, noise band centre, voice pitch)
  float pitchEnd = 0;      // Hz at the end (exponential sweep); 0 = no sweep
  float q = 0;             // band-pass resonance for Noise/Crackle/Bell; 0 = unfiltered
  float lowpass = 0;       // Hz, two-pole low-pass after the source; 0 = off
  float highpass = 0;      // Hz, one-pole high-pass after the source; 0 = off
  float vibratoHz = 0;     // pitch wobble rate
  float vibratoDepth = 0;  // pitch wobble, fraction of the pitch
  float tremoloHz = 0;     // amplitude wobble rate
  float tremoloDepth = 0;  // 0..1
  float formant1 = 800;    // Hz, Voice only (an open "a")
  float formant2 = 1200;   // Hz, Voice only
  float breath = 0.15f;    // Voice: share of noise in the source, 0..1; Crackle: clicks per ms
  float gain = 1;          // peak of the first copy
  int repeat = 1;          // copies of the layer
  float every = 0;         // s between copies
  float everyJitter = 0;   // fraction of `every` by which each copy's start varies
  float pitchStep = 1;     // pitch factor from one copy to the next
  float gainStep = 1;      // gain factor from one copy to the next
  uint32_t seed = 1;       // noise seed of the first copy (the next copies add 1 each)
};

struct ClipRecipe {
  std::string path;    // under assets/sounds, without ".wav"
  float length = 0;    // s; 0 = until the last layer ends
  float peak = 0.85f;  // peak of the mixed clip, fraction of full scale
  // A loop (needs `length`): layers may run past the end; the overhang is cross-faded into the
  // start, so the clip repeats without a seam.
  bool loop = false;
  std::vector<Layer> layers;
};

// 16-bit samples at kSampleRate.
std::vector<int16_t> Render(const ClipRecipe& clip);

// Seconds the rendered clip lasts.
double ClipSeconds(const ClipRecipe& clip);

}  // namespace hh::soundgen

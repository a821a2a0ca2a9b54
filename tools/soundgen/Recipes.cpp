// The clip table. Each clip is a few layers (see Layer in Synth.h for the fields and units);
// the helpers below are the building blocks that several clips share. The table is kept in
// compact rows by hand: one layer per row or two reads better than one field per line.
#include "Recipes.h"

namespace hh::soundgen {

namespace {

using S = Source;

// clang-format off

// A low body hit: a sine falling an octave.
Layer Thud(float start, float pitch, float decay, float gain) {
  return {.source = S::Sine, .start = start, .length = decay * 5, .attack = 0.001f,
          .decay = decay, .pitch = pitch, .pitchEnd = pitch * 0.5f, .gain = gain};
}

// A short band of noise: knocks, clicks, scuffs.
Layer Knock(float start, float band, float q, float decay, float gain, uint32_t seed) {
  return {.source = S::Noise, .start = start, .length = decay * 4, .attack = 0.001f,
          .decay = decay, .pitch = band, .q = q, .gain = gain, .seed = seed};
}

// Low-passed noise: the body of steps, falls and crashes.
Layer Rumble(float start, float length, float decay, float lowpass, float gain, uint32_t seed) {
  return {.source = S::Noise, .start = start, .length = length, .attack = 0.002f,
          .decay = decay, .lowpass = lowpass, .gain = gain, .seed = seed};
}

// A wooden creak: a slow rough "voice" (stick-slip of a hinge). `rough` in Hz.
Layer Creak(float start, float length, float pitch, float pitchEnd, float rough, float formant1,
            float formant2, float gain, uint32_t seed) {
  return {.source = S::Voice, .start = start, .length = length, .attack = 0.08f,
          .release = 0.2f, .pitch = pitch, .pitchEnd = pitchEnd, .vibratoHz = 2.5f,
          .vibratoDepth = 0.08f, .tremoloHz = rough, .tremoloDepth = 0.6f,
          .formant1 = formant1, .formant2 = formant2, .breath = 0.3f, .gain = gain,
          .seed = seed};
}

// One dog bark: a falling open vowel with a noisy onset (BarkBurst).
Layer Bark(float start, float pitch, float lowpass, float gain, uint32_t seed) {
  return {.source = S::Voice, .start = start, .length = 0.18f, .attack = 0.006f,
          .decay = 0.07f, .pitch = pitch, .pitchEnd = pitch * 0.6f, .lowpass = lowpass,
          .formant1 = 950, .formant2 = 1700, .breath = 0.35f, .gain = gain, .seed = seed};
}
Layer BarkBurst(float start, float lowpass, float gain, uint32_t seed) {
  return {.source = S::Noise, .start = start, .length = 0.08f, .attack = 0.002f,
          .decay = 0.025f, .pitch = 1100, .q = 1.5f, .lowpass = lowpass, .gain = gain,
          .seed = seed};
}

// A laugh: `count` syllables of a vowel, each with a breathy "h" in front (LaughBreath).
Layer LaughVowel(float pitch, float formant1, float formant2, int count, float every,
                 float syllable, uint32_t seed) {
  return {.source = S::Voice, .start = 0.04f, .length = syllable, .attack = 0.015f,
          .decay = syllable * 0.45f, .pitch = pitch, .pitchEnd = pitch * 0.85f,
          .vibratoHz = 7, .vibratoDepth = 0.04f, .formant1 = formant1, .formant2 = formant2,
          .breath = 0.3f, .repeat = count, .every = every, .everyJitter = 0.08f,
          .pitchStep = 0.97f, .gainStep = 0.92f, .seed = seed};
}
Layer LaughBreath(int count, float every, uint32_t seed) {
  return {.source = S::Noise, .length = 0.06f, .attack = 0.02f, .decay = 0.03f,
          .pitch = 1500, .q = 1, .gain = 0.25f, .repeat = count, .every = every,
          .everyJitter = 0.08f, .gainStep = 0.92f, .seed = seed};
}

// One footstep: a soft heel thump, the sole on the floor and a faint scuff.
std::vector<Layer> Step(float start, float lowpass, float pitch, uint32_t seed) {
  return {Rumble(start, 0.18f, 0.035f, lowpass, 1.0f, seed), Thud(start, pitch, 0.03f, 0.6f),
          Knock(start + 0.01f, 1600, 1, 0.012f, 0.25f, seed + 100)};
}

// A struck metal part.
Layer Metal(float start, float pitch, float decay, float gain) {
  return {.source = S::Bell, .start = start, .length = decay * 4, .attack = 0.001f,
          .decay = decay, .pitch = pitch, .gain = gain};
}

// A played note with a soft fall.
Layer Note(S source, float start, float length, float pitch, float gain) {
  return {.source = source, .start = start, .length = length, .attack = 0.01f,
          .decay = length * 0.5f, .release = 0.05f, .pitch = pitch, .lowpass = 3000,
          .gain = gain};
}

std::vector<Layer> Join(std::initializer_list<std::vector<Layer>> parts) {
  std::vector<Layer> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<ClipRecipe> MakeRecipes() {
  return {
    // --- pick-up and put-down, drink, cabinets
    {.path = "Sound/SoundPut",
     .layers = {Thud(0, 110, 0.06f, 1.0f), Knock(0, 1800, 1.2f, 0.012f, 0.35f, 11)}},
    // Three gulps, each a little higher.
    {.path = "Sound/SoundDrink",
     .layers = {{.source = S::Noise, .start = 0.05f, .length = 0.18f, .attack = 0.02f,
                 .decay = 0.07f,
                 .pitch = 350, .pitchEnd = 700, .q = 6, .gain = 0.9f,
                 .repeat = 3, .every = 0.36f, .pitchStep = 1.08f, .seed = 21},
                {.source = S::Sine, .start = 0.05f, .length = 0.12f, .attack = 0.005f,
                 .decay = 0.04f,
                 .pitch = 180, .pitchEnd = 320, .gain = 0.5f,
                 .repeat = 3, .every = 0.36f, .pitchStep = 1.08f}}},
    {.path = "Sound/SoundCabinet",
     .layers = {Creak(0, 0.55f, 90, 140, 28, 700, 1900, 0.7f, 31),
                Thud(0.55f, 100, 0.06f, 1.0f), Knock(0.55f, 1200, 2, 0.01f, 0.4f, 32)}},

    // --- doors, grates, safes
    // The latch clicks twice, then the hinge creaks.
    {.path = "Sound/SoundDoor2",
     .layers = {{.source = S::Noise, .length = 0.03f, .attack = 0.001f, .decay = 0.005f,
                 .pitch = 3000, .q = 3, .gain = 0.6f, .repeat = 2, .every = 0.06f, .seed = 41},
                Creak(0.12f, 1.0f, 70, 110, 22, 600, 1500, 0.8f, 42)}},
    {.path = "Sound/doorOpen",
     .layers = {{.source = S::Noise, .length = 0.03f, .attack = 0.001f, .decay = 0.005f,
                 .pitch = 3500, .q = 3, .gain = 0.5f, .seed = 51},
                Creak(0.08f, 0.9f, 130, 200, 35, 900, 2400, 0.7f, 52)}},
    // The rattle of a locked door: the handle knocking in its latch (same seed: same timing).
    {.path = "Sound/doorClose",
     .layers = {{.source = S::Bell, .length = 0.07f, .attack = 0.001f, .decay = 0.02f,
                 .pitch = 900, .gain = 0.6f,
                 .repeat = 5, .every = 0.1f, .everyJitter = 0.25f, .pitchStep = 1.02f,
                 .gainStep = 0.9f, .seed = 61},
                {.source = S::Noise, .length = 0.04f, .attack = 0.001f, .decay = 0.01f,
                 .pitch = 2500, .q = 3, .gain = 0.5f,
                 .repeat = 5, .every = 0.1f, .everyJitter = 0.25f, .gainStep = 0.9f, .seed = 61},
                {.source = S::Noise, .length = 0.08f, .attack = 0.001f, .decay = 0.02f,
                 .pitch = 300, .q = 1, .gain = 0.5f,
                 .repeat = 5, .every = 0.1f, .everyJitter = 0.25f, .gainStep = 0.9f, .seed = 61}}},
    // A grate scraping open, then clanking against its frame.
    {.path = "Sound/OpenMetal",
     .layers = {{.source = S::Noise, .length = 0.7f, .attack = 0.1f, .release = 0.2f,
                 .pitch = 1500, .pitchEnd = 2500, .q = 4, .tremoloHz = 14, .tremoloDepth = 0.5f,
                 .gain = 0.5f, .seed = 71},
                Metal(0.65f, 420, 0.14f, 1.0f), Metal(0.68f, 610, 0.12f, 0.6f),
                Knock(0.65f, 2000, 1, 0.01f, 0.5f, 72)}},
    {.path = "Sound/safeclick",
     .layers = {{.source = S::Noise, .length = 0.025f, .attack = 0.001f, .decay = 0.004f,
                 .pitch = 3500, .q = 4, .repeat = 3, .every = 0.12f, .gainStep = 0.7f, .seed = 81},
                {.source = S::Bell, .length = 0.1f, .attack = 0.001f, .decay = 0.02f,
                 .pitch = 1800, .gain = 0.3f, .repeat = 3, .every = 0.12f, .gainStep = 0.7f}}},
    {.path = "Sound/metalhit",
     .layers = {Metal(0, 520, 0.21f, 1.0f), Metal(0, 1230, 0.15f, 0.5f),
                Knock(0, 4000, 1, 0.006f, 0.5f, 91)}},

    // --- keypad and success
    {.path = "Sound/soundBeep", .peak = 0.35f,
     .layers = {{.source = S::Square, .length = 0.12f, .attack = 0.003f, .release = 0.01f,
                 .pitch = 1000, .lowpass = 4000}}},
    // Three rising beeps (about a fourth apart).
    {.path = "Sound/openCode", .peak = 0.35f,
     .layers = {{.source = S::Square, .length = 0.13f, .attack = 0.003f, .release = 0.02f,
                 .pitch = 880, .lowpass = 4000, .repeat = 3, .every = 0.14f, .pitchStep = 1.335f}}},
    // A rising C major arpeggio.
    {.path = "Sound/SoundComplete", .peak = 0.6f,
     .layers = {Note(S::Triangle, 0.00f, 0.6f, 523.25f, 0.8f),
                Note(S::Triangle, 0.12f, 0.6f, 659.25f, 0.8f),
                Note(S::Triangle, 0.24f, 0.6f, 783.99f, 0.8f),
                Note(S::Triangle, 0.36f, 0.7f, 1046.5f, 0.9f),
                Note(S::Sine, 0.36f, 0.7f, 2093.0f, 0.25f)}},

    // --- the stun gun and the electrics
    // Mains buzz, sparks, hiss and a falling zap.
    {.path = "Sound/electricsound",
     .layers = {{.source = S::Saw, .length = 0.7f, .attack = 0.005f, .release = 0.15f,
                 .pitch = 110, .lowpass = 3000, .tremoloHz = 60, .tremoloDepth = 0.6f,
                 .gain = 0.6f},
                {.source = S::Crackle, .length = 0.75f, .attack = 0.001f, .decay = 0.3f,
                 .highpass = 1000, .breath = 3, .seed = 131},
                {.source = S::Noise, .length = 0.7f, .attack = 0.002f, .decay = 0.25f,
                 .pitch = 5000, .q = 1, .gain = 0.4f, .seed = 132},
                {.source = S::Sine, .length = 0.15f, .attack = 0.001f, .decay = 0.05f,
                 .pitch = 2000, .pitchEnd = 200, .gain = 0.5f}}},
    // A relay clunks and the hum winds down.
    {.path = "sound/SoundElectricalReset",
     .layers = {Knock(0, 800, 1.5f, 0.015f, 0.8f, 141), Metal(0, 300, 0.05f, 0.4f),
                {.source = S::Saw, .start = 0.05f, .length = 0.9f, .attack = 0.01f, .decay = 0.35f,
                 .pitch = 240, .pitchEnd = 40, .lowpass = 2000, .gain = 0.7f},
                {.source = S::Sine, .start = 0.05f, .length = 0.9f, .attack = 0.01f, .decay = 0.3f,
                 .pitch = 100, .pitchEnd = 50, .gain = 0.5f}}},

    // --- breaking things
    {.path = "Sound/breakwood",
     .layers = {{.source = S::Crackle, .length = 0.25f, .attack = 0.001f, .decay = 0.06f,
                 .pitch = 1500, .q = 0.8f, .breath = 4, .seed = 151},
                {.source = S::Noise, .length = 0.3f, .attack = 0.001f, .decay = 0.08f,
                 .pitch = 700, .q = 1.5f, .gain = 0.7f, .seed = 152},
                Thud(0.05f, 120, 0.08f, 0.6f),
                {.source = S::Noise, .start = 0.15f, .length = 0.04f, .attack = 0.001f,
                 .decay = 0.01f,
                 .pitch = 2500, .q = 3, .gain = 0.35f,
                 .repeat = 4, .every = 0.12f, .everyJitter = 0.4f, .gainStep = 0.7f, .seed = 153}}},
    // A rumbling collapse with falling debris.
    {.path = "Sound/wallBreak",
     .layers = {Rumble(0, 1.4f, 0.4f, 300, 1.0f, 161), Thud(0, 60, 0.16f, 0.8f),
                {.source = S::Noise, .start = 0.1f, .length = 0.06f, .attack = 0.001f,
                 .decay = 0.015f,
                 .pitch = 1200, .q = 2, .gain = 0.5f,
                 .repeat = 10, .every = 0.11f, .everyJitter = 0.5f, .gainStep = 0.85f, .seed = 162},
                {.source = S::Crackle, .length = 0.6f, .attack = 0.001f, .decay = 0.2f,
                 .pitch = 2000, .q = 1, .breath = 2, .gain = 0.5f, .seed = 163}}},
    // Boxes tumbling: a crash, then bounces and knocks.
    {.path = "Sound/SoundBoxCrash",
     .layers = {Rumble(0, 0.5f, 0.12f, 1500, 1.0f, 171),
                {.source = S::Sine, .length = 0.2f, .attack = 0.001f, .decay = 0.05f,
                 .pitch = 140, .pitchEnd = 70, .gain = 0.8f,
                 .repeat = 4, .every = 0.17f, .everyJitter = 0.3f, .gainStep = 0.7f, .seed = 172},
                {.source = S::Noise, .length = 0.05f, .attack = 0.001f, .decay = 0.012f,
                 .pitch = 900, .q = 2, .gain = 0.5f,
                 .repeat = 6, .every = 0.14f, .everyJitter = 0.4f, .gainStep = 0.8f, .seed = 173}}},
    {.path = "Sound/SoundBoxCrash2",
     .layers = {Rumble(0, 0.4f, 0.1f, 1200, 1.0f, 181),
                {.source = S::Sine, .length = 0.2f, .attack = 0.001f, .decay = 0.05f,
                 .pitch = 110, .pitchEnd = 60, .gain = 0.8f,
                 .repeat = 3, .every = 0.2f, .everyJitter = 0.3f, .gainStep = 0.7f, .seed = 182},
                {.source = S::Noise, .length = 0.05f, .attack = 0.001f, .decay = 0.012f,
                 .pitch = 700, .q = 2, .gain = 0.5f,
                 .repeat = 4, .every = 0.16f, .everyJitter = 0.4f, .gainStep = 0.8f, .seed = 183}}},
    // A door bursting out of its frame and landing.
    {.path = "sound/SoundDoorCrash",
     .layers = {Thud(0, 80, 0.12f, 1.0f), Rumble(0, 0.6f, 0.15f, 800, 0.9f, 191),
                {.source = S::Crackle, .length = 0.3f, .attack = 0.001f, .decay = 0.08f,
                 .pitch = 1200, .q = 0.8f, .breath = 5, .gain = 0.7f, .seed = 192},
                Thud(0.55f, 90, 0.08f, 0.5f), Rumble(0.55f, 0.3f, 0.06f, 600, 0.4f, 193)}},

    // --- hits, falls and death
    {.path = "sound/kickSound",
     .layers = {Thud(0, 150, 0.06f, 1.0f), Rumble(0, 0.08f, 0.015f, 3000, 0.7f, 201),
                Knock(0, 800, 1, 0.03f, 0.4f, 202)}},
    // The player hitting the floor, with a grunt.
    {.path = "sound/SoundDropMe",
     .layers = {Thud(0, 70, 0.1f, 1.0f), Rumble(0, 0.3f, 0.06f, 500, 0.7f, 211),
                {.source = S::Noise, .length = 0.25f, .attack = 0.02f, .decay = 0.08f,
                 .pitch = 2000, .q = 1, .gain = 0.25f, .seed = 212},
                {.source = S::Voice, .length = 0.2f, .attack = 0.01f, .decay = 0.08f,
                 .pitch = 180, .pitchEnd = 120, .formant1 = 600, .formant2 = 1100,
                 .breath = 0.5f, .gain = 0.4f, .seed = 213}}},
    // The catch: a low dissonant swell over a heavy hit, with a thin high whine.
    {.path = "sound/deadman",
     .layers = {{.source = S::Saw, .length = 1.7f, .attack = 0.02f, .decay = 0.6f,
                 .pitch = 55, .lowpass = 900, .vibratoHz = 5, .vibratoDepth = 0.01f},
                {.source = S::Saw, .length = 1.7f, .attack = 0.02f, .decay = 0.6f,
                 .pitch = 58.3f, .lowpass = 900, .gain = 0.8f},
                {.source = S::Saw, .length = 1.7f, .attack = 0.02f, .decay = 0.6f,
                 .pitch = 82.4f, .lowpass = 900, .gain = 0.6f},
                Rumble(0, 0.4f, 0.1f, 2000, 0.8f, 221), Thud(0, 90, 0.12f, 0.9f),
                {.source = S::Sine, .length = 1.4f, .attack = 0.05f, .decay = 0.5f,
                 .pitch = 1760, .pitchEnd = 1700, .vibratoHz = 7, .vibratoDepth = 0.02f,
                 .gain = 0.25f}}},
    // The player's scream, falling.
    {.path = "soundHuman/SoundDeathMe",
     .layers = {{.source = S::Voice, .length = 1.1f, .attack = 0.03f, .release = 0.25f,
                 .pitch = 520, .pitchEnd = 300, .vibratoHz = 6, .vibratoDepth = 0.04f,
                 .formant1 = 850, .formant2 = 1250, .breath = 0.4f, .seed = 231},
                {.source = S::Noise, .length = 1.1f, .attack = 0.03f, .release = 0.25f,
                 .pitch = 2500, .q = 2, .gain = 0.2f, .seed = 232}}},

    // --- dogs
    // A growl, then two barks.
    {.path = "sound/soundDogAttack",
     .layers = {{.source = S::Voice, .length = 0.5f, .attack = 0.03f, .release = 0.1f,
                 .pitch = 85, .tremoloHz = 30, .tremoloDepth = 0.8f,
                 .formant1 = 500, .formant2 = 1400, .breath = 0.5f, .gain = 0.6f, .seed = 241},
                Bark(0.45f, 420, 0, 1.0f, 242), BarkBurst(0.45f, 0, 0.4f, 243),
                Bark(0.7f, 400, 0, 0.9f, 244), BarkBurst(0.7f, 0, 0.35f, 245)}},
    // Heard from across the house: duller.
    {.path = "sound/soundDogVoice",
     .layers = {Bark(0, 380, 2500, 1.0f, 251), BarkBurst(0, 2500, 0.3f, 252),
                Bark(0.3f, 360, 2500, 0.9f, 253), BarkBurst(0.3f, 2500, 0.3f, 254),
                Bark(0.9f, 390, 2500, 0.9f, 255), BarkBurst(0.9f, 2500, 0.3f, 256)}},
    // A pack barking over each other: three dogs, three voices.
    {.path = "soundHuman/SoundDogs",
     .layers = {{.source = S::Voice, .length = 0.18f, .attack = 0.006f, .decay = 0.07f,
                 .pitch = 400, .pitchEnd = 240, .formant1 = 950, .formant2 = 1700, .breath = 0.35f,
                 .repeat = 5, .every = 0.38f, .everyJitter = 0.3f, .seed = 261},
                {.source = S::Voice, .start = 0.17f, .length = 0.16f, .attack = 0.006f,
                 .decay = 0.06f,
                 .pitch = 560, .pitchEnd = 330, .formant1 = 1100, .formant2 = 2000, .breath = 0.35f,
                 .gain = 0.8f, .repeat = 4, .every = 0.45f, .everyJitter = 0.3f, .seed = 271},
                {.source = S::Voice, .start = 0.3f, .length = 0.2f, .attack = 0.006f,
                 .decay = 0.08f,
                 .pitch = 300, .pitchEnd = 180, .formant1 = 800, .formant2 = 1500, .breath = 0.4f,
                 .gain = 0.8f, .repeat = 3, .every = 0.55f, .everyJitter = 0.3f, .seed = 281}}},

    // --- people: laughs ("ho ho", "he he", "ha ha") and the whistle
    {.path = "soundHuman/SoundGrandpaLaught1",
     .layers = {LaughVowel(130, 550, 900, 6, 0.22f, 0.17f, 291), LaughBreath(6, 0.22f, 291)}},
    {.path = "soundHuman/SoundGrannyLaught1",
     .layers = {LaughVowel(330, 500, 2300, 8, 0.17f, 0.13f, 301), LaughBreath(8, 0.17f, 301)}},
    {.path = "soundHuman/SoundGrannyLaught2",
     .layers = {LaughVowel(380, 850, 1350, 7, 0.16f, 0.12f, 311), LaughBreath(7, 0.16f, 311)}},
    // The whistle that calls the dogs: up, then a long falling note.
    {.path = "soundHuman/SoundSvist", .peak = 0.5f,
     .layers = {{.source = S::Sine, .length = 0.35f, .attack = 0.03f, .release = 0.05f,
                 .pitch = 1200, .pitchEnd = 2400},
                {.source = S::Sine, .start = 0.45f, .length = 0.7f, .attack = 0.02f,
                 .release = 0.15f,
                 .pitch = 1800, .pitchEnd = 1100, .vibratoHz = 5, .vibratoDepth = 0.01f},
                {.source = S::Noise, .length = 1.15f, .attack = 0.03f, .release = 0.15f,
                 .pitch = 2000, .q = 3, .gain = 0.08f, .seed = 321}}},

    // --- clips that audio sources play. Footsteps: one step each, picked at random.
    {.path = "clips/footstep1", .layers = Step(0, 500, 85, 401)},
    {.path = "clips/footstep2", .layers = Step(0, 650, 80, 402)},
    {.path = "clips/footstep3", .layers = Step(0, 560, 90, 403)},
    {.path = "clips/footstep4", .layers = Step(0, 720, 75, 404)},
    {.path = "clips/land",
     .layers = {Thud(0, 90, 0.08f, 1.0f), Rumble(0, 0.25f, 0.05f, 700, 0.8f, 411),
                Knock(0, 1800, 1, 0.02f, 0.3f, 412)}},
    // Step loops: one walking cycle each.
    {.path = "clips/stepsLoop", .length = 0.5f, .loop = true, .layers = Step(0, 600, 85, 421)},
    {.path = "clips/grandpaSteps", .length = 1.0f, .loop = true,
     .layers = Join({Step(0, 420, 70, 431), Step(0.5f, 450, 68, 432)})},
    {.path = "clips/grannySteps", .length = 0.9f, .loop = true,
     .layers = Join({Step(0, 550, 90, 441), Step(0.45f, 580, 88, 442),
                     {{.source = S::Noise, .start = 0.1f, .length = 0.25f, .attack = 0.05f,
                       .decay = 0.08f,
                       .pitch = 2500, .q = 1, .gain = 0.2f, .repeat = 2, .every = 0.45f,
                       .seed = 443}}})},
    // Four paws: soft pads and claw clicks.
    {.path = "clips/dogSteps", .length = 0.5f, .loop = true,
     .layers = {{.source = S::Noise, .length = 0.06f, .attack = 0.001f, .decay = 0.015f,
                 .lowpass = 900, .repeat = 4, .every = 0.125f, .everyJitter = 0.15f,
                 .gainStep = 0.9f,
                 .seed = 451},
                {.source = S::Noise, .start = 0.005f, .length = 0.02f, .attack = 0.001f,
                 .decay = 0.004f,
                 .pitch = 4000, .q = 3, .gain = 0.3f,
                 .repeat = 4, .every = 0.125f, .everyJitter = 0.15f, .seed = 451}}},
    // Being dragged across the floor. Continuous loops run 0.1 s past the end for the cross-fade.
    {.path = "clips/drag", .length = 1.0f, .loop = true,
     .layers = {{.source = S::Noise, .length = 1.1f, .attack = 0, .release = 0,
                 .lowpass = 700, .tremoloHz = 2, .tremoloDepth = 0.6f, .seed = 461},
                {.source = S::Noise, .length = 1.1f, .attack = 0, .release = 0,
                 .pitch = 1800, .q = 2, .tremoloHz = 4, .tremoloDepth = 0.8f, .gain = 0.3f,
                 .seed = 462}}},
    // An old radio: a tinny tune (A minor) over a bass and hiss.
    {.path = "clips/radio", .length = 2.0f, .peak = 0.6f, .loop = true,
     .layers = {Note(S::Triangle, 0.00f, 0.25f, 440.0f, 0.8f),
                Note(S::Triangle, 0.25f, 0.25f, 523.25f, 0.8f),
                Note(S::Triangle, 0.50f, 0.25f, 659.25f, 0.8f),
                Note(S::Triangle, 0.75f, 0.25f, 587.33f, 0.8f),
                Note(S::Triangle, 1.00f, 0.25f, 523.25f, 0.8f),
                Note(S::Triangle, 1.25f, 0.25f, 493.88f, 0.8f),
                Note(S::Triangle, 1.50f, 0.50f, 440.0f, 0.8f),
                Note(S::Sine, 0.00f, 1.0f, 110.0f, 0.5f), Note(S::Sine, 1.0f, 1.0f, 82.41f, 0.5f),
                {.source = S::Noise, .length = 2.1f, .attack = 0, .release = 0,
                 .pitch = 3000, .q = 0.7f, .gain = 0.15f, .seed = 471}}},
    // The escape car: the idle (30 firings a second), and the starter before the engine catches.
    {.path = "clips/carEngine", .length = 1.0f, .peak = 0.6f, .loop = true,
     .layers = {{.source = S::Saw, .length = 1.1f, .attack = 0, .release = 0,
                 .pitch = 45, .lowpass = 400, .tremoloHz = 30, .tremoloDepth = 0.6f},
                {.source = S::Noise, .length = 1.1f, .attack = 0, .release = 0,
                 .lowpass = 300, .tremoloHz = 30, .tremoloDepth = 0.5f, .gain = 0.3f,
                 .seed = 481}}},
    {.path = "clips/engineStart",
     .layers = {{.source = S::Saw, .length = 0.7f, .attack = 0.01f, .release = 0.05f,
                 .pitch = 20, .pitchEnd = 28, .lowpass = 600, .tremoloHz = 12, .tremoloDepth = 0.8f,
                 .gain = 0.6f},
                Thud(0.7f, 70, 0.08f, 0.7f),
                {.source = S::Saw, .start = 0.7f, .length = 0.9f, .attack = 0.02f, .release = 0.2f,
                 .pitch = 30, .pitchEnd = 45, .lowpass = 500, .tremoloHz = 30,
                 .tremoloDepth = 0.6f},
                {.source = S::Noise, .length = 1.6f, .attack = 0.01f, .release = 0.2f,
                 .lowpass = 300, .gain = 0.3f, .seed = 491}}},
    // Clips for scene sources beyond the ones above: a key picked up, the dog eating, an alarm,
    // breaking glass and a lone hinge creak.
    {.path = "clips/pickup",
     .layers = {{.source = S::Bell, .length = 0.15f, .attack = 0.001f, .decay = 0.04f,
                 .pitch = 2200, .gain = 0.8f, .repeat = 3, .every = 0.05f, .everyJitter = 0.3f,
                 .pitchStep = 1.15f, .gainStep = 0.8f, .seed = 511},
                Knock(0, 4000, 2, 0.008f, 0.4f, 512)}},
    {.path = "clips/eating", .length = 0.8f, .loop = true,
     .layers = {{.source = S::Crackle, .length = 0.12f, .attack = 0.005f, .decay = 0.04f,
                 .pitch = 1500, .q = 1, .breath = 3, .repeat = 4, .every = 0.2f,
                 .everyJitter = 0.2f, .gainStep = 0.9f, .seed = 521},
                {.source = S::Noise, .length = 0.1f, .attack = 0.01f, .decay = 0.03f,
                 .lowpass = 300, .gain = 0.7f, .repeat = 4, .every = 0.2f, .everyJitter = 0.2f,
                 .seed = 521}}},
    {.path = "clips/alarm", .length = 1.0f, .peak = 0.4f, .loop = true,
     .layers = {{.source = S::Square, .length = 0.24f, .attack = 0.005f, .release = 0.01f,
                 .pitch = 880, .lowpass = 3000, .repeat = 2, .every = 0.5f},
                {.source = S::Square, .start = 0.25f, .length = 0.24f, .attack = 0.005f,
                 .release = 0.01f, .pitch = 660, .lowpass = 3000, .repeat = 2, .every = 0.5f}}},
    {.path = "clips/glass",
     .layers = {{.source = S::Crackle, .length = 0.5f, .attack = 0.001f, .decay = 0.12f,
                 .pitch = 5000, .q = 1, .breath = 6, .seed = 531},
                Metal(0, 2600, 0.1f, 0.6f), Metal(0.01f, 3700, 0.08f, 0.4f),
                {.source = S::Noise, .length = 0.3f, .attack = 0.001f, .decay = 0.08f,
                 .highpass = 3000, .gain = 0.5f, .seed = 532},
                {.source = S::Bell, .start = 0.15f, .length = 0.08f, .attack = 0.001f,
                 .decay = 0.02f, .pitch = 4200, .gain = 0.3f, .repeat = 6, .every = 0.1f,
                 .everyJitter = 0.5f, .pitchStep = 0.93f, .gainStep = 0.8f, .seed = 533}}},
    {.path = "clips/doorCreak", .layers = {Creak(0, 0.9f, 110, 170, 30, 800, 2100, 1.0f, 541)}},
    // Outdoor air, and the ending's calm A major chord.
    {.path = "clips/wind", .length = 2.0f, .loop = true,
     .layers = {{.source = S::Noise, .length = 2.1f, .attack = 0, .release = 0,
                 .pitch = 400, .q = 3, .tremoloHz = 0.5f, .tremoloDepth = 0.5f, .seed = 501},
                {.source = S::Noise, .length = 2.1f, .attack = 0, .release = 0,
                 .lowpass = 300, .gain = 0.5f, .seed = 502}}},
    {.path = "clips/finishTheme", .length = 2.0f, .peak = 0.45f, .loop = true,
     .layers = {{.source = S::Sine, .length = 2.1f, .attack = 0, .release = 0,
                 .pitch = 220, .tremoloHz = 1, .tremoloDepth = 0.3f},
                {.source = S::Sine, .length = 2.1f, .attack = 0, .release = 0,
                 .pitch = 277.18f, .tremoloHz = 1, .tremoloDepth = 0.3f, .gain = 0.7f},
                {.source = S::Sine, .length = 2.1f, .attack = 0, .release = 0,
                 .pitch = 329.63f, .tremoloHz = 1, .tremoloDepth = 0.3f, .gain = 0.6f}}},

    // --- ambience and cues. Loops longer than a footstep so the ear does not catch the repeat;
    // every slow wobble (tremolo) fits a whole number of times into its loop, so the level at
    // the end meets the level at the start.
    // Night wind round the house: a hollow band that swells in two gusts, a low rumble and a
    // thin whistle that rises once per loop.
    {.path = "clips/windNight", .length = 8.0f, .peak = 0.6f, .loop = true,
     .layers = {{.source = S::Noise, .length = 8.1f, .attack = 0, .release = 0,
                 .pitch = 380, .q = 2.5f, .tremoloHz = 0.25f, .tremoloDepth = 0.55f, .seed = 601},
                {.source = S::Noise, .length = 8.1f, .attack = 0, .release = 0,
                 .lowpass = 220, .tremoloHz = 0.125f, .tremoloDepth = 0.3f, .gain = 0.6f,
                 .seed = 602},
                {.source = S::Noise, .length = 8.1f, .attack = 0, .release = 0,
                 .pitch = 1250, .q = 9, .tremoloHz = 0.125f, .tremoloDepth = 0.9f,
                 .gain = 0.22f, .seed = 603}}},
    // An old house settling: three slow creaks of floorboards and beams, a far knock, over a
    // faint low room tone that never stops.
    {.path = "clips/houseCreaks", .length = 8.0f, .peak = 0.5f, .loop = true,
     .layers = {Creak(0.6f, 0.9f, 75, 95, 18, 500, 1300, 0.9f, 611),
                Creak(3.7f, 1.2f, 120, 90, 26, 700, 1800, 0.7f, 612),
                Creak(6.1f, 0.7f, 95, 130, 22, 600, 1500, 0.6f, 613),
                Knock(5.2f, 300, 1.2f, 0.03f, 0.35f, 614), Thud(5.2f, 70, 0.05f, 0.3f),
                {.source = S::Noise, .length = 8.1f, .attack = 0, .release = 0,
                 .lowpass = 160, .gain = 0.25f, .seed = 615}}},
    // A wall clock: a bright tick and a duller tock, one a second, with the case's wooden ring.
    {.path = "clips/clockTick", .length = 2.0f, .peak = 0.5f, .loop = true,
     .layers = {Knock(0.0f, 3200, 4, 0.004f, 1.0f, 621), Metal(0.0f, 2100, 0.012f, 0.3f),
                Thud(0.0f, 420, 0.02f, 0.35f),
                Knock(1.0f, 2500, 4, 0.004f, 0.85f, 622), Metal(1.0f, 1800, 0.012f, 0.25f),
                Thud(1.0f, 380, 0.02f, 0.3f)}},
    // The chase: a driving low pulse at 120 beats a minute, a drum on every beat and a high
    // dissonant tremolo (a minor second) over it.
    {.path = "clips/chase", .length = 4.0f, .peak = 0.7f, .loop = true,
     .layers = {{.source = S::Saw, .length = 0.22f, .attack = 0.005f, .decay = 0.08f,
                 .release = 0.03f, .pitch = 55, .lowpass = 500, .gain = 0.8f, .repeat = 16,
                 .every = 0.25f},
                {.source = S::Sine, .length = 0.25f, .attack = 0.001f, .decay = 0.06f,
                 .pitch = 90, .pitchEnd = 45, .gain = 1.0f, .repeat = 8, .every = 0.5f},
                Knock(0.25f, 2500, 1.5f, 0.015f, 0.25f, 631),
                Knock(0.75f, 2500, 1.5f, 0.015f, 0.25f, 632),
                Knock(1.25f, 2500, 1.5f, 0.015f, 0.25f, 633),
                Knock(1.75f, 2500, 1.5f, 0.015f, 0.25f, 634),
                Knock(2.25f, 2500, 1.5f, 0.015f, 0.25f, 635),
                Knock(2.75f, 2500, 1.5f, 0.015f, 0.25f, 636),
                Knock(3.25f, 2500, 1.5f, 0.015f, 0.25f, 637),
                Knock(3.75f, 2500, 1.5f, 0.015f, 0.25f, 638),
                {.source = S::Saw, .length = 4.1f, .attack = 0, .release = 0,
                 .pitch = 466.16f, .lowpass = 1800, .tremoloHz = 8, .tremoloDepth = 0.7f,
                 .gain = 0.3f},
                {.source = S::Saw, .length = 4.1f, .attack = 0, .release = 0,
                 .pitch = 493.88f, .lowpass = 1800, .tremoloHz = 8, .tremoloDepth = 0.7f,
                 .gain = 0.25f}}},
    // A heart racing in the dark: "lub-dub" at 80 beats a minute. The deep thump is felt; the
    // muffled knock over it is what a phone's small speaker can play.
    {.path = "clips/heartbeat", .length = 0.75f, .peak = 0.8f, .loop = true,
     .layers = {Thud(0.0f, 60, 0.045f, 1.0f), Rumble(0.0f, 0.12f, 0.03f, 150, 0.5f, 641),
                Knock(0.0f, 190, 1.5f, 0.025f, 0.7f, 643),
                Thud(0.2f, 52, 0.04f, 0.7f), Rumble(0.2f, 0.1f, 0.025f, 140, 0.35f, 642),
                Knock(0.2f, 160, 1.5f, 0.02f, 0.5f, 644)}},
    // The menus: a quiet low drone (an open fifth, with a soft octave a small speaker can play)
    // under a breath of far wind.
    {.path = "clips/menuDrone", .length = 4.0f, .peak = 0.3f, .loop = true,
     .layers = {{.source = S::Sine, .length = 4.1f, .attack = 0, .release = 0,
                 .pitch = 55, .tremoloHz = 0.25f, .tremoloDepth = 0.4f},
                {.source = S::Triangle, .length = 4.1f, .attack = 0, .release = 0,
                 .pitch = 220, .lowpass = 600, .tremoloHz = 0.25f, .tremoloDepth = 0.6f,
                 .gain = 0.35f},
                {.source = S::Sine, .length = 4.1f, .attack = 0, .release = 0,
                 .pitch = 82.41f, .tremoloHz = 0.5f, .tremoloDepth = 0.5f, .gain = 0.5f},
                {.source = S::Noise, .length = 4.1f, .attack = 0, .release = 0,
                 .pitch = 500, .q = 2, .tremoloHz = 0.25f, .tremoloDepth = 0.6f, .gain = 0.3f,
                 .seed = 651}}},
  };
}

// clang-format on

}  // namespace

const std::vector<ClipRecipe>& Recipes() {
  static const std::vector<ClipRecipe> recipes = MakeRecipes();
  return recipes;
}

}  // namespace hh::soundgen

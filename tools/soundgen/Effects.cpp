/*
 * Builds the recipes for the short effect sounds: a name, a length in seconds, a noise seed and a
 * lambda that draws tones, glides and noise onto a Track. effectSounds() renders nothing itself;
 * samples appear when a caller invokes an entry's make. The seed matters only where noise is
 * drawn, since tones and glides use no random numbers. Parts add up, and whatever lies past the
 * track's end is dropped, so start plus length should stay within the given seconds.
 */
#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// The draw function is kept by copy and runs on a fresh Track at each call of make, so repeated
// calls give the same samples. Normalising comes last and puts the loudest sample at 0.7, so
// amplitudes inside one effect matter only relative to each other.
SoundEntry effect(const std::string& name, double seconds, uint32_t seed,
                 std::function<void(Track&)> draw) {
  return {name, [seconds, seed, draw] {
            Track track(seconds, seed);
            draw(track);
            track.normalise(0.7);
            return std::optional<Track>(track);
          }};
}

// Start pitches repeat every three drips and end pitches every two, so a pair returns only after
// six. The first drips run 900 to 1500, 1050 to 1700 and 1200 to 1500 Hz.
void drips(Track& t, double from, int count, double spacing) {
  for (int i = 0; i < count; ++i) {
    t.glide(from + i * spacing, 0.08, 900 + 150 * (i % 3), 1500 + 200 * (i % 2), 0.3, Wave::Sine, {0.002, 0.03, 0.02});
  }
}

}  // namespace

std::vector<SoundEntry> effectSounds() {
  // Captured by value below, because the lambdas run after this function has returned.
  const double lead = kLateStartLeadIn;
  return {
      effect("press", 0.15, 1, [](Track& t) { t.glide(0, 0.1, 900, 380, 0.8, Wave::Sine, {0.002, 0.04, 0.03}); }),
      effect("pressmenu", 0.3, 2, [](Track& t) { t.noise(0, 0.3, 0.8, 0.25, {0.12, 0, 0.15}); }),
      effect("wrong", 0.3, 3, [](Track& t) {
        // Two square waves 6 Hz apart drift in and out of step, which gives a rough, beating buzz.
        t.tone(0, 0.28, 150, 0.5, Wave::Square, {0.005, 0, 0.05});
        t.tone(0, 0.28, 156, 0.5, Wave::Square, {0.005, 0, 0.05});
      }),
      effect("star", 0.6, 4, [](Track& t) {
        const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
        // Each note starts 0.07 s later and is shorter by as much, so all four end together at 0.6
        // s.
        for (int i = 0; i < 4; ++i) t.tone(i * 0.07, 0.6 - i * 0.07, notes[i], 0.4, Wave::Sine, {0.003, 0.18, 0.05});
      }),
      effect("camera", 0.4, 5, [](Track& t) {
        t.noise(0, 0.04, 0.9, 0.9, {0.001, 0.01, 0.01});
        t.noise(0.12, 0.08, 0.7, 0.6, {0.001, 0.02, 0.03});
      }),
      effect("shower1", 4.0, 6, [](Track& t) { t.noise(0, 4.0, 0.6, 0.7, {0.3, 0, 0.5}); }),
      effect("shower2", lead + 1.0, 7, [lead](Track& t) {
        t.noise(lead, 0.7, 0.6, 0.7, {0.005, 0.25, 0.2});
        drips(t, lead + 0.45, 4, 0.14);
      }),
      effect("shampoo", 1.5, 8, [](Track& t) {
        for (int i = 0; i < 6; ++i) t.noise(i * 0.25, 0.22, 0.7, 0.08, {0.06, 0, 0.1});
      }),
      effect("comb", 1.0, 9, [](Track& t) {
        for (int i = 0; i < 4; ++i) t.noise(i * 0.25, 0.18, 0.7, 0.9, {0.03, 0, 0.1});
      }),
      effect("direOpen", 3.0, 10, [](Track& t) {
        t.glide(0, 0.6, 60, 180, 0.35, Wave::Saw, {0.05, 0, 0.01});
        // Takes over where the glide stops, at 0.6 s and 180 Hz; change both together to keep the
        // pitch continuous.
        t.tone(0.6, 2.4, 180, 0.35, Wave::Saw, {0.01, 0, 0.1});
        t.noise(0.2, 2.8, 0.5, 0.5, {0.4, 0, 0.1});
      }),
      effect("direClose", lead + 1.0, 11, [lead](Track& t) {
        t.glide(lead, 1.0, 180, 50, 0.35, Wave::Saw, {0.005, 0.4, 0.2});
        t.noise(lead, 0.9, 0.5, 0.5, {0.005, 0.3, 0.2});
      }),
      effect("coverhair", 2.5, 12, [](Track& t) { t.noise(0, 2.5, 0.6, 1.0, {0.15, 0, 0.4}); }),
      effect("scizzor", 0.3, 13, [](Track& t) {
        for (int i = 0; i < 2; ++i) {
          t.noise(i * 0.13, 0.05, 0.8, 1.0, {0.001, 0.015, 0.01});
          t.tone(i * 0.13, 0.06, 3400, 0.3, Wave::Sine, {0.001, 0.02, 0.01});
        }
      }),
      effect("addhair", 0.4, 14, [](Track& t) { t.noise(0, 0.4, 0.9, 0.06, {0.01, 0.1, 0.1}); }),
      effect("roll", 0.3, 15, [](Track& t) {
        for (int i = 0; i < 3; ++i) t.tone(i * 0.07, 0.05, 1200 - i * 200, 0.6, Wave::Triangle, {0.001, 0.015, 0.01});
      }),
      effect("haircolor", 1.5, 16, [](Track& t) {
        t.noise(0, 1.5, 0.25, 0.15, {0.1, 0, 0.1});
        for (int i = 0; i < 9; ++i) t.glide(i * 0.16, 0.07, 300 + 60 * (i % 4), 700 + 80 * (i % 3), 0.4, Wave::Sine, {0.005, 0.03, 0.02});
      }),
      effect("playlash", 0.4, 17, [](Track& t) {
        t.noise(0, 0.25, 0.6, 0.9, {0.02, 0.08, 0.05});
        t.glide(0, 0.2, 600, 1800, 0.3, Wave::Sine, {0.005, 0.08, 0.05});
      }),
      effect("playcheek", 0.4, 18, [](Track& t) { t.noise(0, 0.4, 0.8, 0.35, {0.15, 0, 0.2}); }),
      effect("clear", 0.4, 19, [](Track& t) {
        t.noise(0, 0.18, 0.7, 0.5, {0.05, 0, 0.08});
        t.noise(0.2, 0.18, 0.7, 0.5, {0.05, 0, 0.08});
      }),
      effect("colornail", 0.3, 20, [](Track& t) {
        t.glide(0, 0.12, 420, 220, 0.8, Wave::Sine, {0.003, 0.05, 0.03});
        t.noise(0, 0.1, 0.3, 0.3, {0.003, 0.03, 0.03});
      }),
      effect("changepad", 0.3, 21, [](Track& t) {
        t.noise(0, 0.12, 0.6, 0.4, {0.02, 0.04, 0.03});
        t.noise(0.12, 0.1, 0.5, 0.3, {0.02, 0.04, 0.03});
      }),
      effect("bracelet", 0.4, 22, [](Track& t) {
        const double bells[] = {2637, 3136, 3520, 2960};
        for (int i = 0; i < 4; ++i) t.tone(i * 0.05, 0.35 - i * 0.05, bells[i], 0.3, Wave::Sine, {0.002, 0.08, 0.05});
      }),
      effect("ring", 0.3, 23, [](Track& t) {
        t.tone(0, 0.3, 2637, 0.5, Wave::Sine, {0.002, 0.1, 0.05});
        // One octave up, with half the decay time, so the bright part fades before the main note.
        t.tone(0, 0.3, 5274, 0.15, Wave::Sine, {0.002, 0.05, 0.05});
      }),
      effect("sticker", 0.3, 24, [](Track& t) { t.glide(0, 0.1, 280, 820, 0.8, Wave::Sine, {0.003, 0.04, 0.03}); }),
  };
}

}  // namespace soundgen

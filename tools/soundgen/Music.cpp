#include <array>
#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

double pitch(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A looping tune: one chord (three MIDI notes, root first) per bar.
struct Song {
  double beatsPerMinute;
  std::vector<std::array<int, 3>> chords;
  int repeats;  // how many times the chord list is played
  Wave lead;
  uint32_t seed;
};

class Composer {
 public:
  Composer(const Song& song, double leadIn)
      : song_(song), leadIn_(leadIn), beat_(60.0 / song.beatsPerMinute),
        track_(leadIn + beat_ * 4 * song.chords.size() * song.repeats, song.seed), random_(song.seed) {}

  Track compose() {
    const size_t bars = song_.chords.size() * song_.repeats;
    const std::vector<int> motif = melodyMotif();
    for (size_t bar = 0; bar < bars; ++bar) {
      const auto& chord = song_.chords[bar % song_.chords.size()];
      const double start = leadIn_ + bar * 4 * beat_;
      bass(start, chord);
      chords(start, chord);
      drums(start);
      melody(start, chord, motif, bar);
    }
    track_.normalise(0.8);
    return track_;
  }

 private:
  int nextRandom(int range) {
    random_ = random_ * 1103515245u + 12345u;
    return static_cast<int>((random_ >> 16) % static_cast<uint32_t>(range));
  }

  // Eight eighth-note steps per bar, each a chord-tone index (or -1 for a rest).
  std::vector<int> melodyMotif() {
    std::vector<int> steps;
    for (int i = 0; i < 8; ++i) steps.push_back(nextRandom(5) == 0 ? -1 : nextRandom(5));
    steps[0] = 0;
    return steps;
  }

  void bass(double start, const std::array<int, 3>& chord) {
    const Envelope pluck{0.005, 0.35, 0.05};
    for (int b = 0; b < 4; b += 2) track_.tone(start + b * beat_, beat_ * 1.8, pitch(chord[0] - 24), 0.35, Wave::Triangle, pluck);
    track_.tone(start + 3.5 * beat_, beat_ * 0.5, pitch(chord[2] - 24), 0.25, Wave::Triangle, pluck);
  }

  void chords(double start, const std::array<int, 3>& chord) {
    const Envelope stab{0.01, 0.12, 0.03};
    for (int b = 1; b < 4; b += 2) {
      for (int note : chord) track_.tone(start + b * beat_, beat_ * 0.6, pitch(note), 0.06, Wave::Square, stab);
    }
  }

  void drums(double start) {
    for (int b = 0; b < 4; ++b) {
      if (b % 2 == 0) track_.glide(start + b * beat_, 0.15, 130, 45, 0.5, Wave::Sine, {0.002, 0.06, 0.02});
      else track_.noise(start + b * beat_, 0.12, 0.18, 0.5, {0.002, 0.04, 0.02});
      for (int half = 0; half < 2; ++half) {
        track_.noise(start + (b + half * 0.5) * beat_, 0.04, 0.06, 1.0, {0.001, 0.01, 0.01});
      }
    }
  }

  void melody(double start, const std::array<int, 3>& chord, const std::vector<int>& motif, size_t bar) {
    // The motif comes back every bar, shifted to fit the chord; every fourth
    // bar it ends on a long root note, which gives the tune its phrases.
    const int notes[5] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24, chord[1] + 24};
    const bool phraseEnd = bar % 4 == 3;
    for (int step = 0; step < 8; ++step) {
      if (phraseEnd && step >= 4) {
        if (step == 4) track_.tone(start + 2 * beat_, beat_ * 1.9, pitch(chord[0] + 12), 0.16, song_.lead, {0.01, 0.8, 0.1});
        continue;
      }
      const int index = motif[(step + bar) % motif.size()];
      if (index < 0) continue;
      track_.tone(start + step * beat_ / 2, beat_ * 0.45, pitch(notes[index]), 0.16, song_.lead, {0.01, 0.25, 0.04});
    }
  }

  const Song& song_;
  double leadIn_;
  double beat_;
  Track track_;
  uint32_t random_;
};

SoundEntry music(const std::string& name, Song song) {
  return {name, [song] { return std::optional<Track>(Composer(song, kMusicLeadIn).compose()); }};
}

}  // namespace

std::vector<SoundEntry> musicSounds() {
  // C major, I-V-vi-IV: bright salon pop at 120 beats a minute, 32 s.
  const Song salon{120, {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}, 4, Wave::Sine, 7};
  // F major, relaxed holiday tune at 100 beats a minute, 38.4 s.
  const Song holiday{100, {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}}, 4, Wave::Triangle, 11};
  // G major, lively city tune at 132 beats a minute, about 43.6 s.
  const Song city{132, {{55, 59, 62}, {52, 55, 59}, {60, 64, 67}, {62, 66, 69}, {55, 59, 62}, {60, 64, 67}}, 4, Wave::Square, 23};
  return {music("bgmusic", salon), music("travel1", holiday), music("travel2", city)};
}

}  // namespace soundgen

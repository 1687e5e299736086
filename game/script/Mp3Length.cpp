/*
 * Adds up the playing time of MP3 data from its frame headers, without decoding sound.
 * mp3LengthMs() starts behind a leading ID3 tag, jumps from frame to frame by their computed
 * sizes, and moves on byte by byte where no header is found.
 */
#include "game/script/Mp3Length.h"

#include <array>

namespace game {
namespace {

constexpr std::array<int, 15> kMpeg1Kbps = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kMpeg2Kbps = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> kMpeg1Rates = {44100, 48000, 32000};

struct Frame {
  size_t bytes;
  int samples;
  int sampleRate;
};

// The layer III frame whose header starts at `at`, if one does.
std::optional<Frame> frameAt(const std::vector<uint8_t>& data, size_t at) {
  if (at + 4 > data.size() || data[at] != 0xFF || (data[at + 1] & 0xE0) != 0xE0) return std::nullopt;
  const int version = (data[at + 1] >> 3) & 3;  // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
  const int layer = (data[at + 1] >> 1) & 3;    // 1 layer III
  const int bitrateIndex = data[at + 2] >> 4;
  const int rateIndex = (data[at + 2] >> 2) & 3;
  // Bitrate index 0 gives no size to jump by, and bitrate 15 and rate 3 lie outside the tables.
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
  const bool mpeg1 = version == 3;
  const int divisor = mpeg1 ? 1 : version == 2 ? 2 : 4;
  const int sampleRate = kMpeg1Rates[rateIndex] / divisor;
  const int kbps = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitrateIndex];
  const int padding = (data[at + 2] >> 1) & 1;
  // At 128 kbps and 44100 Hz this is 18432000 / 44100, cut to 417 bytes, or 418 with padding.
  const size_t bytes = (mpeg1 ? 144 : 72) * kbps * 1000 / sampleRate + padding;
  return Frame{bytes, mpeg1 ? 1152 : 576, sampleRate};
}

size_t afterTag(const std::vector<uint8_t>& data) {
  if (data.size() < 10 || data[0] != 'I' || data[1] != 'D' || data[2] != '3') return 0;
  // Each size byte carries seven bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257. The ten header bytes
  // are not included, so the sound starts at 267.
  const size_t size = (size_t(data[6] & 0x7F) << 21) | (size_t(data[7] & 0x7F) << 14) |
                      (size_t(data[8] & 0x7F) << 7) | size_t(data[9] & 0x7F);
  const bool footer = data[5] & 0x10;
  return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::optional<double> mp3LengthMs(const std::vector<uint8_t>& bytes) {
  double ms = 0;
  bool found = false;
  for (size_t at = afterTag(bytes); at + 4 <= bytes.size();) {
    const auto frame = frameAt(bytes, at);
    if (!frame) {
      ++at;
      continue;
    }
    found = true;
    // A frame of 1152 samples at 44100 Hz adds about 26.12 ms.
    ms += 1000.0 * frame->samples / frame->sampleRate;
    at += frame->bytes;
  }
  // Data without a single frame gives an empty result, not a length of 0.
  if (!found) return std::nullopt;
  return ms;
}

}  // namespace game

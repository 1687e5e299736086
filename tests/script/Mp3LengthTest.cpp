// The length of an MP3 file, counted from its frames.
#include <gtest/gtest.h>

#include "game/script/Mp3Length.h"

namespace {

// `count` MPEG 1 layer III frames at 128 kbit/s, 44.1 kHz (417 bytes each, no padding).
std::vector<uint8_t> frames(int count) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    std::vector<uint8_t> frame(417, 0);
    frame[0] = 0xFF;
    frame[1] = 0xFB;
    frame[2] = 0x90;
    bytes.insert(bytes.end(), frame.begin(), frame.end());
  }
  return bytes;
}

TEST(Mp3Length, CountsFramesAfterAnId3Tag) {
  const double frameMs = 1152 * 1000.0 / 44100;
  EXPECT_NEAR(*game::mp3LengthMs(frames(100)), 100 * frameMs, 1e-9);
  std::vector<uint8_t> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
  // A tag body that looks like frame headers must be skipped.
  for (int i = 0; i < 5; ++i) tagged.insert(tagged.end(), {0xFF, 0xFB, 0x90, 0x00});
  const auto body = frames(10);
  tagged.insert(tagged.end(), body.begin(), body.end());
  EXPECT_NEAR(*game::mp3LengthMs(tagged), 10 * frameMs, 1e-9);
  EXPECT_EQ(game::mp3LengthMs({1, 2, 3, 4, 5}), std::nullopt);
}

}  // namespace

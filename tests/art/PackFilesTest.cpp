// Every picture the game loads is in the pack as a PNG it can upload, and
// every sound decodes, with silence where the game skips a lead-in.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/bitmap/PngFile.h"
#include "tests/art/PackPictures.h"
#include "tests/art/RequiredArt.h"

namespace {

constexpr int kMaxSide = 2048;
// Samples per second, used both to open the device and to turn times into sample indexes: 0.180 s
// is sample 7938.
constexpr int kRate = 44100;

// Joins the pictures loaded on their own with those cut by a description. A picture named by
// several descriptions would be listed, and checked, once for each.
std::vector<std::string> everyPicture() {
  std::vector<std::string> paths = arttest::requiredPlainPictures();
  for (const auto& entry : arttest::requiredDescriptions()) paths.push_back(entry.picture);
  return paths;
}

// Decoded mono samples of one pack sound.
class DecodedSounds : public testing::Test {
 protected:
  // Opens the audio device once for the whole suite, since SDL_mixer cannot load a chunk before it
  // is open. The teardown closes things in the reverse order.
  static void SetUpTestSuite() {
    // Decoding needs no speaker: without a driver named in the environment
    // the silent one is used.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // SDL_mixer converts loaded chunks to the device's format, so `decode` and `peak` depend on
    // this request for signed 16-bit mono at kRate.
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Gives an empty vector when the file cannot be loaded; callers check for that, and Mix_GetError
  // then holds the reason.
  static std::vector<int16_t> decode(const std::string& name) {
    const std::string path = arttest::packPath("asset/sound/" + name + ".mp3");
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    // `alen` counts bytes and a sample takes two. The samples are copied because the buffer goes
    // away with the chunk.
    std::vector<int16_t> out(samples, samples + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return out;
  }

  // The loudest sample between two times, in 0..1.
  static double peak(const std::vector<int16_t>& samples, double fromSeconds, double toSeconds) {
    int loudest = 0;
    // Clamped to the end of the sound, so a huge end time such as 1e9 means "all of it". A range
    // starting past the end gives 0.
    const size_t last = std::min(samples.size(), static_cast<size_t>(toSeconds * kRate));
    for (size_t i = static_cast<size_t>(fromSeconds * kRate); i < last; ++i) {
      // Widened to int first, because the magnitude of -32768 does not fit in 16 bits; it comes
      // out as exactly 1.0 after the division.
      loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    return loudest / 32768.0;
  }
};

}  // namespace

TEST(PackFiles, EveryPictureIsAPngTheGpuTakes) {
  for (const std::string& path : everyPicture()) {
    const auto picture = engine::readPngFile(arttest::packPath(path));
    ASSERT_TRUE(picture) << path;
    EXPECT_LE(picture->width(), kMaxSide) << path;
    EXPECT_LE(picture->height(), kMaxSide) << path;
  }
}

TEST(PackFiles, FullScreenPicturesCoverTheTallestScreen) {
  for (const char* path : {"assetMain/loading.png", "assetMain/loading2.png", "assetMain/credit_bg.png",
                           "assetHair/hairBG.png", "assetMakeup/makeupBG.png", "assetTravel/travel1.png",
                           "assetTravel/travel10.png"}) {
    const auto picture = engine::readPngFile(arttest::packPath(path));
    ASSERT_TRUE(picture) << path;
    EXPECT_EQ(picture->width(), 768) << path;
    EXPECT_EQ(picture->height(), 1366) << path;
    // Opaque everywhere: they hide what lies beneath them.
    for (int y = 0; y < 1366; y += 97) {
      // A grid of 15 rows by 13 columns, 195 samples in place of about a million pixels. The
      // assertion stops at the first one that is not opaque.
      for (int x = 0; x < 768; x += 61) ASSERT_EQ(picture->pixel(x, y)[3], 255) << path << " at " << x << "," << y;
    }
  }
}

TEST_F(DecodedSounds, EverySoundDecodesAndHasSomethingToHear) {
  for (const std::string& name : arttest::requiredSounds()) {
    const auto samples = decode(name);
    ASSERT_FALSE(samples.empty()) << name << ": " << Mix_GetError();
    EXPECT_GT(peak(samples, 0, 1e9), 0.2) << name;
  }
}

TEST_F(DecodedSounds, LeadInsAreSilentAndTheSoundStartsRightAfter) {
  struct LeadIn {
    const char* name;
    double seconds;
  };
  for (const LeadIn& lead : {LeadIn{"shower2", 0.180}, LeadIn{"direClose", 0.180}, LeadIn{"bgmusic", 0.150},
                             LeadIn{"travel1", 0.150}, LeadIn{"travel2", 0.150}}) {
    const auto samples = decode(lead.name);
    ASSERT_FALSE(samples.empty()) << lead.name;
    // Ends 5 ms early, so a sound may begin a touch before its mark. For 0.180 the quiet stretch
    // is 0 to 0.175 s.
    EXPECT_LT(peak(samples, 0, lead.seconds - 0.005), 0.01) << lead.name;
    // The other side of the rule: something must be heard within 100 ms after the mark, or
    // skipping the lead-in would still leave a gap.
    EXPECT_GT(peak(samples, lead.seconds, lead.seconds + 0.1), 0.05) << lead.name;
  }
}

TEST_F(DecodedSounds, MusicLastsHalfAMinuteToAMinuteAndVoicesAboutASecond) {
  for (const char* name : {"bgmusic", "travel1", "travel2"}) {
    // One channel means one sample per time step, so size over rate is the length. A failed decode
    // counts as 0 seconds and misses the lower bound.
    const double seconds = static_cast<double>(decode(name).size()) / kRate;
    EXPECT_GE(seconds, 30) << name;
    EXPECT_LE(seconds, 60) << name;
  }
  for (const char* name : {"tivana", "zuli"}) {
    const double seconds = static_cast<double>(decode(name).size()) / kRate;
    EXPECT_GT(seconds, 0.4) << name;
    EXPECT_LT(seconds, 1.5) << name;
  }
}

/*
 * Turns float samples into a complete MP3 held in memory, using LAME: convert to 16-bit, encode,
 * flush, then overwrite the first frame with the finished tag. An empty result means that an
 * encoder step failed.
 */
#include "tools/soundgen/Mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "tools/soundgen/Track.h"

namespace soundgen {
namespace {

std::vector<short> toPcm(const std::vector<float>& samples) {
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Without the clamp, a sample of 1.2 would scale to 39320, which does not fit in a short.
    const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
    pcm[i] = static_cast<short>(std::lround(clamped * 32767.0f));
  }
  return pcm;
}

}  // namespace

std::vector<uint8_t> encodeMp3(const std::vector<float>& samples) {
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), &lame_close);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), 96);
  lame_set_quality(lame.get(), 5);
  lame_set_bWriteVbrTag(lame.get(), 1);
  // The settings above take effect here, so they must all be made before this call.
  if (lame_init_params(lame.get()) < 0) return {};

  std::vector<short> pcm = toPcm(samples);
  // LAME's worst case is 1.25 bytes per sample plus 7200; one second needs 55125 + 7200, and 1024
  // more are added.
  std::vector<uint8_t> mp3(pcm.size() * 5 / 4 + 7200 + 1024);
  const int written = lame_encode_buffer(lame.get(), pcm.data(), nullptr, static_cast<int>(pcm.size()),
                                         mp3.data(), static_cast<int>(mp3.size()));
  if (written < 0) return {};
  const int flushed = lame_encode_flush(lame.get(), mp3.data() + written,
                                        static_cast<int>(mp3.size()) - written);
  if (flushed < 0) return {};
  mp3.resize(static_cast<size_t>(written + flushed));

  // The first frame was left as room for the tag; fill it in now.
  std::vector<uint8_t> tag(4096);
  // Must follow the flush, because the tag describes the whole stream, including its final
  // padding.
  const size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
  if (tagSize > 0 && tagSize <= mp3.size()) std::memcpy(mp3.data(), tag.data(), tagSize);
  return mp3;
}

}  // namespace soundgen

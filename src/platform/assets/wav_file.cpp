/*
 * Serialises a clip as a 44-byte WAV header followed by its samples, writing integers byte by byte
 * so the output is little-endian on any host.
 */
#include "platform/assets/wav_file.h"

#include <string_view>

namespace fb {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void tag(std::vector<std::uint8_t>& out, std::string_view fourCc) {
  out.insert(out.end(), fourCc.begin(), fourCc.end());
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const SoundClip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  tag(out, "RIFF");
  // Counts what follows this field, so the first 8 of the 44 header bytes are left out: 100
  // samples give 200 data bytes and 236 here.
  put32(out, 36 + dataBytes);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  tag(out, "data");
  put32(out, dataBytes);
  for (const std::int16_t s : clip.samples) {
    put16(out, static_cast<std::uint16_t>(s));
  }
  return out;
}

}  // namespace fb

/*
 * Writes channels to an MP3 or Ogg Vorbis file chosen by the name's ending. The sound is encoded
 * into a draft beside the target, an Ogg draft gets a fixed serial number, and only then does the
 * draft take the final name.
 */
#include "sound_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.hh>

namespace tessory::sound {
namespace {

constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr double kMp3Compression = 0.1;
constexpr double kVorbisCompression = 0.45;
constexpr std::size_t kChunkFrames = 4096;  // the Vorbis encoder puts a whole write on the stack
constexpr int kOggSerialOffset = 14;
constexpr int kOggSerialBytes = 4;

int FormatOf(const std::string& path) {
  if (path.ends_with(".mp3")) return kMp3;
  if (path.ends_with(".ogg")) return kVorbis;
  throw std::runtime_error(path + ": the name must end in .mp3 or .ogg");
}

// The format is passed in because the draft's name ends in .tmp. The handle closes the file on
// return, so PinOggSerial finds it complete.
void Encode(const std::string& path, int format, const Channels& channels) {
  SndfileHandle file(path, SFM_WRITE, format, static_cast<int>(channels.size()), kSampleRate);
  if (file.error()) throw std::runtime_error(path + ": " + file.strError());
  double compression = format == kMp3 ? kMp3Compression : kVorbisCompression;
  // The level has to be set before the first write, when encoding starts.
  file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

  const std::size_t frames = channels.front().size();
  for (std::size_t start = 0; start < frames; start += kChunkFrames) {
    Samples chunk;
    for (std::size_t i = start; i < std::min(start + kChunkFrames, frames); ++i) {
      // Samples are interleaved frame by frame, left then right, so a full stereo chunk holds 8192
      // of them.
      for (const Samples& samples : channels) chunk.push_back(samples[i]);
    }
    if (file.write(chunk.data(), std::ssize(chunk)) != std::ssize(chunk)) {
      throw std::runtime_error(path + ": " + file.strError());
    }
  }
}

// libsndfile draws the stream's serial number from the clock; a fixed one makes bakes identical.
void PinOggSerial(const std::string& path) {
  const auto size = static_cast<long>(std::filesystem::file_size(path));
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  file.read(ogg_sync_buffer(&sync, size), size);
  // The whole file is in memory by now, and pages keep their size, so they can be written back
  // over themselves.
  file.seekp(0);
  ogg_sync_wrote(&sync, size);
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    // Every page gets the same number, which keeps them in one stream.
    std::fill_n(page.header + kOggSerialOffset, kOggSerialBytes, 1);
    // The checksum covers the header, so it must be computed again after the change.
    ogg_page_checksum_set(&page);
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
  ogg_sync_clear(&sync);
  if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

void WriteSoundFile(const std::string& path, const Channels& channels) {
  const int format = FormatOf(path);
  const std::string draft = path + ".tmp";
  Encode(draft, format, channels);
  if (format == kVorbis) PinOggSerial(draft);
  // If anything above throws, a file already at `path` is untouched, though the draft may remain.
  std::filesystem::rename(draft, path);
}

}  // namespace tessory::sound

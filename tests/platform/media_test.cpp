
/*
 * Checks sound and video against small files. The fixture writes its sounds as WAV files and
 * selects OpenAL's null driver before a test opens the device, so no sound card is needed; the
 * video is a clip kept with the tests. Streams and music are judged by what the audio object says
 * is playing, decoded samples and frames by their values.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include "platform/desktop/open_al_audio.h"
#include "platform/detail/sound_file.h"
#include "platform/environment.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/video.h"

namespace tessory::platform {
namespace {

constexpr int kSampleRate = 8000;

class AudioTest : public testing::Test {
 protected:
  // Float samples can hold levels beyond 1, which the clipping test needs. Each call overwrites
  // the same file, so a test must be done with one sound before it writes the next.
  std::string WriteSound(const std::vector<float>& levels) {
    std::string path = folder.Path("sound.wav");
    SF_INFO info{
        .samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(file, levels.data(), std::ssize(levels));
    sf_close(file);
    return path;
  }

  TemporaryFolder folder;
  ScopedVariable drivers{"ALSOFT_DRIVERS", "null"};
  LogCapture log;
};

TEST_F(AudioTest, LoopsWithoutAGapAndClipsOvershoot) {
  std::vector<int16_t> samples(7);
  // Three samples fill seven places by starting over twice, and 1.5 is clipped to 32767 instead of
  // wrapping round. With no samples at all, the read must end with 0 and not loop for ever.
  EXPECT_EQ(SoundFile::Open(WriteSound({1.5f, 0, -1}))->ReadLooping(samples), 7u);
  EXPECT_THAT(samples, testing::ElementsAre(32767, 0, -32767, 32767, 0, -32767, 32767));
  EXPECT_EQ(SoundFile::Open(WriteSound({}))->ReadLooping(samples), 0u);
}

TEST_F(AudioTest, ATenthStreamTakesThePlaceOfTheOldest) {
  OpenAlAudio audio;
  audio.CreatePool(9);
  // A minute of sound, so that no stream ends by itself during the test.
  const SoundId sound = audio.Load(WriteSound(std::vector<float>(60 * kSampleRate)));
  std::vector<StreamId> streams(10);
  for (StreamId& stream : streams) stream = audio.Play(sound);
  audio.Stop(streams[0]);  // Must not stop the stream that took its place.
  audio.Stop(streams[4]);
  for (size_t i = 0; i < streams.size(); ++i) {
    EXPECT_EQ(audio.IsPlaying(streams[i]), i != 0 && i != 4) << i;
  }
}

TEST_F(AudioTest, ASoundThatDoesNotReadIsReportedOnceAndStaysSilent) {
  OpenAlAudio audio;
  audio.CreatePool(9);
  const SoundId sound = audio.Load("/missing.mp3");
  // The unreadable sound is played twice to show that the second attempt adds no message to the
  // log.
  for (const SoundId id : {sound, sound, 0, 99}) EXPECT_EQ(audio.Play(id), 0);
  EXPECT_EQ(log.Count("missing.mp3"), 1);
}

TEST_F(AudioTest, MusicStillCountsAsPlayingInTheBackground) {
  OpenAlAudio audio;
  audio.LoadMusic(WriteSound(std::vector<float>(kSampleRate)));
  audio.PlayMusic();
  audio.SetSuspended(true);
  EXPECT_TRUE(audio.IsMusicPlaying());
  // Paused while suspended, the music must stay silent when the suspension ends.
  audio.PauseMusic();
  audio.SetSuspended(false);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

// Five frames of 18 x 16 at ten a second: three red, then two blue.
constexpr const char* kVideo = TESSORY_SOURCE_DIR "/tests/platform/red_then_blue.mp4";

TEST(Video, GivesEveryFrameInOrderAgainAfterARewind) {
  const auto video = VideoDecoder::Open(kVideo);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Width(), 18);
  EXPECT_NEAR(video->Duration(), 0.5, 0.01);
  for (int pass = 0; pass < 2; ++pass, video->Rewind()) {
    std::string colours;
    for (VideoFrame frame; video->NextFrame(frame);) {
      // The colours seen so far count the frames, so the fourth, with three before it, is due at
      // 0.3 seconds.
      EXPECT_NEAR(frame.seconds, 0.1 * colours.size(), 0.001);
      // This is the last pixel of the last row. Decoders often pad their rows, and a wrong row
      // length would show here.
      const uint8_t* pixel = frame.picture.At(17, 15);
      colours += pixel[0] > 200 ? 'r' : pixel[2] > 200 ? 'b' : '?';
    }
    EXPECT_EQ(colours, "rrrbb");
  }
}

TEST(Video, RefusesWhatIsNoVideo) {
  const TemporaryFolder folder;
  const std::string path = folder.Path("video.mp4");
  const std::string real = ReadRequiredFile(kVideo);
  EXPECT_FALSE(VideoDecoder::Open(path));
  ASSERT_TRUE(WriteFile(folder.Path("other.mp4"), real));
  // The last text is a concat script, which FFmpeg can follow to the real video beside it. It must
  // be refused even though the file it names would play.
  for (const std::string& bytes : {std::string(), real.substr(0, real.size() / 2),
                                   std::string("ffconcat version 1.0\nfile other.mp4\n")}) {
    ASSERT_TRUE(WriteFile(path, bytes));
    EXPECT_FALSE(VideoDecoder::Open(path));
  }
}

}  // namespace
}  // namespace tessory::platform

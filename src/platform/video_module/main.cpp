extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/detail/owned.h"
#include "platform/video_module/entry.h"

namespace tessory::platform {
namespace {

constexpr int kLongestSide = 4096;
// The scaler's vector code may write a little past the last row.
constexpr size_t kScalerSlack = 256;

// FFmpeg frees most things through the address of their pointer.
template <class T, void (*Free)(T**)>
void FreeByAddress(T* object) {
  // FFmpeg sets the pointer it is given to null. Here that is the local parameter, so the owner's
  // copy is not touched.
  Free(&object);
}
template <class T, void (*Free)(T**)>
using AvOwned = Owned<T, FreeByAddress<T, Free>>;

class FfmpegDecoder final : public VideoDecoder {
 public:
  // Decodes one picture to learn the size and the first timestamp, then rewinds so that NextFrame
  // starts with that same picture.
  bool Open(const char* path) {
    if (!OpenContainer(path) || !OpenCodec() || !Decode()) return false;
    width_ = frame_->width;
    height_ = frame_->height;
    firstTimestamp_ = frame_->best_effort_timestamp;
    Rewind();
    return true;
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Duration() const override {
    // FFmpeg counts this in millionths of a second, so 2,500,000 gives 2.5. An unknown duration is
    // negative there and comes out as 0.
    return format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
  }

  bool NextFrame(VideoFrame& frame) override {
    if (!Decode()) return false;
    // Timestamps count in the stream's own time base and need not start at 0. With a base of
    // 1/90000 and a first timestamp of 9,000, a picture at 99,000 is shown at 1 second.
    const double ticks =
        static_cast<double>(frame_->best_effort_timestamp) - static_cast<double>(firstTimestamp_);
    frame.seconds = ticks * av_q2d(format_->streams[stream_]->time_base);
    return Convert(frame.picture);
  }

  void Rewind() override {
    // Seeks to the key frame at or before 0. The flush must follow: the codec still holds pictures
    // from the old position and, once drained at the end of the file, accepts no more packets
    // without it.
    av_seek_frame(format_.get(), stream_, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(codec_.get());
  }

 private:
  // Videos are downloaded, so playlists, which would open other files and addresses, are refused.
  bool OpenContainer(const char* path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,ogg,avi", 0);
    AVFormatContext* format = nullptr;
    // The "file:" prefix keeps a path with a colon in it from being read as another protocol. On
    // failure `format` is null, which the return below tests, so the call's own result is not
    // needed.
    avformat_open_input(&format, (std::string("file:") + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    format_.reset(format);
    return format && avformat_find_stream_info(format, nullptr) >= 0;
  }

  bool OpenCodec() {
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream_ < 0) return false;
    codec_.reset(avcodec_alloc_context3(codec));
    if (!codec_) return false;
    // Has to be set before the codec is opened. It bounds the area of a picture, at 4096 * 4096 =
    // 16,777,216 pixels.
    codec_->max_pixels = kLongestSide * kLongestSide;
    return avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar) >= 0 &&
           avcodec_open2(codec_.get(), codec, nullptr) >= 0;
  }

  // Leaves the next picture in frame_. EAGAIN means that the codec wants more input, so packets
  // are fed until a picture comes out. After the null packet the codec gives up what it holds and
  // then reports the end instead of EAGAIN, which stops the loop with false.
  bool Decode() {
    int result = 0;
    while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) {
      if (av_read_frame(format_.get(), packet_.get()) < 0) {
        // The end of the file: ask for the frames that the codec still holds.
        if (avcodec_send_packet(codec_.get(), nullptr) < 0) return false;
      } else if (packet_->stream_index == stream_) {
        // The result is not looked at: a packet that the codec rejects is passed over and the loop
        // reads the next.
        avcodec_send_packet(codec_.get(), packet_.get());
      }
      // Each packet read holds a reference to its data, also those of other streams, and would
      // leak without this.
      av_packet_unref(packet_.get());
    }
    return result == 0;
  }

  bool Convert(Bitmap& picture) {
    // The call takes over the old scaler, and keeps it or frees it for a new one, so ownership is
    // released first. The output size stays that of the first picture, even if later ones differ.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr,
                                       nullptr, nullptr));
    if (!scaler_) return false;
    const int strides[4] = {width_ * Bitmap::kChannels};
    const size_t size = static_cast<size_t>(strides[0]) * height_;
    picture.width = width_;
    picture.height = height_;
    picture.pixels.resize(size + kScalerSlack);
    uint8_t* const planes[4] = {picture.pixels.data()};
    sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    // The slack is there only while scaling; the picture that goes out holds exactly its rows.
    picture.pixels.resize(size);
    return true;
  }

  AvOwned<AVFormatContext, avformat_close_input> format_;
  AvOwned<AVCodecContext, avcodec_free_context> codec_;
  AvOwned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  AvOwned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
  Owned<SwsContext, sws_freeContext> scaler_;
  int stream_ = -1;
  int width_ = 0;
  int height_ = 0;
  int64_t firstTimestamp_ = 0;
};

}  // namespace

// Quiets FFmpeg's log for the whole process. Ownership passes to the caller only on success;
// otherwise the decoder is destroyed here.
VideoDecoder* TessoryOpenVideo(const char* path) {
  av_log_set_level(AV_LOG_QUIET);
  auto decoder = std::make_unique<FfmpegDecoder>();
  return decoder->Open(path) ? decoder.release() : nullptr;
}

}  // namespace tessory::platform

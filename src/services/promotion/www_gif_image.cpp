/*
 * Fetches a video, checks it, keeps it on disk and draws its pictures into one texture. LoadUrl
 * sets savePath_, then prepares the cached file if it belongs to the same record, and otherwise
 * downloads and passes the bytes to CacheAndPrepare. Each of these paths uses LoadFromResources,
 * which builds the Player that Update advances once Play has been called.
 */
#include "services/promotion/www_gif_image.h"

#include "engine/core/device.h"
#include "engine/gfx/texture.h"
#include "engine/timing/time.h"
#include "platform/log.h"
#include "platform/video.h"
#include "sdk/web/web.h"

namespace tessory {
namespace {

constexpr char kFileExtension[] = ".mp4";
constexpr float kTimeoutSeconds = 60;
constexpr size_t kMaxBytes = 16 << 20;
// No frame of the game decodes more pictures than this.
constexpr int kPicturesAFrame = 3;
// How long before the video's stated end its last picture may begin.
constexpr double kLongestLastPicture = 0.5;

// A file that was cut short may open well, so it is decoded to its end.
Routine CheckWhole(std::string path, bool* isWhole) {
  const auto video = platform::VideoDecoder::Open(path);
  if (!video) co_return;

  platform::VideoFrame frame;
  // The last picture decides, as each one overwrites the verdict: in a video of 10 seconds it must
  // begin at 9.5 or later. A file without pictures leaves the caller's false.
  for (int count = 1; video->NextFrame(frame); ++count) {
    *isWhole = frame.seconds >= video->Duration() - kLongestLastPicture;
    if (count % kPicturesAFrame == 0) co_await NextFrame();
  }
}

}  // namespace

struct WWWGifImage::Player {
  // Shows the newest picture that is due, and starts again after the last.
  void Advance(float delta) {
    seconds += delta;
    // next is decoded but not yet shown. After a long frame, due pictures beyond the limit wait
    // for the next call, which bounds the decoding in one frame.
    for (int i = 0; i < kPicturesAFrame && hasNext && next.seconds <= seconds; ++i) {
      texture->SetPicture(next.picture);
      hasNext = video->NextFrame(next);
    }
    if (hasNext || seconds < video->Duration()) return;
    video->Rewind();
    seconds = 0;
    hasNext = video->NextFrame(next);
  }

  std::unique_ptr<platform::VideoDecoder> video;
  std::shared_ptr<Texture> texture;
  platform::VideoFrame next;
  bool hasNext = true;
  double seconds = 0;
};

WWWGifImage::WWWGifImage(Image& image) : WWWLoader(image) {}
WWWGifImage::~WWWGifImage() = default;

void WWWGifImage::LoadUrl(const PromotionRecord& record) {
  savePath_ = Device().files.DataPath(record.CacheName(kFileExtension));
  // The whole record text is compared, so a new address for the same game is downloaded again. A
  // cached file that does not open also leads to the download.
  if (Prefs().GetString(kCachedRecordKey) == record.text && LoadFromResources()) return;

  sdk::WebGet(*this, {record.url, kTimeoutSeconds, kMaxBytes},
              [this, text = record.text](const platform::HttpResponse& response) {
                if (response.Ok()) {
                  StartRoutine(CacheAndPrepare(response.body, text));
                } else {
                  Log::Error("Error: {}", response.error);
                  LoadFromResources();
                }
              });
}

// Both strings are taken by value, because the routine can outlive the response and the callback
// they come from.
Routine WWWGifImage::CacheAndPrepare(std::string bytes, std::string record) {
  const std::string trialPath = savePath_ + ".download";
  bool isWhole = false;
  if (Save(trialPath, bytes)) co_await CheckWhole(trialPath, &isWhole);

  if (isWhole && platform::RenameFile(trialPath, savePath_)) {
    // Set only after the rename, so a refused download is not recorded as the cached one.
    Prefs().SetString(kCachedRecordKey, record);
  } else {
    Log::Error("Error: the download is not a whole video");
    platform::RemoveFile(trialPath);
  }
  co_await NextFrame();
  LoadFromResources();
}

bool WWWGifImage::LoadFromResources() {
  if (!platform::FileExists(savePath_)) return false;

  auto player = std::make_unique<Player>();
  player->video = platform::VideoDecoder::Open(savePath_);
  if (!player->video || !player->video->NextFrame(player->next)) {
    Log::Warn("Failed To Load Data from: {}", savePath_);
    return false;
  }
  player->texture = std::make_shared<Texture>(player->next.picture);
  Show(player->texture);
  player_ = std::move(player);
  // Comes after player_ is set, so that a listener can call Play at once.
  ReportLoaded();
  return true;
}

// Update relies on this check and does not test player_ itself, which is replaced but never
// emptied.
void WWWGifImage::Play() { isPlaying_ = player_ != nullptr; }

void WWWGifImage::Update() {
  if (isPlaying_) player_->Advance(Time::UnscaledDelta());
}

}  // namespace tessory

#include "engine/gfx/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/gfx/backend/pixels.h"
#include "engine/gfx/texture.h"
#include "engine/timing/waits.h"
#include "platform/fatal_error.h"
#include "platform/image/bitmap.h"
#include "platform/storage/files.h"

namespace tessory {
namespace {

constexpr std::string_view kSharedPagePrefix = "core_";
// Pages decoded on other threads at once, or held decoded until they are uploaded.
constexpr std::ptrdiff_t kMostDecodesAhead = 2;
// A level is left out while the next still has this many texels for each pixel of the screen:
// the screen then shows little more of it, and it takes four times the memory.
constexpr float kLeastTexelsPerPixel = 0.75f;

Vec2 ReadPair(const nlohmann::json& entry, const char* x, const char* y) {
  return {entry.at(x).get<float>(), entry.at(y).get<float>()};
}

SpriteFrame ReadFrame(const nlohmann::json& entry) {
  const Vec2 corner = ReadPair(entry, "x", "y");
  const auto [left, top, right, bottom] = entry.value("slice", std::array<float, 4>{});
  return {.page = entry.at("page").get<int>(),
          .texels = {corner, corner + ReadPair(entry, "w", "h")},
          .size = ReadPair(entry, "width", "height"),
          .borderMin = {left, bottom},
          .borderMax = {right, top}};
}

// Pixels per layout unit where the layout fills the screen's height, as the board does: menus,
// which fit inside the screen, are no denser.
float ScreenDensity() {
  return Runtime::Current().Game().camera().ScreenPixels().y / kMenuLayout.y;
}

Rect Scaled(const Rect& rect, float scale) { return {rect.min * scale, rect.max * scale}; }

bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

// What another thread makes of a page: its levels, and what each of its sprites holds, in the
// order of `frames_`. The sprites stop short at the first that the picture is too small for.
struct SpriteLibrary::Decoded {
  struct Sprite {
    Rect opaqueTexels;
    bool blank = false;
  };

  std::optional<Texture::Levels> levels;
  std::vector<Sprite> sprites;
};

struct SpriteLibrary::Page {
  std::string path;
  bool shared = false;
  int width = 0;
  int height = 0;
  // The fewest texels per layout unit among its sprites.
  float density = std::numeric_limits<float>::max();
  std::future<Decoded> decoding;
  // Asked for ahead, it comes in between frames; the shared pages come in as they are drawn.
  bool askedAhead = false;
  // Came in as asked for ahead, and no frame has drawn it since.
  bool undrawnGuess = false;
  std::unique_ptr<Texture> texture;
  int64_t lastDrawnInFrame = 0;
};

SpriteLibrary::SpriteLibrary() { AddAtlas(platform::AssetPath("art")); }

SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::AddAtlas(const std::string& folder) {
  const std::string path = folder + "/manifest.json";
  const int firstPage = static_cast<int>(pages_.size());
  try {
    const auto manifest = nlohmann::json::parse(platform::ReadRequiredFile(path));
    for (const auto& page : manifest.at("pages")) {
      const auto file = page.at("file").get<std::string>();
      pages_.push_back({.path = folder + "/" + file,
                        .shared = file.starts_with(kSharedPagePrefix),
                        .width = page.value("width", 0),
                        .height = page.value("height", 0)});
      platform::RequireFile(pages_.back().path);
    }
    for (const auto& [name, entry] : manifest.at("sprites").items()) {
      SpriteFrame frame = ReadFrame(entry);
      frame.page += firstPage;
      if (frame.page < firstPage || frame.page >= std::ssize(pages_) || frame.texels.IsEmpty()) {
        throw FatalError(path + " is damaged at " + name);
      }
      frames_.emplace(name, frame);
      float& density = pages_[frame.page].density;
      const Vec2 texelsPerUnit = frame.texels.Size() / frame.size;
      density = std::fmin(density, std::fmin(texelsPerUnit.x, texelsPerUnit.y));
    }
  } catch (const nlohmann::json::exception& error) {
    throw FatalError(path + " is damaged: " + error.what());
  }
}

std::optional<Sprite> SpriteLibrary::Find(std::string_view name) const {
  const auto found = frames_.find(name);
  if (found == frames_.end()) return std::nullopt;
  return Sprite{found->first};
}

const SpriteFrame& SpriteLibrary::Frame(Sprite sprite) const {
  const auto found = frames_.find(sprite.name);
  if (found == frames_.end()) {
    throw FatalError("The art has no sprite \"" + std::string(sprite.name) + "\"");
  }
  return found->second;
}

void SpriteLibrary::PreloadSharedPages() {
  drawing_ = true;
  for (int index = 0; index < std::ssize(pages_); ++index) {
    if (pages_[index].shared) StartDecoding(index);
  }
}

void SpriteLibrary::Prefetch(const SpriteFrame& frame) {
  const Page& page = pages_[frame.page];
  if (!drawing_ || page.texture || page.decoding.valid() || Contains(wanted_, frame.page)) return;
  if (!page.shared && !MakeRoomAhead(KeptTexels(page))) return;
  wanted_.push_back(frame.page);
  StartWanted();
}

Texture& SpriteLibrary::PageOf(const SpriteFrame& frame) {
  Page& page = pages_[frame.page];
  if (!page.texture) {
    std::erase(wanted_, frame.page);
    // One on its way is waited for; one not asked for is decoded here, as it is needed now.
    if (page.decoding.valid()) {
      WaitCounted(page.decoding);
    } else {
      StartDecoding(frame.page, std::launch::deferred);
    }
    Adopt(frame.page);
  }
  page.lastDrawnInFrame = frame_;
  page.undrawnGuess = false;
  return *page.texture;
}

void SpriteLibrary::EndFrame() {
  ++frame_;
  AdoptOneDecoded();
  StartWanted();
}

// One page a frame, so that uploads into a software GL do not pile up in one.
void SpriteLibrary::AdoptOneDecoded() {
  for (int index = 0; index < std::ssize(pages_); ++index) {
    Page& page = pages_[index];
    if (!page.askedAhead || !page.decoding.valid() || !IsReady(page.decoding)) continue;
    Adopt(index);
    page.texture->Bind();
    // As if just drawn: it was asked for to be drawn soon.
    page.lastDrawnInFrame = frame_;
    page.undrawnGuess = true;
    return;
  }
}

// A decoded page holds its texels until it is adopted, so those come in a few at a time.
void SpriteLibrary::StartWanted() {
  const auto inFlight = [this] {
    return std::ranges::count_if(pages_, [](const Page& page) { return page.decoding.valid(); });
  };
  while (!wanted_.empty() && inFlight() < kMostDecodesAhead) {
    StartDecoding(wanted_.front());
    pages_[wanted_.front()].askedAhead = true;
    wanted_.erase(wanted_.begin());
  }
}

bool SpriteLibrary::IsDecoding() const {
  return !wanted_.empty() || std::ranges::any_of(pages_, [](const Page& page) {
    return page.decoding.valid() && !IsReady(page.decoding);
  });
}

void SpriteLibrary::StartDecoding(int index, std::launch policy) {
  Page& page = pages_[index];
  if (page.texture || page.decoding.valid()) return;
  std::vector<Rect> sprites;
  for (const auto& [name, frame] : frames_) {
    if (frame.page == index) sprites.push_back(frame.texels);
  }
  page.decoding = std::async(policy, Decode, page.path, SkippedLevels(page), std::move(sprites));
}

// On another thread: it touches nothing of the library.
SpriteLibrary::Decoded SpriteLibrary::Decode(const std::string& path, int skipped,
                                             const std::vector<Rect>& sprites) {
  Decoded decoded{.levels = Texture::Load(path, skipped)};
  if (!decoded.levels) return decoded;

  // The frames are in the texels of the largest level, which may be left out.
  const platform::Bitmap& picture = decoded.levels->picture;
  const float scale = std::ldexp(1.f, decoded.levels->first);
  const Rect whole{{0, 0}, Vec2(picture.width, picture.height)};
  for (const Rect& sprite : sprites) {
    const Rect texels = Scaled(sprite, 1 / scale);
    // Halving drops the last texel of an odd side.
    const Rect kept{texels.min, {std::floor(texels.max.x), std::floor(texels.max.y)}};
    if (kept.Intersection(whole) != kept) break;
    decoded.sprites.push_back(
        {Scaled(OpaqueCore(picture, texels), scale), IsPlainWhite(picture, texels)});
  }
  return decoded;
}

void SpriteLibrary::Adopt(int index) {
  Page& page = pages_[index];
  if (!page.shared) MakeRoomFor(KeptTexels(page));
  Decoded decoded = page.decoding.get();
  page.askedAhead = false;
  if (!decoded.levels) throw FatalError(page.path + " is missing or damaged");

  auto sprite = decoded.sprites.begin();
  for (auto& [name, frame] : frames_) {
    if (frame.page != index) continue;
    if (sprite == decoded.sprites.end()) throw FatalError(page.path + " is too small for " + name);
    frame.opaqueTexels = sprite->opaqueTexels;
    frame.blank = sprite->blank;
    ++sprite;
  }
  page.texture = std::make_unique<Texture>(std::move(*decoded.levels));
}

int SpriteLibrary::SkippedLevels(const Page& page) {
  float nextTexelsPerPixel = page.density / ScreenDensity() / 2;
  int skipped = 0;
  for (; skipped < Texture::kLastMipmap && nextTexelsPerPixel >= kLeastTexelsPerPixel; ++skipped) {
    nextTexelsPerPixel /= 2;
  }
  return skipped;
}

int SpriteLibrary::KeptTexels(const Page& page) {
  const int skipped = SkippedLevels(page);
  return (page.width >> skipped) * (page.height >> skipped);
}

int SpriteLibrary::TexelsInUse() const {
  int texels = 0;
  for (int index = 0; index < std::ssize(pages_); ++index) {
    const Page& page = pages_[index];
    const bool inUse = page.texture || page.decoding.valid() || Contains(wanted_, index);
    if (!page.shared && inUse) texels += KeptTexels(page);
  }
  return texels;
}

void SpriteLibrary::MakeRoomFor(int texels) {
  std::vector<Page*> outOfView;
  for (Page& page : pages_) {
    if (page.shared || !page.texture) continue;
    texels += KeptTexels(page);
    // What the last frame showed may be yet to come in this one.
    if (page.lastDrawnInFrame < frame_ - 1) outOfView.push_back(&page);
  }
  std::ranges::sort(outOfView, {}, &Page::lastDrawnInFrame);
  for (Page* page : outOfView) {
    if (texels <= texelBudget) return;
    texels -= KeptTexels(*page);
    page->texture.reset();
  }
}

// Only guesses give way, and none unless enough of them do: a page that has been drawn stays
// until one that is drawn needs its room.
bool SpriteLibrary::MakeRoomAhead(int texels) {
  int excess = TexelsInUse() + texels - texelBudget;
  if (excess <= 0) return true;
  std::vector<Page*> guesses;
  for (Page& page : pages_) {
    if (!page.shared && page.texture && page.undrawnGuess) guesses.push_back(&page);
  }
  std::ranges::sort(guesses, {}, &Page::lastDrawnInFrame);
  size_t enough = 0;
  for (; enough < guesses.size() && excess > 0; ++enough) excess -= KeptTexels(*guesses[enough]);
  if (excess > 0) return false;
  for (size_t index = 0; index < enough; ++index) guesses[index]->texture.reset();
  return true;
}

bool SpriteLibrary::IsLoaded(const SpriteFrame& frame) const {
  return pages_[frame.page].texture != nullptr;
}

int SpriteLibrary::LoadedPageCount() const {
  return std::ranges::count_if(pages_, [](const Page& page) { return page.texture != nullptr; });
}

}  // namespace tessory

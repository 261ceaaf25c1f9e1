#include "engine/gfx/sprite_library.h"

#include <algorithm>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/gfx/backend/pixels.h"
#include "engine/gfx/texture.h"
#include "platform/bitmap.h"
#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tessory {
namespace {

constexpr std::string_view kSharedPagePrefix = "core_";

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

}  // namespace

struct SpriteLibrary::Page {
  std::string path;
  bool shared = false;
  int texels = 0;
  std::future<std::optional<platform::Bitmap>> preloaded;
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
                        .texels = page.value("width", 0) * page.value("height", 0)});
      platform::RequireFile(pages_.back().path);
    }
    for (const auto& [name, entry] : manifest.at("sprites").items()) {
      SpriteFrame frame = ReadFrame(entry);
      frame.page += firstPage;
      if (frame.page < firstPage || frame.page >= std::ssize(pages_) || frame.texels.IsEmpty()) {
        throw FatalError(path + " is damaged at " + name);
      }
      frames_.emplace(name, frame);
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
  for (Page& page : pages_) {
    if (!page.shared || page.texture || page.preloaded.valid()) continue;
    page.preloaded = std::async(std::launch::async, platform::Bitmap::Load, page.path);
  }
}

Texture& SpriteLibrary::PageOf(const SpriteFrame& frame) {
  Page& page = pages_[frame.page];
  if (!page.texture) Load(frame.page);
  page.lastDrawnInFrame = frame_;
  return *page.texture;
}

void SpriteLibrary::Load(int index) {
  Page& page = pages_[index];
  if (!page.shared) MakeRoomFor(page.texels);
  std::optional<platform::Bitmap> picture =
      page.preloaded.valid() ? page.preloaded.get() : platform::Bitmap::Load(page.path);
  if (!picture) throw FatalError(page.path + " is missing or damaged");

  const Rect whole{{0, 0}, Vec2(picture->width, picture->height)};
  for (auto& [name, frame] : frames_) {
    if (frame.page != index) continue;
    if (frame.texels.Intersection(whole) != frame.texels) {
      throw FatalError(page.path + " is too small for " + name);
    }
    frame.opaqueTexels = OpaqueCore(*picture, frame.texels);
    frame.blank = IsPlainWhite(*picture, frame.texels);
  }
  page.texture = std::make_unique<Texture>(std::move(*picture), Texture::Filter::Mipmapped);
}

void SpriteLibrary::MakeRoomFor(int texels) {
  std::vector<Page*> outOfView;
  for (Page& page : pages_) {
    if (page.shared || !page.texture) continue;
    texels += page.texels;
    // What the last frame showed may be yet to come in this one.
    if (page.lastDrawnInFrame < frame_ - 1) outOfView.push_back(&page);
  }
  std::ranges::sort(outOfView, {}, &Page::lastDrawnInFrame);
  for (Page* page : outOfView) {
    if (texels <= texelBudget) return;
    texels -= page->texels;
    page->texture.reset();
  }
}

int SpriteLibrary::LoadedPageCount() const {
  return std::ranges::count_if(pages_, [](const Page& page) { return page.texture != nullptr; });
}

}  // namespace tessory

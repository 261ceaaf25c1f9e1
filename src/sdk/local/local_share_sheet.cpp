#include "sdk/local/local_share_sheet.h"

#include <filesystem>
#include <future>

#include "art/icons.h"
#include "art/ui.h"
#include "engine/core/device.h"
#include "engine/gfx/backend/pixels.h"
#include "engine/gfx/texture.h"
#include "engine/timing/routine.h"
#include "engine/timing/waits.h"
#include "engine/tween/tween.h"
#include "platform/http.h"
#include "platform/image/bitmap.h"
#include "platform/system.h"
#include "sdk/local/overlay/overlay.h"

namespace tessory::sdk {
namespace {

// Narrow enough that the close button keeps clear of the edges of a phone.
constexpr float kPanelWidth = 500;
constexpr Vec2 kPrintSize{440, 290};
constexpr Vec2 kPictureSize{412, 216};
constexpr Vec2 kButtonSize{400, 74};
constexpr int kMostFramesHidden = 3;

std::string FileUrl(std::string_view path) {
  std::string url = "file://";
  for (const char c : path) url += c == '/' ? "/" : platform::EscapeUrl({&c, 1});
  return url;
}

// On another thread: the whole picture, premultiplied as a texture keeps it.
std::optional<Texture::Levels> ReadPicture(const std::string& path) {
  std::optional<platform::Bitmap> picture = platform::Bitmap::Load(path);
  if (!picture) return std::nullopt;
  const bool opaque = Premultiply(picture->pixels);
  return Texture::Levels{.picture = std::move(*picture), .opaque = opaque};
}

// As a print with a white border. False when the file is no picture.
bool AddPreview(Node& panel, std::optional<Texture::Levels> picture) {
  Node& print = kit::AddImage(panel, art::ui::card, {{0, 118}, kPrintSize}).node();
  if (!picture) {
    kit::AddIcon(print, art::icons::alert, {0, 50}, 90);
    kit::AddText(print, "The picture could not be read.", kit::Ink(24), {{0, -30}});
    return false;
  }
  Image& preview = kit::AddImage(print, art::ui::white, {{0, 24}, kPictureSize});
  preview.SetTexture(std::make_shared<Texture>(std::move(*picture)));
  preview.preserveAspect = true;
  return true;
}

void Confirm(const kit::PushButton& button, std::string_view words) {
  button.label->SetText(words);
  if (!IsTweening(button.content)) PunchScale(button.content, 0.08f, 0.3f);
}

void AddCopyButton(Node& panel, const std::string& text, float y) {
  const kit::PushButton copy = kit::AddButton(
      panel, {.text = "COPY TEXT", .icon = art::icons::copy, .paint = kit::Paint::Gold},
      {{0, y}, kButtonSize});
  copy->OnClick("Share.CopyText", [copy, text] {
    Device().system.SetClipboard(text);
    Confirm(copy, "COPIED!");
  });
}

void ShareText(const std::string& text) {
  Node& panel = Overlay::Open("share").AddPanel("SHARE", {kPanelWidth, 450});
  kit::AddIcon(panel, art::ui::app_icon, {0, 92}, 116);
  kit::AddText(panel, text, kit::Wrapped(kit::Ink(26)), {{0, -26}, {440, 100}});
  AddCopyButton(panel, text, -134);
}

// Reading the file takes longer than a frame, so the overlay covers the game at once and shows
// itself once the picture is there. It waits for the picture in its third frame at the latest: a
// window has it by then, and the driver's frames, which come at once, show the same.
Routine ShareWhenRead(Overlay& overlay, std::string picturePath, std::string text,
                      std::future<std::optional<Texture::Levels>> picture) {
  {
    const PendingResult pending;
    for (int frame = 1; frame < kMostFramesHidden && !IsReady(picture); ++frame)
      co_await NextFrame();
  }
  WaitCounted(picture);
  Node& panel = overlay.AddPanel("SHARE", {kPanelWidth, 680});
  const bool hasPicture = AddPreview(panel, picture.get());
  kit::AddText(panel, text, kit::Ink(26), {{0, 2}, {420, 34}});

  AddCopyButton(panel, text, -94);

  const kit::PushButton open = kit::AddButton(
      panel, {.text = "OPEN PICTURE", .icon = art::icons::folder}, {{0, -180}, kButtonSize});
  open->SetInteractable(hasPicture);
  open->OnClick("Share.OpenPicture", [open, picturePath] {
    if (!Device().system.OpenUrl(FileUrl(picturePath))) Confirm(open, "NO VIEWER FOUND");
  });

  overlay.PopIn();
  if (!hasPicture) co_return;
  // The folder is the game's own, which means nothing to a player.
  const std::string name = std::filesystem::path(picturePath).filename().string();
  kit::AddText(panel, "Saved as " + name, {.size = 20, .color = kit::kSoftInk},
               {{0, -258}, {420, 30}});
}

}  // namespace

void LocalShareSheet::Share(const std::string& picturePath, const std::string& text) {
  if (picturePath.empty()) return ShareText(text);
  Overlay& overlay = Overlay::OpenHidden("share");
  overlay.StartRoutine(ShareWhenRead(overlay, picturePath, text,
                                     std::async(std::launch::async, ReadPicture, picturePath)));
}

}  // namespace tessory::sdk

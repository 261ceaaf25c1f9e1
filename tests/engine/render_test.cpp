/*
 * Draws small synthetic pictures, captures the frame and compares single pixels with colours
 * worked out by hand. Besides the look of images, fills, slices and clipping, the tests check draw
 * calls and covered area, and how the sprite library loads, shrinks and drops texture pages. The
 * usual path is to add images to the canvas, call Shoot and read the capture through At, which
 * therefore shows the state of the last Shoot. Tests that need pages of their own write a picture
 * and a manifest into the data folder first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "art/ui.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/gfx/page_prefetch.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/texture.h"
#include "platform/fatal_error.h"
#include "platform/gl.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using platform::Bitmap;
using Rgba = std::array<int, 4>;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Rgba kPaper{255, 255, 255, 255}, kInk{0, 0, 0, 255}, kClear{0, 0, 0, 0};

// Each channel may be off by 3, which leaves room for rounding in blending and filtering.
MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
  return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 3; });
}

Rgba PixelOf(const Bitmap& picture, int x, int y) {
  const uint8_t* pixel = picture.At(x, y);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Bitmap Picture(int width, int height, const std::function<Rgba(int, int)>& colorAt) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::ranges::copy(colorAt(x, y), picture.At(x, y));
  }
  return picture;
}

std::shared_ptr<Texture> Flat(Rgba color) {
  return std::make_shared<Texture>(Picture(2, 2, [=](int, int) { return color; }));
}

// Red and green above, blue and white below.
std::shared_ptr<Texture> Quarters() {
  return std::make_shared<Texture>(Picture(64, 64, [](int x, int y) {
    return y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kPaper);
  }));
}

// Draws on a canvas whose unit is one pixel, with the origin at the centre.
class RenderTest : public EngineTest {
 protected:
  RenderTest() { canvas.Add<Canvas>().FitToScreen({540, 960}); }

  Image& AddImage(std::shared_ptr<Texture> texture, Vec2 size, Vec2 at = {0, 0}) {
    Image& image = canvas.AddChild("image").SetSize(size).SetAnchoredPosition(at).Add<Image>();
    image.SetTexture(std::move(texture));
    return image;
  }

  // 40 x 40: a red border of 10 round a green middle, on a page of its own.
  Image& AddFrame(Vec2 size) {
    // The green middle covers texels 10 to 29 both ways, matching the slice of 10 on each side in
    // the manifest.
    Picture(40, 40, [](int x, int y) {
      return std::min(x, y) < 10 || std::max(x, y) >= 30 ? kRed : kGreen;
    }).SavePng(machine.files.DataPath("frame.png"));
    AddAtlas(R"({"pages": [{"file": "frame.png"}], "sprites": {"test/frame": {"page": 0, "x": 0,
        "y": 0, "w": 40, "h": 40, "width": 40, "height": 40, "slice": [10, 10, 10, 10]}}})");
    return canvas.AddChild("frame").SetSize(size).Add<Image>(*library.Find("test/frame"));
  }

  // Quarters of 81 x 80 texels for a sprite of 40 x 40 units, on a page of its own: the screen
  // shows at most half of them.
  Image& AddFinePage(const std::string& name) {
    // The extra column makes the width odd: halving 81 gives 40, and the quarters still meet at
    // texel 40.
    const auto quarters = [](int x, int y) {
      return y < 40 ? (x < 40 ? kRed : kGreen) : (x < 40 ? kBlue : kPaper);
    };
    Picture(81, 80, quarters).SavePng(machine.files.DataPath(name + ".png"));
    AddAtlas(fmt::format(R"({{"pages": [{{"file": "{0}.png", "width": 81, "height": 80}}],
        "sprites": {{"test/{0}": {{"page": 0, "x": 0, "y": 0, "w": 81, "h": 80, "width": 40,
        "height": 40}}}}}})",
                         name));
    return canvas.AddChild(name).SetSize({40, 40}).Add<Image>(*library.Find("test/" + name));
  }

  void AddAtlas(std::string_view manifest) {
    // The same manifest file is overwritten for each atlas, so it only has to last for the call.
    // The pictures are read later, when drawn, and need names of their own.
    platform::WriteFile(machine.files.DataPath("manifest.json"), manifest);
    library.AddAtlas(machine.files.DataFolder());
  }

  void Shoot() { shot = renderer.Capture(); }
  // Takes canvas coordinates, with y upwards, to picture rows counted from the top: (-90, 40)
  // reads column 180, row 439.
  Rgba At(int x, int y) const { return PixelOf(shot, 270 + x, 479 - y); }

  Node& canvas = Root().AddChild("canvas");
  Renderer& renderer = PerRun<Renderer>();
  SpriteLibrary& library = PerRun<SpriteLibrary>();
  Bitmap shot;
};

TEST_F(RenderTest, PicturesStandUprightFlipAndFit) {
  Image& image = AddImage(Quarters(), {200, 100});
  EXPECT_FALSE(window);
  Shoot();
  EXPECT_THAT(At(-90, 40), Looks(kRed));
  EXPECT_THAT(At(90, -40), Looks(kPaper));
  EXPECT_THAT(At(101, 0), Looks(kInk));

  // Keeping its aspect, the square picture shrinks to 100 x 100 inside 200 x 100, so x = -60 is
  // already outside.
  image.flipX = image.preserveAspect = true;
  Shoot();
  EXPECT_THAT(At(-40, 40), Looks(kGreen));
  EXPECT_THAT(At(-60, 40), Looks(kInk));

  // Covering enlarges the picture to 200 x 200 and crops it to the node's height of 100, so y = 60
  // stays empty. With both flips the upper left shows what was the lower right.
  image.flipY = image.cover = true;
  Shoot();
  EXPECT_THAT(At(-90, 40), Looks(kPaper));
  EXPECT_THAT(At(-90, 60), Looks(kInk));
}

TEST_F(RenderTest, ColourEffects) {
  // Each change is made to a red picture over a blue one. Half alpha mixes them to (128, 0, 127),
  // adding gives (255, 0, 255), and grey weighs red at 0.299, which is 76. The gradient is halfway
  // to black at the centre, where the pixel is read. A shine of 0.1 has not reached the centre
  // yet.
  const std::pair<std::function<void(Image&)>, Rgba> cases[] = {
      {[](Image& i) { i.SetAlpha(0.5f); }, {128, 0, 127, 255}},
      {[](Image& i) {
         i.tint = {0.5f, 1, 1, 1};
       },
       {128, 0, 0, 255}},
      {[](Image& i) { i.grey = 1; }, {76, 76, 76, 255}},
      {[](Image& i) { i.flashAmount = 0.5f; }, {255, 128, 128, 255}},
      {[](Image& i) { i.flashAmount = 1, i.SetAlpha(0.5f); }, {128, 128, 255, 255}},
      {[](Image& i) { i.additive = true; }, {255, 0, 255, 255}},
      {[](Image& i) { i.gradientTop = kBlack; }, {127, 0, 0, 255}},
      {[](Image& i) { i.shine = 0.5f; }, {255, 178, 178, 255}},
      {[](Image& i) { i.shine = 0.1f; }, kRed},
      {[](Image& i) { i.SetSprite({}); }, kBlue},
      {[](Image& i) { i.SetSprite(art::ui::white), i.SetAlpha(0.5f); }, {128, 128, 255, 255}},
  };
  AddImage(Flat(kBlue), {540, 960});
  for (const auto& [change, expected] : cases) {
    Image& image = AddImage(Flat(kRed), {300, 300});
    change(image);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(expected));
    // The next case must blend with the blue alone.
    image.node().Destroy();
  }
}

TEST_F(RenderTest, TransparentTexelsLeaveNoFringe) {
  MainCamera().background = kWhite;
  // The centre lies halfway between an opaque white texel and a clear black one. Blending colour
  // and alpha separately would give 128 * 0.5 + 255 * 0.5, about 191, a grey fringe; premultiplied
  // texels give 128 + 127, white.
  const auto whiteThenClear = [](int x, int) { return x == 0 ? kPaper : kClear; };
  AddImage(std::make_shared<Texture>(Picture(2, 1, whiteThenClear)), {100, 100});
  Shoot();
  EXPECT_THAT(At(0, 0), Looks(kPaper));
}

TEST_F(RenderTest, NineSliceKeepsItsBordersUntilTheyDoNotFit) {
  Image& frame = AddFrame({200, 100});
  // The borders double to 20. A point 17 units in from an edge is therefore red, where a border of
  // 10 would already show green.
  frame.sliceScale = 2;
  Shoot();
  EXPECT_THAT(At(-83, 0), Looks(kRed));
  EXPECT_THAT(At(-70, 25), Looks(kGreen));
  EXPECT_THAT(At(0, 33), Looks(kRed));

  // Two borders of 20 cannot fit a height of 10, so they must shrink and not spill past the edge
  // at y = 5.
  frame.node().SetSize({200, 10});
  Shoot();
  EXPECT_THAT(At(-99, 0), Looks(kRed));
  EXPECT_THAT(At(0, 7), Looks(kInk));
}

TEST_F(RenderTest, AFilledNineSliceKeepsItsEnd) {
  Image& bar = AddFrame({200, 60});
  bar.fillMethod = FillMethod::Horizontal;
  // The slices are laid out afresh for a width of 100 instead of being cut off, so the right
  // border ends the bar between x = -10 and 0.
  bar.fillAmount = 0.5f;
  Shoot();
  EXPECT_THAT(At(-20, 0), Looks(kGreen));
  EXPECT_THAT(At(-5, 0), Looks(kRed));
  EXPECT_THAT(At(2, 0), Looks(kInk));
}

TEST_F(RenderTest, FillsUncoverThePictureFromTheirOrigin) {
  using enum FillMethod;
  using enum FillOrigin;
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // In the order upper left, upper right, lower left, lower right, as read below.
    std::array<Rgba, 4> quarters;
  };
  // Radial amounts are shares of a full turn. From the top, 0.3 clockwise is 108 degrees and takes
  // in the upper right corner at 45 but not the lower right at 135. Counterclockwise, 0.7 is 252
  // and stops short of the upper right at 315.
  const Case cases[] = {
      {Horizontal, Left, true, 0.5f, {kRed, kInk, kBlue, kInk}},
      {Horizontal, Right, true, 0.5f, {kInk, kGreen, kInk, kPaper}},
      {Vertical, Bottom, true, 0.5f, {kInk, kInk, kBlue, kPaper}},
      {Vertical, Top, true, 0, {kInk, kInk, kInk, kInk}},
      {Radial360, Top, true, 0.3f, {kInk, kGreen, kInk, kInk}},
      {Radial360, Top, false, 0.7f, {kRed, kInk, kBlue, kPaper}},
      {Radial360, Left, true, 0.2f, {kRed, kInk, kInk, kInk}},
  };
  Image& image = AddImage(Quarters(), {100, 100});
  for (const Case& fill : cases) {
    image.fillMethod = fill.method;
    image.fillOrigin = fill.origin;
    image.fillClockwise = fill.clockwise;
    image.fillAmount = fill.amount;
    Shoot();
    // Compared exactly, without tolerance. The inner parentheses keep the commas from splitting
    // the macro's arguments.
    EXPECT_EQ((std::array{At(-45, 45), At(45, 45), At(-45, -45), At(45, -45)}), fill.quarters);
  }
}

TEST_F(RenderTest, ClippingCutsATurnedPictureWithoutMovingIt) {
  Node& port = canvas.AddChild("port").SetSize({100, 100});
  port.SetClipsChildren(true);
  Node& picture = AddImage(Quarters(), {400, 400}).node();
  picture.SetParentKeepingLocal(port);
  // A positive angle turns counterclockwise, so the point straight above the centre falls in the
  // upper right quarter, green, and the one to the left in the upper left, red.
  picture.SetLocalAngle(45);
  Shoot();
  EXPECT_THAT(At(0, 48), Looks(kGreen));
  EXPECT_THAT(At(-48, 0), Looks(kRed));
  EXPECT_THAT(At(0, 51), Looks(kInk));
}

// Batching and hiding must never show: any pile of pictures looks as if painted in order.
TEST_F(RenderTest, APileLooksAsIfPaintedInOrder) {
  const std::array colors{kRed, kGreen, kBlue};
  const std::array textures{Flat(kRed), Flat(kGreen), Flat(kBlue)};
  // The fixed seed gives the same pile on each run, so a failure can be repeated.
  Random random(7);
  std::vector<std::pair<Rect, Rgba>> pile;
  for (int i = 0; i < 300; ++i) {
    // One picture in 25 may be several hundred units wide and hide many others; the rest stay
    // below 60.
    const int kind = random.Range(0, 3), reach = i % 25 == 0 ? 200 : 30;
    const Vec2 size{2 * random.Range(5, reach), 2 * random.Range(5, reach)};
    const Vec2 at{random.Range(-270, 270), random.Range(-480, 480)};
    // Even sizes at whole positions put the edges on pixel borders. The shift of 0.3 moves them
    // off, but not past a pixel centre, so the expected rectangles can stay unshifted.
    AddImage(textures[kind], size, at + 0.3f);
    pile.emplace_back(Rect::Around(at, size), colors[kind]);
  }
  Shoot();
  for (int y = -480; y < 480; y += 3) {
    for (int x = -270; x < 270; ++x) {
      // Searched from the back, because the picture added last lies on top. Adding 0.5 gives the
      // centre of the pixel that At reads.
      const auto top = std::find_if(pile.rbegin(), pile.rend(), [&](const auto& entry) {
        return entry.first.Contains(Vec2(x, y) + 0.5f);
      });
      ASSERT_EQ(At(x, y), top == pile.rend() ? kInk : top->second) << x << ", " << y;
    }
  }
}

TEST_F(RenderTest, LabelledTilesTakeACallForEachTexture) {
  const auto tile = Flat(kRed), label = Flat(kGreen);
  AddImage(Flat(kBlue), {540, 960});
  for (int i = 0; i < 500; ++i) {
    // Tiles of 22 at steps of 24 never overlap, and a label stays within its own tile. All labels
    // can thus be drawn after all tiles: background, tiles and labels make three calls.
    const Vec2 at{i % 20 * 24 - 240, i / 20 * 24 - 300};
    AddImage(tile, {22, 22}, at);
    if (i % 10 == 0) AddImage(label, {16, 16}, at);
  }
  Shoot();
  EXPECT_EQ(renderer.Stats().drawCalls, 3);
}

// The effects shader draws a plain picture as the plain one would.
TEST_F(RenderTest, PlainPicturesJoinTheGreyOnesOfTheirTexture) {
  const auto red = Flat(kRed);
  AddImage(Flat(kBlue), {540, 960});
  for (int i = 0; i < 50; ++i) {
    const Vec2 at{i % 10 * 50 - 225, i / 10 * 50 - 100};
    AddImage(red, {40, 40}, at).grey = 1;
    // The small plain picture must stay above its grey one though both go in one call. At 15 units
    // from the centre, past the plain one's 10, the grey shows.
    AddImage(red, {20, 20}, at);
  }
  Shoot();
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
  EXPECT_THAT(At(-225, -100), Looks(kRed));
  EXPECT_THAT(At(-210, -85), Looks(Rgba{76, 76, 76, 255}));
}

TEST_F(RenderTest, WhatCannotBeSeenIsNotDrawn) {
  AddImage(Flat(kRed), {540, 960});
  AddImage(Flat(kBlue), {540, 960});
  AddImage(Flat(kRed), {100, 100}, {400, 0});
  AddImage(Flat(kRed), {100, 100}).SetAlpha(0);
  AddImage(Flat(kGreen), {300, 300});
  Shoot();
  // The first red lies wholly behind the blue, the second is off screen and the third has no
  // alpha. The green covers 0.17 of the screen, and an area of 1 means that the blue beneath it is
  // not painted.
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
  EXPECT_NEAR(renderer.Stats().coveredArea, 1, 0.01);
}

TEST_F(RenderTest, APanelHidesOnlyWhatItsOpaquePartCovers) {
  AddImage(Flat(kBlue), {540, 960});
  canvas.AddChild("panel").SetSize({400, 400}).Add<Image>(art::ui::rounded);
  Shoot();
  EXPECT_THAT(At(-199, 199), Looks(kBlue));
  EXPECT_THAT(At(0, 0), Looks(kPaper));
  // The panel covers about 0.31 of the screen, so 1.31 would mean nothing behind it was left out.
  // Its rounded corners must still let the blue through.
  EXPECT_LT(renderer.Stats().coveredArea, 1.1);
}

TEST_F(RenderTest, TheOverlayCoversTheGameInsideTheLetterbox) {
  AddImage(Flat(kRed), {2000, 2000});
  runtime.Overlay().Root().AddChild("sheet").SetSize({2, 2}).Add<Image>().SetTexture(Flat(kGreen));
  renderer.DrawFrame({0, 0, 540, 960});
  // The first frame fills the screen with red. The second spans columns 135 to 404, so the red
  // left outside must be blacked out: x = 140 is column 410.
  renderer.DrawFrame({135, 240, 270, 480});
  shot = Bitmap(540, 960);
  // OpenGL returns the bottom row first, unlike Capture. The points read below are all at
  // mid-height, where this makes no difference.
  glReadPixels(0, 0, 540, 960, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  EXPECT_THAT(At(0, 0), Looks(kGreen));
  EXPECT_THAT(At(130, 0), Looks(kRed));
  EXPECT_THAT(At(140, 0), Looks(kInk));
}

TEST_F(RenderTest, CapturesOneSubtreeFarOffScreen) {
  AddImage(Flat(kBlue), {9000, 9000});
  Image& card = AddImage(Quarters(), {100, 100}, {3000, 0});
  card.SetAlpha(0.5f);
  // The card fills the picture whatever its place or shape, without the blue behind it. Colours
  // come back unmultiplied: full red with an alpha of 128.
  const Bitmap picture = renderer.Capture(card.node(), 40, 20);
  EXPECT_THAT(PixelOf(picture, 1, 1), Looks(Rgba{255, 0, 0, 128}));
  EXPECT_THAT(PixelOf(picture, 38, 18), Looks(Rgba{255, 255, 255, 128}));
}

TEST_F(RenderTest, TexturesShowTheirChanges) {
  const auto video = Flat(kRed);
  const auto glyphs = std::make_shared<Texture>(3, 3);
  AddImage(video, {90, 90});
  // Three units wide and centred on 0.5, its edges fall on whole pixels, so each texel covers
  // exactly one and the middle texel is At(0, 0).
  AddImage(glyphs, {3, 3}, {0.5f, 0.5f}).SetColor(kBlack);
  Shoot();
  EXPECT_THAT(At(0, 0), Looks(kRed));

  // The new picture differs in size from the old 2 x 2 one, so a change of dimensions is covered
  // too.
  video->SetPicture(Picture(5, 3, [](int, int) { return kGreen; }));
  const uint8_t half = 128;
  glyphs->Write(1, 1, 1, 1, &half, 1);
  Shoot();
  EXPECT_THAT(At(0, 0), Looks(Rgba{0, 127, 0, 255}));
  EXPECT_THAT(At(0, 1), Looks(kGreen));
}

TEST_F(RenderTest, AShrunkenPictureIsAveragedNotSampled) {
  const auto stripes = [](int x, int) { return x % 2 ? kPaper : kInk; };
  // More than three stripes fall on each pixel. Sampling single texels would give uneven bands,
  // while averaging gives an even 128.
  AddImage(std::make_shared<Texture>(Picture(200, 200, stripes), Texture::Filter::Mipmapped),
           {62, 62});
  Shoot();
  for (int x = -30; x < 30; ++x) ASSERT_THAT(At(x, 0), Looks(Rgba{128, 128, 128, 255}));
}

TEST_F(RenderTest, PagesLoadWhenDrawnAndThoseOutOfViewMakeRoom) {
  // With no budget at all, a page out of view goes as soon as another needs loading, but not
  // before.
  library.texelBudget = 0;
  Node& frame = AddFrame({50, 50}).node();
  Image& other = canvas.AddChild("other").SetSize({9, 9}).Add<Image>(art::ui::circle);
  EXPECT_EQ(library.LoadedPageCount(), 0);
  Shoot();
  EXPECT_EQ(library.LoadedPageCount(), 2);

  other.SetSprite(art::ui::logo);
  Shoot();
  EXPECT_EQ(library.LoadedPageCount(), 3) << "a page in view stays";

  frame.SetActive(false);
  other.SetSprite(art::ui::circle);
  Shoot();
  EXPECT_EQ(library.LoadedPageCount(), 3) << "nothing goes until there is a need";
  other.SetSprite(art::ui::app_icon);
  Shoot();
  EXPECT_EQ(library.LoadedPageCount(), 2) << "only the shared page and the new one are left";

  // Its page was dropped above, so drawing the frame must load it again.
  frame.SetActive(true);
  Shoot();
  EXPECT_THAT(At(-24, 24), Looks(kRed));
}

TEST_F(RenderTest, PagesAskedForAheadComeInBetweenFramesAndPushOutOnlyOlderGuesses) {
  // The texels that a page from AddFinePage keeps once its finest level is left out.
  constexpr int kPage = 40 * 40;
  library.texelBudget = 3 * kPage;
  Node& asleep = canvas.AddChild("asleep", false);
  const Image& ahead = AddFinePage("ahead");
  ahead.node().SetParent(asleep);
  AddFinePage("inactive").node().SetParent(asleep.AddChild("off", false));
  Image& skipped = AddFinePage("skipped");
  skipped.node().SetParent(asleep.AddChild("skipped"));
  const auto settle = [&] {
    // Draws until decoding is finished, with a limit so that a stuck decoder fails the test
    // instead of hanging it. The further frames let finished pages arrive.
    for (int frame = 0; frame < 1000 && library.IsDecoding(); ++frame) Shoot();
    for (int frame = 0; frame < 3; ++frame) Shoot();
  };

  PrefetchPagesUnder(asleep);
  canvas.AddChild("dot").SetSize({9, 9}).Add<Image>(art::ui::circle);
  settle();
  const int drawn = library.LoadedPageCount();
  // The filter leaves out the whole subtree of a node it accepts. The root may itself be inactive,
  // but an inactive node below it is passed over, so only "ahead" is loaded.
  PrefetchPagesUnder(asleep, [](const Node& node) { return node.Name() == "skipped"; });
  settle();
  EXPECT_EQ(library.LoadedPageCount(), drawn + 1)
      << "only the active one that is not skipped, and none before the first draw";

  const auto isLoaded = [&](const Image& image) {
    return library.IsLoaded(library.Frame(image.sprite()));
  };
  // Now there is no room for a second guess beside the first.
  library.texelBudget = kPage;
  PrefetchPageOf(skipped.sprite());
  settle();
  EXPECT_TRUE(isLoaded(skipped) && !isLoaded(ahead))
      << "a page asked for ahead that no frame has drawn gives way to a newer one";
  // Being drawn turns this page from a guess into one in use, which the next request may not push
  // out.
  skipped.node().SetParent(canvas);
  Shoot();
  EXPECT_THAT(At(-10, 10), Looks(kRed));
  PrefetchPageOf(ahead.sprite());
  settle();
  EXPECT_TRUE(isLoaded(skipped) && !isLoaded(ahead)) << "one that has been drawn gives way to none";
  EXPECT_EQ(library.LoadedPageCount(), drawn + 1);
}

TEST_F(RenderTest, APageLeavesOutTheLevelsTooFineForTheScreen) {
  const Image& image = AddFinePage("fine");
  Shoot();
  const Texture& page = library.PageOf(library.Frame(image.sprite()));
  EXPECT_EQ(page.Width(), 40);
  // Texel coordinates stay those of the full-size page. They end at 80, not 81, because halving
  // dropped the odd last column.
  EXPECT_EQ(page.Texels().max, Vec2(80, 80));
  const std::pair<Vec2, Rgba> quarters[] = {
      {{-10, 10}, kRed}, {{10, 10}, kGreen}, {{-10, -10}, kBlue}, {{10, -10}, kPaper}};
  for (const auto& [at, expected] : quarters) {
    EXPECT_THAT(At(static_cast<int>(at.x), static_cast<int>(at.y)), Looks(expected)) << at.x;
  }
}

TEST_F(RenderTest, LevelsAreHalvedFromPremultipliedTexelsAndKeepOne) {
  struct Case {
    Bitmap picture;
    int skipped, first;
    Rgba texel;
    bool opaque;
  };
  const auto redThenClear = [](int x, int) { return x == 0 ? kRed : Rgba{255, 255, 255, 0}; };
  const auto redAboveBlue = [](int, int y) { return y < 2 ? kRed : kBlue; };
  // A 2 x 2 picture has only one smaller level, so asking to skip 3 stops at 1. Half its texels
  // are clear, which gives (128, 0, 0, 128) with no trace of their white. In the second, 5 x 4
  // goes to 2 x 2 and then 1 x 1.
  const Case cases[] = {
      {Picture(2, 2, redThenClear), 3, 1, {128, 0, 0, 128}, false},
      {Picture(5, 4, redAboveBlue), 2, 2, {128, 0, 128, 255}, true},
  };
  const std::string path = machine.files.DataPath("levels.png");
  for (const Case& c : cases) {
    c.picture.SavePng(path);
    const std::optional<Texture::Levels> levels = Texture::Load(path, c.skipped);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->first, c.first);
    EXPECT_EQ(levels->opaque, c.opaque);
    ASSERT_EQ(levels->picture.pixels.size(), 4u);
    EXPECT_THAT(PixelOf(levels->picture, 0, 0), Looks(c.texel));
  }
  const std::string png = Picture(64, 64, [](int x, int y) {
                            return Rgba{x * 4, y * 4, x * y % 256, 255};
                          }).EncodePng();
  // One input is no picture at all, the other a real PNG cut off halfway. Both must yield an empty
  // result, not an exception.
  for (const std::string_view damaged :
       {std::string_view("not a picture"), std::string_view(png).substr(0, png.size() / 2)}) {
    platform::WriteFile(path, damaged);
    EXPECT_FALSE(Texture::Load(path, 1)) << damaged.size();
  }
}

TEST_F(RenderTest, TheBudgetCountsTheTexelsThatPagesKeep) {
  // Room for two shrunken pages of 1600 texels. At full size one alone has 6480, so counting those
  // would push out the hidden first page.
  library.texelBudget = 2 * 40 * 40;
  Image& first = AddFinePage("first");
  Shoot();
  first.node().SetActive(false);
  Shoot();
  AddFinePage("second");
  Shoot();
  EXPECT_EQ(library.LoadedPageCount(), 2);
}

TEST_F(RenderTest, MissingOrBrokenArtIsFatal) {
  EXPECT_FALSE(library.Find("ui/nothing"));
  EXPECT_THROW(library.Size(Sprite{"ui/nothing"}), FatalError);
  EXPECT_THROW(AddAtlas(R"({"pages": [)"), FatalError);
  AddFrame({50, 50});
  // Replaced before the first draw. As pages load only when drawn, the error comes from Shoot and
  // not from AddFrame.
  platform::WriteFile(machine.files.DataPath("frame.png"), "not a picture");
  EXPECT_THROW(Shoot(), FatalError);
}

}  // namespace
}  // namespace tessory

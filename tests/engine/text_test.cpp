/*
 * Checks text from markup to pixels. Arrange lays markup out with the run's font and theme and
 * returns the placed symbols, which suits the tests of nesting, alignment, kerning, shrinking and
 * wrapping. AddText makes a real component for the tests of plain text, measures and drawing, and
 * Picture captures its node as a bitmap. The last tests leave layout aside and look at raster
 * sizes and the glyph atlas.
 */
#include "engine/text/text.h"

#include <set>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_theme.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

class TextTest : public EngineTest {
 protected:
  Text& AddText(std::string markup, const TextStyle& style, Vec2 box = {0, 0}) {
    return Root().AddChild("text").SetSize(box).Add<Text>(std::move(markup), style);
  }

  // The box is centred on the origin, so a width of 200 runs from -100 to 100. The span owns no
  // symbols and the layout is reused, so read the result before arranging again.
  std::span<const PlacedSymbol> Arrange(std::string_view markup, const TextStyle& style,
                                        Vec2 box = {0, 0}) {
    layout.Arrange(markup, style, Rect::Around({0, 0}, box), PerRun<Font>(), theme);
    return layout.Symbols();
  }

  // One pixel to the unit.
  static platform::Bitmap Picture(const Text& text) {
    const Vec2 size = text.node().Size();
    return PerRun<Renderer>().Capture(text.node(), static_cast<int>(size.x),
                                      static_cast<int>(size.y));
  }

  TextTheme& theme = PerRun<TextTheme>();
  TextLayout layout;
};

TEST_F(TextTest, KnownTagsNeverShowAndAnythingElseDoes) {
  // A known tag vanishes even when its value is nonsense or its opening tag is missing, while
  // unknown tags and stray brackets stay as text. Sprites add nothing to the plain text, and a
  // carriage return is dropped. Of the malformed bytes, the first three give two replacement
  // characters and the sequence cut off at the end gives one.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#C11200>Endless</color> mode", "Endless mode"},
      {"<gradient=\"gold\"><color=white>12</color></gradient>", "12"},
      {"<size=110%><sprite index=1><size=90.1%> 30", " 30"},
      {"1<sup><size=125%>st</sup><br>a\tb\r\n", "1st\na\tb\n"},
      {"<color=nonsense><size=nan><size=-4><sprite=99><sprite=-1><sprite>x", "x"},
      {"</color></size></gradient></sup>x", "x"},
      {"1 < 2 <unknown> <> <<color=red>3 >", "1 < 2 <unknown> <> <3 >"},
      {"é×…😀", "é×…😀"},
      {"a\xFF\xC0\x80z\xE2\x82", "a\uFFFD\uFFFDz\uFFFD"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(AddText(markup, {}).PlainText(), plain);
}

TEST_F(TextTest, TagsNestAndNameWhatTheThemeHolds) {
  static constexpr Sprite kOwn[] = {{"saw"}};
  theme = {.gradients = {{"gold", {}}}, .sprites = {{"key"}}, .namedSprites = {{"c", {"coin"}}}};

  // From a base of 40, half gives 20, then 80 is taken as it stands, and a closing tag returns to
  // the size outside it: 20, then 40. Size and colour close in the wrong order here without
  // disturbing each other.
  auto symbols = Arrange("<size=50%>a<size=80><color=#F00>b</size></color>c</size>d", {.size = 40});
  EXPECT_EQ(std::tuple(symbols[0].size, symbols[1].size, symbols[2].size, symbols[3].size),
            std::tuple(20, 80, 20, 40));
  EXPECT_EQ(symbols[1].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(symbols[2].color);

  symbols = Arrange("<sprite=0><sprite name=\"c\"><gradient=\"gold\">1</gradient><sup>st", {});
  EXPECT_EQ(symbols[0].sprite.name, "key");
  EXPECT_EQ(symbols[1].sprite.name, "coin");
  EXPECT_EQ(symbols[2].gradient, &theme.gradients["gold"]);
  EXPECT_EQ(symbols[3].gradient, nullptr);
  EXPECT_GT(symbols[3].origin.y, symbols[2].origin.y);
  EXPECT_LT(symbols[3].size, symbols[2].size);

  EXPECT_EQ(Arrange("<sprite index=0>", {.sprites = kOwn})[0].sprite.name, "saw");
}

TEST_F(TextTest, ScrambledMarkupAlwaysLaysOutSoundly) {
  const std::string pieces[] = {"<",  ">",    "<size=",     "1e30%>",  "<size=9>", "</size>",
                                "\n", "\t",   " ",          "word",    "\xF0\x9F", "<sup>",
                                "=",  "<br>", "<sprite=0>", "<color=", "\"",       "WWWWWWWW"};
  Random random(7);
  for (int round = 0; round < 500; ++round) {
    std::string markup;
    // This relies on Range leaving out its upper end: pieces has 18 entries, so 17 is the last
    // index.
    for (int n = random.Range(0, 60); n > 0; --n) markup += pieces[random.Range(0, 18)];
    // The cycles of 5, 2, 7 and 3 share no factor, so all 210 combinations of size, wrapping,
    // width and height occur within the 500 rounds, zero sizes and empty boxes among them.
    const TextStyle style{.size = round % 5 * 10.f, .wrap = round % 2 == 0};
    for (const PlacedSymbol& symbol :
         Arrange(markup, style, Vec2(round % 7 * 20, round % 3 * 20))) {
      // One sum covers three values, since an infinity or NaN in one of them leaves the sum not
      // finite.
      ASSERT_TRUE(std::isfinite(symbol.origin.x + symbol.origin.y + symbol.size)) << markup;
    }
  }
}

TEST_F(TextTest, AlignsAndKerns) {
  const Vec2 box{200, 100};
  const Rect topLeft =
      Arrange("7", {.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top}, box)[0].cell;
  EXPECT_FLOAT_EQ(topLeft.min.x, -100);
  EXPECT_NEAR(topLeft.max.y, 46, 1);
  EXPECT_FLOAT_EQ(Arrange("7 ", {.align = TextAlign::Right}, box)[0].cell.max.x, 100);

  const auto pair = Arrange("To", {});
  EXPECT_LT(pair[1].cell.min.x, pair[0].cell.max.x - 1);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMust) {
  Arrange("12", {.size = 40}, {100, 50});
  EXPECT_EQ(layout.FontSize(), 40);
  Arrange("12", {.size = 40}, {100, 20});
  // Here the height decides. For the seven digits below it is the width, and the last cell ends at
  // the box edge, 50, while PreferredSize still reports the width before shrinking.
  EXPECT_EQ(layout.FontSize(), 20);
  EXPECT_NEAR(Arrange("1234567", {.size = 40}, {100, 50}).back().cell.max.x, 50, 0.01f);
  EXPECT_GT(layout.PreferredSize().x, 180);
  Arrange("1234567", {.size = 40, .shrinkToFit = false}, {100, 50});
  EXPECT_EQ(layout.FontSize(), 40);
}

TEST_F(TextTest, WrapsBetweenWordsAndStaysInItsBox) {
  for (const Vec2 box : {Vec2(300, 400), Vec2(300, 70), Vec2(130, 400), Vec2(90, 60)}) {
    const auto symbols =
        Arrange("Break the joints between blocks", {.size = 40, .wrap = true}, box);
    const Rect inside = Rect::Around({0, 0}, box + 0.1f);
    EXPECT_LT(symbols.back().origin.y, symbols.front().origin.y);
    for (size_t i = 1; i < symbols.size(); ++i) {
      if (!symbols[i].glyph) continue;
      EXPECT_TRUE(inside.Contains(symbols[i].cell.min) && inside.Contains(symbols[i].cell.max));
      // A symbol may sit on another line than the one before it only if that one is a space, so no
      // word is split.
      EXPECT_TRUE(symbols[i].origin.y == symbols[i - 1].origin.y || symbols[i - 1].code == ' ');
    }
  }
}

TEST_F(TextTest, MeasuresFollowChangesWithoutGraphics) {
  Text& text = AddText("<size=200%><sprite=0><size=100%> 5", {.size = 10, .align = TextAlign::Left},
                       {100, 30});
  text.node().SetLocalScale(0.5f).SetPosition({3, 4});
  // The box's left edge is at -50 and the sprite's position 12 to the right of it. Scaled by 0.5
  // and moved by 3, this gives x = 3 - 19 = -16.
  EXPECT_LT(Distance(text.CharacterPosition(0), {3 + (-50 + 12) * 0.5f, 4}), 0.001f);
  EXPECT_GT(text.CharacterPosition(99).x, text.CharacterPosition(2).x);

  text.SetNumber(1);
  const float digit = text.PreferredSize().x;
  text.SetNumber(111);
  text.SetFontSize(20);
  EXPECT_FLOAT_EQ(text.PreferredSize().x, 6 * digit);
  EXPECT_FALSE(window);
}

TEST_F(TextTest, DrawsCapitalsCentredWithGradientOutlineAndShadow) {
  const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
  const auto picture = Picture(AddText("I",
                                       {.size = 100,
                                        .outline = 0.1f,
                                        .outlineColor = blue,
                                        .shadow = 0.1f,
                                        .shadowColor = kWhite,
                                        .gradient = TextGradient{red, green}},
                                       {200, 200}));
  // Down the middle, the strong channels of each row: the capital spans rows 63.5 to 136.5.
  const std::pair<int, std::string> rows[] = {{51, ""},   {56, "b"},  {62, "b"},    {65, "r"},
                                              {134, "g"}, {138, "b"}, {151, "rgb"}, {159, ""}};
  // An outline of 0.1 at size 100 is 10 pixels, so blue reaches from 53.5 to 146.5. The shadow
  // lies 10 lower and shows below the outline down to 156.5.
  for (const auto& [row, expected] : rows) {
    const uint8_t* pixel = picture.At(100, row);
    std::string strong;
    // The condition serves as the repeat count, so a channel's letter is added once or not at all.
    for (int i = 0; i < 3; ++i) strong.append(pixel[i] > 200 && pixel[3] > 200, "rgb"[i]);
    EXPECT_EQ(strong, expected) << row;
  }
}

TEST_F(TextTest, NothingShowsThroughAFadingLetter) {
  Text& text = AddText("I", {.size = 100, .outline = 0.1f, .shadow = 0.1f}, {200, 200});
  text.SetAlpha(0.5f);
  const auto picture = Picture(text);
  EXPECT_GT(picture.At(100, 100)[0], 250);
  // Half of 255 is about 128. Three layers blended over one another at half alpha would reach
  // 0.875, about 223.
  EXPECT_NEAR(picture.At(100, 100)[3], 128, 2);
}

TEST_F(TextTest, AGrowingTextNeedsFewRasterSizesAndNeverBlurs) {
  std::set<int> sizes;
  for (float pixels = 1; pixels <= 256; ++pixels) {
    EXPECT_GE(RasterSizeFor(pixels), pixels);
    sizes.insert(RasterSizeFor(pixels));
  }
  EXPECT_LE(sizes.size(), 9u);
}

TEST_F(TextTest, AFullAtlasGoesOnAndKeepsThisFramesPictures) {
  Font& font = PerRun<Font>();
  GlyphAtlas atlas(64);
  std::vector<GlyphPicture> pictures;
  for (char32_t code = 'A'; code <= 'Z'; ++code) {
    pictures.push_back(atlas.Find(font, {font.Find(code), 64}));
  }
  EXPECT_NE(pictures.front().texture, pictures.back().texture);
  EXPECT_EQ(atlas.Find(font, {font.Find('Z'), 64}).texels, pictures.back().texels);
  for (const GlyphPicture& a : pictures) {
    EXPECT_TRUE(a.texture->Texels().Contains(a.texels.max));
    for (const GlyphPicture& b : pictures) {
      // Rectangles may coincide on different textures, so an overlap counts only within one.
      EXPECT_FALSE(&a != &b && a.texture == b.texture && a.texels.Overlaps(b.texels));
    }
  }
}

}  // namespace
}  // namespace tessory

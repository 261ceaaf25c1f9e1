/*
 * Runs the promotion widgets and the store lookup against a loopback server and checks what they
 * show, cache, request and record. A test first launches, then writes a record into the remote
 * values, builds a widget and runs frames so that it can load. The machine and the server outlive
 * a launch, so cached files, preferences and the request list carry over, which is how the tests
 * tell a download from a cache hit. A picture record is split by '&' and a video record by '|'.
 */
#include "engine/gfx/image.h"
#include "platform/image/bitmap.h"
#include "services/online/online_fixture.h"
#include "services/promotion/button_more_games.h"
#include "services/promotion/more_games_container.h"
#include "services/promotion/promotion_record.h"
#include "services/promotion/promotion_view.h"
#include "services/promotion/store_lookup.h"
#include "services/promotion/www_gif_image.h"
#include "services/remote/firebase_remote_config_mgr.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PromotionTest : public OnlineTest {
 protected:
  // Launches with the record as the remote value, and gives the widget time to load it.
  ButtonShowNewGameGif& ShowVideo(const std::string& record) {
    // The record goes in after the launch, which builds a new runtime, and before the widget is
    // built, so the widget finds it on its first look.
    Launch();
    FirebaseRemoteConfigMgr::Values().newGameGif = record;
    auto& button = BuildVideoPromotion(SceneRoot().AddChild("Promotion"));
    Run(1);
    return button;
  }
  // The width of the picture that is shown, or 0.
  float ShowPicture(const std::string& body, int status = 200) {
    server.Serve("/icon", body, status);
    Launch();
    // The pieces are the address, the store id and an extra one that is ignored. The cache name
    // comes from the id without its dots, so com.a.b gives icon_comab whatever the address is.
    FirebaseRemoteConfigMgr::Values().newGame = server.Url("/icon&com.a.b&extra");
    const Node& node = BuildPicturePromotion(SceneRoot().AddChild("Promotion")).node();
    Run(0.1f);
    const Image& image = *node.Get<Image>();
    // A widget that keeps its image transparent counts as showing nothing, so a failed load
    // without a cached picture gives 0.
    return image.Alpha() > 0 ? image.NativeSize().x : 0;
  }
  std::optional<std::string> Cached(const std::string& name) {
    return platform::ReadFile(machine.files.DataPath("data/Images/" + name));
  }
  // The pictures are blank, so their width is what tells one from another in the result of
  // ShowPicture.
  static std::string Png(int size) { return platform::Bitmap(size, size).EncodePng(); }
  static auto& Flags() { return ButtonMoreGames::Flags(); }

  const std::string video =
      platform::ReadRequiredFile(TESSORY_SOURCE_DIR "/tests/platform/red_then_blue.mp4");
  // The server is a member of the base fixture and is built first, so its address is known here.
  const std::string record = server.Url("/video|com.a.b|Other game");
};

TEST(PromotionRecord, RefusesWhatIsShortOrUnsafe) {
  EXPECT_TRUE(PromotionRecord::ReadVideo("https://a/v|com.a_b-2|Name|extra"));
  // The id becomes part of a cache file name and of a store link, so '/', '&' and '=' are refused
  // in it, while dots, underscores and hyphens pass. A fourth piece is ignored, but three are
  // needed and the id may not be empty.
  for (const char* text : {"", "https://a/v|com.a", "https://a/v||Name", "https://a/v|../../x|Name",
                           "https://a/v|a&b=c|Name", "file:///etc/passwd|com.a|Name"}) {
    EXPECT_FALSE(PromotionRecord::ReadVideo(text)) << text;
  }
}

TEST_F(PromotionTest, ThePictureIsCachedOnceAndStandsInForABadDownload) {
  EXPECT_EQ(ShowPicture("not a picture"), 0);
  EXPECT_EQ(Cached("icon_comab"), std::nullopt);

  EXPECT_EQ(ShowPicture(Png(4)), 4);
  EXPECT_TRUE(Flags().canShowPromo);
  // The fresh download is shown with width 8, yet the file keeps the 4-pixel picture of the first
  // success.
  EXPECT_EQ(ShowPicture(Png(8)), 8);
  EXPECT_EQ(Cached("icon_comab"), Png(4));

  // The body is a good picture, but status 500 rules it out and the cached one of width 4 is
  // shown. The flag stays false although a picture is visible, so it does not mean that the image
  // is empty.
  EXPECT_EQ(ShowPicture(Png(8), 500), 4);
  EXPECT_FALSE(Flags().canShowPromo);
}

TEST_F(PromotionTest, TheVideoIsDownloadedOnceAndThenPlaysOfflineToo) {
  server.Serve("/video", video);
  ShowVideo(record);
  EXPECT_TRUE(Flags().canShowGifPromo);
  EXPECT_EQ(Cached("icon_comab.mp4"), video);

  ShowVideo(record);
  EXPECT_TRUE(Flags().canShowGifPromo);
  // With no network and an empty record, the cached file is all that is left to play. The single
  // request at the end covers all three launches.
  machine.system.networkReachable = false;
  ShowVideo("").wwwGifImage->Play();
  Run(5);
  EXPECT_TRUE(Flags().canShowGifPromo);
  EXPECT_THAT(server.Requests(), ElementsAre("/video"));
}

TEST_F(PromotionTest, ABrokenVideoIsNotCachedAndDoesNotReplaceAGoodOne) {
  // The last body lacks only its final tenth, so a check that looked at the start of the file
  // alone would accept it.
  const std::string broken[] = {"<html>", video.substr(0, video.size() / 2),
                                video.substr(0, video.size() * 9 / 10)};
  for (const std::string& body : broken) {
    server.Serve("/video", body);
    ShowVideo(record);
    EXPECT_FALSE(Flags().canShowGifPromo) << body.size();
    EXPECT_FALSE(Cached("icon_comab.mp4")) << body.size();
  }
  server.Serve("/video", video);
  ShowVideo(record);

  // The id is the same, so this download is meant for the same cache file as the good video. The
  // request proves that a changed record is fetched despite the cache, and the file and the stored
  // record must both stay as they were.
  server.Serve("/newer", broken[1]);
  ShowVideo(server.Url("/newer|com.a.b|Other game"));
  EXPECT_EQ(server.Requests().back(), "/newer");
  EXPECT_TRUE(Flags().canShowGifPromo);
  EXPECT_EQ(Cached("icon_comab.mp4"), video);
  EXPECT_EQ(machine.prefs.GetString("NewGameVideo"), record);
}

TEST_F(PromotionTest, ARejectedRecordIsTriedAgainWithTheValueOf20SecondsLater) {
  Configure({{"promotion", {{"storeHost", "https://store.example"}}}});
  server.Serve("/video", video);
  // This record has two pieces where three are needed, so it is refused and nothing is requested.
  const auto& button = ShowVideo(server.Url("/video|com.a.b"));
  FirebaseRemoteConfigMgr::Values().newGameGif = record;
  // ShowVideo has already run 1 second, so this ends at about 19 seconds, just before the next
  // look at the value. The 2 seconds below carry it past 20.
  Run(18);
  EXPECT_THAT(server.Requests(), IsEmpty());
  Run(2);
  EXPECT_TRUE(Flags().canShowGifPromo);

  // Drops the events of the launch, so the list below holds the click alone.
  TakeEvents();
  button.ShowGame();
  EXPECT_THAT(machine.system.links,
              ElementsAre("https://store.example/store/apps/details?id=com.a.b"));
  EXPECT_THAT(TakeEvents(),
              ElementsAre(R"(cloud press_button {"button_name_":"newgame_clicked"})"));
}

TEST_F(PromotionTest, TheStoreLookupMakesRecordsAndRemembersItsLastAnswer) {
  Configure({{"promotion", {{"lookupHost", server.Url()}}}});
  server.Serve("/lookup", R"({"results": [{"artworkUrl512": "https://a/p", "trackId": 77}]})");
  Launch();
  auto& lookup = SceneRoot().AddChild("Lookup").Add<StoreLookup>();
  lookup.GetAppInfoRoutine("com.a.b", -1);
  // This id sends no request, as the single entry in the request list shows.
  lookup.GetAppInfoRoutine("coin", -1);
  Run(0.1f);
  EXPECT_EQ(FirebaseRemoteConfigMgr::Values().newGame, "https://a/p&77");
  EXPECT_THAT(server.Requests(), ElementsAre("/lookup?bundleId=com.a.b"));

  // With the server failing, the track id 77 of the last good answer is put in place of com.a.b,
  // while the address and the name come from the record passed in.
  server.Serve("/lookup", "", 500);
  lookup.GetAppInfoGifRoutine("https://a/v|com.a.b|Name", -1);
  Run(0.1f);
  EXPECT_EQ(FirebaseRemoteConfigMgr::Values().newGameGif, "https://a/v|77|Name");

  // An empty body, a reply that is no object, an empty list, an entry that is no object and more
  // than one result all give no record.
  for (const char* json : {"", "[]", R"({"results": []})", R"({"results": [1]})",
                           R"({"results": [{"trackId": 1}, {"trackId": 2}]})"}) {
    EXPECT_FALSE(StoreLookup::GetAppInfoGifData(json, "a|b|c")) << json;
  }
}

TEST_F(PromotionTest, TheMoreGamesPanelNeedsAListAndANetwork) {
  const auto isShown = [&] {
    Launch();
    const Node& panel = BuildMoreGames(SceneRoot().AddChild("MoreGames")).node();
    Run(0.1f);
    return panel.IsActive();
  };
  EXPECT_FALSE(isShown());
  // Entries are separated by a comma. Neither path was given an answer, so both pictures get a 404
  // and the panel is shown all the same. The order of the two requests is left open.
  Configure({{"promotion", {{"moreGames", server.Url("/a&a,") + server.Url("/b&b")}}}});
  EXPECT_TRUE(isShown());
  EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre("/a", "/b"));
  machine.system.networkReachable = false;
  EXPECT_FALSE(isShown());
}

}  // namespace
}  // namespace tessory

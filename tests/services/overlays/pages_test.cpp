// Help, the web view and the share sheet.
#include <filesystem>
#include <random>

#include "sdk/share_sheet.h"
#include "sdk/web/web_view.h"
#include "services/ads/session_flag.h"
#include "services/online/loopback_server.h"
#include "services/overlays/overlay_fixture.h"
#include "services/support/help_shift_manager.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using Help = OverlayTest;

TEST_F(Help, ExcusesOneAbsenceBeforeTheGameResumes) {
  LaunchServices();
  HelpShiftManager::I().ShowFAQs();
  EXPECT_EQ(Settled().overlay, "help");
  EXPECT_TRUE(game.State().Shows("How to play"));
  // The help screen cleared the flag. The exchange checks that and sets it again by hand, so a
  // second clearing by the close or the return would show at the end.
  EXPECT_FALSE(std::exchange(SessionFlag::Enable(), true));
  Tap("Overlay.Close");
  game.Wait(0.5);
  game.Background(10);
  EXPECT_TRUE(SessionFlag::Enable());
}

TEST_F(Help, AConversationIsAMailOrElseTheHelpPage) {
  Configure(R"({"support": {"email": "help@example.org"}})");
  LaunchServices();
  HelpShiftManager::I().ShowConversation();
  // Stands for the time spent in the mail program. The flag is set again once the game is back.
  game.Background(10);
  EXPECT_THAT(links(), ElementsAre(StartsWith("mailto:help@example.org?subject=Tessory%20")));
  EXPECT_TRUE(SessionFlag::Enable());

  // Changed without a new launch, so the address is read at each call. An empty one leads to the
  // help page, which then has no button for writing.
  Configure(R"({"support": {"email": ""}})");
  HelpShiftManager::I().ShowConversation();
  EXPECT_EQ(Settled().overlay, "help");
  EXPECT_FALSE(game.State().HasButton("Help.WriteToUs"));
}

class WebPage : public OverlayTest {
 protected:
  WebPage() {
    LaunchServices();
    // Makes a callback that puts its own word before the text, so one list shows the kind and the
    // order of all events.
    const auto note = [this](std::string what) {
      return [this, what](const std::string& text) { events.push_back(what + text); };
    };
    view = services().browser->CreateView(
        {note("message "), note("error "), note("loaded "), note("started ")});
    view->SetMargins(0, 80, 0, 0);
    view->SetVisible(true);
  }

  Observation Load(const std::string& url) {
    // Cleared before the load, so the list holds the events of this page alone.
    events.clear();
    view->LoadUrl(url);
    return Settled();
  }

  std::vector<std::string> events;
  // Declared after the event list and so destroyed before it, because the callbacks write to that
  // list.
  std::unique_ptr<sdk::WebView> view;
};

TEST_F(WebPage, ThePrivacyPageScrollsDownToItsMailLink) {
  Configure(R"({"support": {"email": "help@example.org"}})");
  const std::string url = "file://" + platform::AssetPath("pages/privacy.html");
  EXPECT_TRUE(Load(url).Shows("Your privacy"));
  view->EvaluateScript(sdk::WebView::kReportUserAgent);
  ScrollToEnd();
  Tap("Page.OpenLink");
  game.Wait(0.5);
  // The mail link is reported as started but not as loaded, since it does not replace the page.
  EXPECT_THAT(events, ElementsAre("started " + url, "loaded " + url, StartsWith("message ua="),
                                  "started mailto:help@example.org"));
  // Destroying the view takes its page off the screen.
  view.reset();
  EXPECT_FALSE(Settled().Shows("help@example.org"));
}

TEST_F(WebPage, ShowsWhatAServerSendsAndSaysWhenAPageIsMissing) {
  LoopbackServer server;
  // Unclosed tags and a byte that is not valid UTF-8 do not keep the page from being shown.
  server.Serve("/page", "<p>Hello from afar<table><td>unclosed \xFF");
  EXPECT_TRUE(Load(server.Url("/page")).Shows("Hello from afar"));
  std::string nested;
  // 40,000 open tags of 5 bytes make a page of 200,000 bytes. It is served with status 200 and
  // still ends as a load error, like the missing page and the missing file.
  for (int depth = 0; depth < 40'000; ++depth) nested += "<div>";
  server.Serve("/nested", nested);
  for (const std::string& url :
       {server.Url("/gone"), server.Url("/nested"), std::string("file:///no/page.html")}) {
    EXPECT_TRUE(Load(url).Shows("could not be loaded")) << url;
    EXPECT_THAT(events, ElementsAre("started " + url, StartsWith("error ")));
  }

  events.clear();
  view->LoadUrl(server.Url("/page"));
  // The view goes away right after the load began. Not even the started event arrives, so events
  // are not sent from within LoadUrl, and none may follow once the view is gone.
  view.reset();
  game.Wait(0.5);
  EXPECT_THAT(events, ElementsAre());
}

using Sharing = OverlayTest;

TEST_F(Sharing, NamesTheFileCopiesTheTextAndOpensOnlyAPictureThatIsThere) {
  LaunchServices();
  const std::string path = game.machine.files.DataPath("my score.png");
  // There is no file at this path yet. The sheet opens anyway, says so and offers no button to
  // open the picture.
  services().shareSheet->Share(path, "#tessory");
  EXPECT_TRUE(Settled().Shows("could not be read"));
  EXPECT_FALSE(game.State().HasButton("Share.OpenPicture"));
  Tap("Overlay.Close");

  ASSERT_TRUE(platform::Bitmap(120, 63).SavePng(path));
  services().shareSheet->Share(path, "#tessory");
  const Observation shown = Settled();
  EXPECT_EQ(shown.overlay, "share");
  EXPECT_TRUE(shown.Shows("Saved as my score.png"));
  // The sheet gives the file name without the folder that holds it.
  EXPECT_FALSE(shown.Shows(std::filesystem::path(path).parent_path().string()));
  Tap("Share.CopyText");
  Tap("Share.OpenPicture");
  game.Wait(0.5);
  EXPECT_EQ(game.machine.system.clipboard, "#tessory");
  // The space in the file name has to be escaped in the link.
  EXPECT_THAT(links(), ElementsAre(EndsWith("/my%20score.png")));
}

// A card's size, and noise, so that it takes frames to read.
std::string SaveSlowPicture(const std::string& path) {
  platform::Bitmap picture(1200, 628);
  // The fixed seed gives the same picture in every run. Noise hardly compresses, which keeps the
  // file large and slow to decode.
  std::minstd_rand noise(7);
  for (uint8_t& byte : picture.pixels) byte = static_cast<uint8_t>(noise());
  // An ASSERT would not compile here, because the function returns a value.
  EXPECT_TRUE(picture.SavePng(path));
  return path;
}

TEST_F(Sharing, CoversTheGameAtOnceAndShowsItselfOnceThePictureIsRead) {
  LaunchServices();
  const std::string path = SaveSlowPicture(game.machine.files.DataPath("score.png"));
  for (const bool closedAtOnce : {false, true}) {
    SCOPED_TRACE(closedAtOnce ? "closed at once" : "left open");
    services().shareSheet->Share(path, "#tessory");
    // The overlay is up before any frame has run, so the game is covered at once, while the text
    // waits for the picture.
    EXPECT_EQ(game.State().overlay, "share");
    EXPECT_FALSE(game.State().Shows("#tessory"));
    if (closedAtOnce) game.Back();
    // Three frames are enough to read the picture. If the sheet was closed before that, the late
    // result must not bring it back.
    game.Wait(3 * Driver::kFrame);
    EXPECT_EQ(game.State().Shows("Saved as score.png"), !closedAtOnce);
    if (!closedAtOnce) Tap("Overlay.Close");
    game.Wait(0.5);
    EXPECT_EQ(game.State().overlay, "");
  }
}

}  // namespace
}  // namespace tessory

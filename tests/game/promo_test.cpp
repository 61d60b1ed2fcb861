// The promotional window, the web links of both windows, the title
// banners' slide and the blurb's ten-second cycle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "promo/links.h"
#include "promo/zelvane.h"
#include "toolkit/platform.h"

namespace {

using game::testing::MavoFixture;
using promo::FormZelvane;

// Kept without a closing slash, because one link opens it in just this form and the others add
// their own path or slash.
const std::string Site = "http://www.vellmark.example";
const std::string Browser = "xdg-open";

// The window is built on the platform, so the platform has to be declared first.
struct ZelvaneTest : ::testing::Test {
  toolkit::TestPlatform platform;
  FormZelvane z{platform};

  // Which advert shows: 1 or 2, and never both or neither.
  int showing() {
    // Reading the advert also checks the rule that exactly one is visible, so each test that calls
    // this repeats the check.
    EXPECT_NE(z.Picture1.visible(), z.Picture2.visible());
    return z.Picture1.visible() ? 1 : 2;
  }
};

TEST_F(ZelvaneTest, StandsCentredWithTheLinkCaption) {
  EXPECT_TRUE(z.centred);
  EXPECT_EQ(z.width, 11025);
  EXPECT_EQ(z.height, 8250);
  EXPECT_EQ(z.Command1.text(), "Click to visit www.vellmark.example");
  EXPECT_LT(z.Picture1.zOrder(), z.Picture2.zOrder()) << "the smaller advert lies in front";
}

// The draws lie close to both sides of 0.5, where the choice changes, and near both ends of the
// range. Activating the same window again must draw afresh.
TEST_F(ZelvaneTest, ActivationShowsTheAdvertTheRandomDrawPicks) {
  const struct {
    double r;
    int advert;
  } cases[] = {{0.0, 1}, {0.4999, 1}, {0.5, 2}, {0.9999, 2}};
  for (const auto& c : cases) {
    platform.random.script(c.r);
    z.activate();
    EXPECT_EQ(showing(), c.advert) << "r = " << c.r;
  }
}

TEST_F(ZelvaneTest, AdvertsSwapEverySevenSecondsAndABackgroundClickKeepsTheBeat) {
  platform.random.script(0.1);
  z.activate();
  ASSERT_EQ(showing(), 1);
  // Stops one millisecond short of seven seconds, so the next step shows that the swap comes
  // neither early nor late.
  platform.advance(6999);
  EXPECT_EQ(showing(), 1);
  platform.advance(1);
  EXPECT_EQ(showing(), 2);

  platform.advance(3000);
  z.backgroundClick();
  EXPECT_EQ(showing(), 1) << "a click swaps at once";
  // 7000 + 3000 + 3999 is 13,999 ms. Had the click restarted the interval, the next swap would
  // come at 17 seconds and the check at 14 would fail.
  platform.advance(3999);
  EXPECT_EQ(showing(), 1);
  platform.advance(1);
  EXPECT_EQ(showing(), 2) << "the timed swap keeps its own beat at 14 s";
}

TEST_F(ZelvaneTest, LinksOpenTheirPagesOrShowTheErrorBox) {
  platform.random.script(0.1);
  z.activate();
  const struct {
    toolkit::Control* link;
    std::string address;
  } cases[] = {
      {&z.Command1, Site},  // the home page without the closing slash
      {&z.Picture1, Site + "/zelvane.htm"},
  };
  // The page is asked for in the same way whether or not the start succeeds; only the error box
  // depends on the outcome.
  for (bool browserThere : {true, false}) {
    platform.starts.succeed = browserThere;
    for (const auto& c : cases) {
      // The platform keeps adding to these lists, so they are emptied before each click to make
      // entry 0 the present one.
      platform.starts.started.clear();
      platform.msgBoxes.shown.clear();
      c.link->mouseClick();
      ASSERT_EQ(platform.starts.started.size(), 1u);
      EXPECT_EQ(platform.starts.started[0].program, Browser);
      EXPECT_EQ(platform.starts.started[0].args, std::vector<std::string>{c.address});
      EXPECT_EQ(platform.msgBoxes.shown.size(), browserThere ? 0u : 1u);
      EXPECT_EQ(showing(), 1) << "a link never swaps the adverts";
    }
  }
  // Brings the second advert to view before it is clicked. The loop ended with starts set to fail,
  // so this click must show the box as well.
  z.backgroundClick();
  platform.starts.started.clear();
  platform.msgBoxes.shown.clear();
  z.Picture2.mouseClick();
  ASSERT_EQ(platform.starts.started.size(), 1u);
  EXPECT_EQ(platform.starts.started[0].args[0], Site + "/simulator/index.htm");
  ASSERT_EQ(platform.msgBoxes.shown.size(), 1u);
  EXPECT_EQ(platform.msgBoxes.shown[0].text,
            "This function requires internet explorer (iexplore.exe) to be in the directory c:\\Program "
            "Files\\  ");
  EXPECT_EQ(platform.msgBoxes.shown[0].title, "Cannot find Browser:");
  EXPECT_EQ(platform.msgBoxes.shown[0].style, 16);
}

TEST_F(ZelvaneTest, ALauncherThatFindsNoBrowserLaterStillShowsTheErrorBox) {
  platform.starts.succeed = true;
  z.Command1.mouseClick();
  ASSERT_EQ(platform.starts.started.size(), 1u);
  EXPECT_TRUE(platform.msgBoxes.shown.empty());
  // Calling an empty std::function would throw, so the test stops here if no callback was handed
  // over.
  ASSERT_TRUE(platform.starts.started[0].failedLater);
  platform.starts.started[0].failedLater();
  ASSERT_EQ(platform.msgBoxes.shown.size(), 1u);
  EXPECT_EQ(platform.msgBoxes.shown[0].title, "Cannot find Browser:");
  // Word that comes after the program has ended is dropped.
  platform.endProgram();
  // The same callback is called a second time, now after the end of the program, and the count
  // must stay at one box.
  platform.starts.started[0].failedLater();
  EXPECT_EQ(platform.msgBoxes.shown.size(), 1u);
}

TEST_F(ZelvaneTest, ExitEndsTheProgramAndNoSwapFollows) {
  platform.random.script(0.1);
  z.activate();
  z.CDend.mouseClick();
  EXPECT_TRUE(platform.ended());
  // Three swap intervals, an odd number on purpose: a timer still running would go from advert 1
  // to 2, 1 and 2, and the last check would see it.
  platform.advance(21000);
  EXPECT_EQ(showing(), 1);
}

// --- the main window's links, banners and blurb ------------------------

using PromoTest = MavoFixture;

TEST_F(PromoTest, MainWindowLinksOpenTheGamePageOrTheHomePage) {
  const struct {
    toolkit::Control* link;
    std::string address;
  } cases[] = {
      {&mavo().Banner(0), Site + "/soccer/game.htm"},
      {&mavo().Banner(1), Site + "/"},
      {&mavo().Command1, Site + "/"},
  };
  // With starts failing, one click checks both the address asked for and the error box.
  platform.starts.succeed = false;
  for (const auto& c : cases) {
    platform.starts.started.clear();
    platform.msgBoxes.shown.clear();
    c.link->mouseClick();
    ASSERT_EQ(platform.starts.started.size(), 1u) << c.address;
    EXPECT_EQ(platform.starts.started[0].program, Browser);
    EXPECT_EQ(platform.starts.started[0].args, std::vector<std::string>{c.address});
    ASSERT_EQ(platform.msgBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.msgBoxes.shown[0].title, "Cannot find Browser:");
    EXPECT_EQ(platform.msgBoxes.shown[0].style, 16);
  }
  platform.starts.started.clear();
  // Calls the handler directly, since there is no third banner to click.
  mavo().Banner_Click(2);
  EXPECT_TRUE(platform.starts.started.empty()) << "no banner of that index";
}

TEST_F(PromoTest, BannersSlideBelowThePitchAfterTheFirstStart) {
  const struct {
    bool quickplay;
    float title, address;
  } cases[] = {{false, 9210, 10320}, {true, 9160, 10300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quickplay ? "quickplay" : "walking");
    // The slide is tested from a first start, so each mode gets a new window.
    m = std::make_unique<game::Mavo>(platform);
    if (c.quickplay) mavo().Chq.mouseClick();
    mavo().CDgo.mouseClick();
    // One 15 ms step. Quickplay must have both banners in their final places by now, while the
    // other mode is only checked after the longer wait.
    advance(15);
    if (c.quickplay) {
      EXPECT_EQ(mavo().Banner(0).top(), c.title) << "Quickplay drops them at the first tick";
      EXPECT_EQ(mavo().Banner(1).top(), c.address);
    }
    advance(77 * 15);
    EXPECT_EQ(mavo().Banner(0).top(), c.title);
    EXPECT_EQ(mavo().Banner(1).top(), c.address);
    EXPECT_EQ(mavo().Banner(0).left(), 1920);
    EXPECT_EQ(mavo().Banner(1).left(), 120);
  }
  // At rest, a Quickplay tick pulls both up to the limits, where they stay.
  mavo().Chq.setValue(0);
  // The resting places of the walking mode lie 50 and 20 below the Quickplay limits of 9160 and
  // 10300, so the next tick has something to correct.
  mavo().Banner(0).setTop(9210);
  mavo().Banner(1).setTop(10320);
  mavo().Chq.setValue(1);
  advance(15);
  mavo().Chq.setValue(0);
  // Ten more intervals without Quickplay must not bring the banners back down to 9210 and 10320.
  advance(150);
  EXPECT_EQ(mavo().Banner(0).top(), 9160);
  EXPECT_EQ(mavo().Banner(1).top(), 10300);
}

TEST_F(PromoTest, BlurbAlternatesInATenSecondCycle) {
  const std::string game = "Free Brellow can be played with a coin, two chessboards and a dice.";
  const std::string click = "Click the banners to visit the website for more...";
  // Seconds 1-5 and 12-15 show the game's line, 6-11 and 16-21 the call.
  for (int tick = 1; tick <= 22; ++tick) {
    advance(1000);
    // The opening stretch lasts five ticks. From tick 6 on the pattern is six ticks of the call
    // and four of the game's line, so the call returns at 16 and the line at 22.
    const bool first = tick <= 5 || (tick >= 12 && tick <= 15) || tick == 22;
    EXPECT_EQ(mavo().Lablurb.text(), first ? game : click) << "tick " << tick;
    // The colour has to change on the same tick as the text.
    EXPECT_EQ(mavo().Lablurb.foreColor(), first ? mavo().GreyGreen.foreColor() : toolkit::RGB(255, 255, 255))
        << "tick " << tick;
  }
}

}  // namespace

// The main window as it is stored, before Form_Load touches it. Each row
// is one control; groups with a regular geometry are produced by loops.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/ids.h"
#include "game/mavo.h"

namespace game {

namespace {

using toolkit::Align;
using toolkit::Border;
using toolkit::Color;
using toolkit::Cursor;
using toolkit::Font;
using toolkit::Kind;
using toolkit::RGB;

// Twips, measured from the corner of the container when a row names one and otherwise from the
// corner of the window.
struct Rect {
  float left, top, width, height;
};

// One control as data, which the constructor below turns into a live one. The rows are written
// with designated initialisers, which must follow the order of the fields here, so a new field has
// to be named in that same order wherever it is used. Fields a row leaves out keep the defaults
// given here.
struct Row {
  Kind kind;
  std::string name;
  // -1 marks a control that stands alone; members of a group share the name and are told apart by
  // this number.
  int index = -1;
  std::string in{};  // container's name; empty: the window
  Rect at{};
  std::string text{};
  std::string tip{};
  // When unset, the constructor does not touch the colour at all, so the control keeps the one it
  // was created with.
  std::optional<Color> back{}, fore{};
  Font font{};  // empty family: the window's font
  Align align = Align::Left;
  std::optional<Border> border{};  // unset: the kind's usual edge
  bool locked = false;
  int maxLength = 0;
  bool tabStop = true;
  Cursor cursor = Cursor::Default;
  int picture = assets::NoPicture;
  bool visible = true;
  // Only a value other than 0 is written to the control.
  int value = 0;
  bool graphical = false;
  bool boxRight = false;
  bool wordWrap = false;
  bool transparent = false;
};

// Bold unless told otherwise, like the window's own font; the small 8.25 point texts ask for the
// plain face.
Font georgia(float size, bool bold = true) { return Font{"Georgia", size, bold}; }

constexpr Color WindowGreen = RGB(48, 96, 48);
constexpr Color DarkGreen = RGB(0, 64, 0);
constexpr Color PaleGreen = RGB(160, 208, 160);
constexpr Color ModeGreen = RGB(16, 32, 16);
constexpr Color Black = RGB(0, 0, 0);
constexpr Color White = RGB(255, 255, 255);
constexpr Color Yellow = RGB(255, 255, 0);

// Used only for rows that leave border unset. A picture box is sunken by default, which is why the
// pitch, tokens, ball and swatches ask for Border::None themselves.
Border usualBorder(Kind k) {
  switch (k) {
    case Kind::TextBox:
    case Kind::PictureBox:
      return Border::Sunken;
    case Kind::Frame:
      return Border::Flat;
    default:
      return Border::None;
  }
}

// The pitch measures 14430 by 7230 twips: 16 columns and 8 rows of 900, with 30 over each way. The
// goals are 1800 high, two squares, matching the two goal rows that ClickDi tests. Grass has to
// come before TXstart, and the tokens before their number boxes, since the constructor looks a
// container up when it reaches the child.
std::vector<Row> boardRows() {
  std::vector<Row> rows = {
      {.kind = Kind::PictureBox,
       .name = "Grass",
       .at = {465, 1905, 14430, 7230},
       .border = Border::None,
       .picture = assets::Pitch},
      {.kind = Kind::TextBox,
       .name = "TXstart",
       .in = "Grass",
       .at = {2760, 2760, 8895, 780},
       .text = "Num-lock ON to use keypad",
       .back = Black,
       .fore = Yellow,
       .font = georgia(27.75f),
       .align = Align::Center,
       .border = Border::Flat,
       .locked = true},
      {.kind = Kind::PictureBox,
       .name = "Goal",
       .index = 0,
       .at = {120, 5040, 300, 1800},
       .border = Border::None,
       .picture = assets::GoalRight},
      {.kind = Kind::PictureBox,
       .name = "Goal",
       .index = 1,
       .at = {120, 3120, 300, 1800},
       .border = Border::None,
       .picture = assets::GoalLeft},
      {.kind = Kind::PictureBox,
       .name = "Ball",
       .at = {7320, 2400, 330, 330},
       .border = Border::None,
       .picture = assets::Ball},
  };
  // Tokens first, then the shirt-number box inside each one.
  for (int i = 0; i <= 22; ++i) {
    // The starting value serves token 0, which stays hidden. The others wait in two lines under
    // the pitch with 960 twips from one to the next: side 1 runs rightwards from 120, so token 11
    // is at 9720, and side 2 runs leftwards from 14280, so token 22 is at 4680. At 870 twips a
    // token fits inside a square of 900.
    Rect at{14280, 10260, 870, 870};
    if (i >= 1 && i <= 11) at = {120.0f + 960 * (i - 1), 10260, 870, 870};
    if (i >= 12) at = {14280.0f - 960 * (i - 12), 9300, 870, 870};
    rows.push_back({.kind = Kind::PictureBox,
                    .name = "Player",
                    .index = i,
                    .at = at,
                    .back = RGB(48, 112, 48),
                    .border = Border::None,
                    .visible = i != 0});
  }
  for (int i = 0; i <= 22; ++i) {
    // Tokens 21 and 22 are the tenth and eleventh of side 2, whose first is 12. Their boxes, like
    // those of 10 and 11, start 120 twips further left to make room for the second digit.
    const bool twoDigits = i == 10 || i == 11 || i == 21 || i == 22;
    rows.push_back({.kind = Kind::TextBox,
                    .name = "Tnum",
                    .index = i,
                    .in = "Player",
                    .at = {twoDigits ? 120.0f : 240.0f, 120, 615, 525},
                    .text = i == 0 ? "12" : "",
                    .font = georgia(20.25f),
                    .border = Border::Sunken,
                    .locked = true,
                    .tabStop = false});
  }
  return rows;
}

// The dice button starts at 840, exactly where the start button above it ends (390 + 450).
std::vector<Row> diceRows() {
  std::vector<Row> rows = {
      {.kind = Kind::CommandButton,
       .name = "Cdice",
       .at = {6975, 840, 1320, 1050},
       .tip = "Roll this Dice!",
       .back = Black,
       .font = georgia(36),
       .cursor = Cursor::Target,
       .picture = assets::DiceStart},
  };
  // The eight direction flags share one spot and stay hidden until ClickDi places them. Their size
  // is tied to that method: its inset of 232.5 is (870 - 405) / 2, half of what a token leaves
  // around a flag, so the two have to change together.
  for (int d = 0; d <= 7; ++d)
    rows.push_back({.kind = Kind::CommandButton,
                    .name = "CDdest",
                    .index = d,
                    .at = {120, 120, 405, 405},
                    .cursor = Cursor::SizeAll,
                    .picture = assets::Flag1,
                    .visible = false});
  return rows;
}

// The middle of the top strip, laid out as two facing halves: index 1 of a pair belongs to side 1
// on the left, index 2 to side 2 on the right. The small lambdas hold what the members of a group
// have in common, so a call states only what differs.
std::vector<Row> teamRows() {
  const std::string contestTip = "Change name and colors for this team";
  const std::string subTip = "Use this as an opportunity to change Formation";
  const std::string swatchTip = "Click to change color";
  // Slots 0 and 1 are side 1's main and second colour, 3 and 2 those of side 2. The colours given
  // here last only until Rainbow runs, as it repaints each swatch from ColR, ColG and ColB.
  auto swatch = [&](int i, float left, float top, Color c) {
    return Row{.kind = Kind::PictureBox,
               .name = "RainB",
               .index = i,
               .at = {left, top, 495, 495},
               .tip = swatchTip,
               .back = c,
               .border = Border::None,
               .cursor = Cursor::Eye};
  };
  // The picture is the one held by Di(7), which ClickDi puts back at each roll after a contest has
  // shown its two dice here.
  auto contest = [&](int i, float left) {
    return Row{.kind = Kind::CommandButton,
               .name = "CDcontest",
               .index = i,
               .at = {left, 390, 1320, 1020},
               .tip = contestTip,
               .back = RGB(0, 128, 0),
               .font = georgia(36),
               .cursor = Cursor::Globe,
               .picture = assets::Dice7};
  };
  // The boxes mirror each other as well: 0 and 2, which the "-" key uses first, lie nearer the
  // middle, with 1 and 3 outside them. An empty fore leaves side 1's text in the usual colour.
  auto sub = [&](int i, float left, std::optional<Color> fore) {
    return Row{.kind = Kind::CheckBox,
               .name = "CHsub",
               .index = i,
               .at = {left, 1455, 580, 420},
               .text = "Sub",
               .tip = subTip,
               .fore = fore,
               .graphical = true};
  };
  // TimTeam_Timer compares the names with exactly these two texts to see whether a team has been
  // named, and keeps editing open while either still matches. A change to the wording here has to
  // be made there too.
  auto teamBox = [](int i, float left, Align align) {
    return Row{.kind = Kind::TextBox,
               .name = "Team",
               .index = i,
               .at = {left, 1410, 2655, 465},
               .text = i == 1 ? "Team 1" : "Team 2",
               .font = georgia(14.25f),
               .align = align,
               .border = Border::Flat};
  };
  // The box itself holds the score: TimSc_Timer reads the text as a number, adds one and writes it
  // back, so it has to start as a number.
  auto score = [](int i, float left) {
    return Row{.kind = Kind::TextBox,
               .name = "Goals",
               .index = i,
               .at = {left, 390, 855, 1000},
               .text = "0",
               .font = georgia(36),
               .align = Align::Center,
               .locked = true};
  };
  // Shows a bare percent sign until the first kick ends and EndKick writes the shares.
  auto possession = [](int i, float left, Align align) {
    return Row{.kind = Kind::TextBox,
               .name = "Poses",
               .index = i,
               .at = {left, 15, 735, 360},
               .text = "%",
               .tip = "Possession",
               .align = align};
  };
  return {
      teamBox(1, 4320, Align::Right),
      teamBox(2, 8280, Align::Left),
      score(1, 6120),
      score(2, 8280),
      possession(1, 4320, Align::Right),
      possession(2, 10200, Align::Left),
      swatch(0, 5640, 900, RGB(255, 0, 0)),
      swatch(1, 5640, 390, RGB(255, 255, 255)),
      swatch(2, 9120, 390, RGB(0, 255, 255)),
      swatch(3, 9120, 900, RGB(0, 0, 255)),
      contest(1, 4320),
      contest(2, 9630),
      sub(1, 3120, std::nullopt),
      sub(0, 3705, std::nullopt),
      sub(2, 10995, White),
      sub(3, 11580, White),
      {.kind = Kind::TextBox,
       .name = "TXoner",
       .at = {4320, 0, 6615, 390},
       .text = "Make Sub BEFORE rolling the dice",
       .tip = "If the checquered flags appear you cannot sub.",
       .back = Black,
       .fore = Yellow,
       .font = georgia(12),
       .align = Align::Center,
       .border = Border::Flat,
       .locked = true,
       .visible = false},
      {.kind = Kind::CommandButton,
       .name = "cdr",
       .at = {6600, 30, 2055, 360},
       .text = "Random Teams",
       .tip = "Change names and colors for both teams",
       .back = WindowGreen,
       .cursor = Cursor::Globe},
      {.kind = Kind::Frame,
       .name = "Frame2",
       .at = {5160, 0, 4935, 375},
       .back = WindowGreen,
       .border = Border::None},
      {.kind = Kind::OptionButton,
       .name = "OpName",
       .index = 0,
       .in = "Frame2",
       .at = {420, 60, 975, 255},
       .text = "Clubs",
       .back = WindowGreen,
       .fore = PaleGreen,
       .cursor = Cursor::Football,
       .boxRight = true},
      {.kind = Kind::OptionButton,
       .name = "OpName",
       .index = 1,
       .in = "Frame2",
       .at = {3495, 60, 1335, 255},
       .text = "Nations",
       .back = WindowGreen,
       .fore = PaleGreen,
       .cursor = Cursor::Globe,
       .value = 1},
  };
}

// Builds both formation frames. The option buttons are numbered 0 to 4 for side 1 and 10 to 14 for
// side 2, the ranges that Rainbow paints, so a sixth formation would need changes there as well.
std::vector<Row> formationRows() {
  static const char* const names[] = {"Varied", "Norm", "Cup", "Defend", "Attack"};
  std::vector<Row> rows;
  // side 1's frame has its boxes at the right, side 2's mirror it
  auto frame = [&](const char* frameName, float left, const char* label, int labelIndex, int first,
                   int chosen, bool boxRight) {
    rows.push_back({.kind = Kind::Frame,
                    .name = frameName,
                    .at = {left, 0, 1160, 1425},
                    .back = DarkGreen,
                    .border = Border::None});
    rows.push_back({.kind = Kind::TextBox,
                    .name = label,
                    .index = labelIndex,
                    .in = frameName,
                    .at = {120, 0, 855, 240},
                    .text = "Form:",
                    .back = DarkGreen,
                    .fore = PaleGreen,
                    .align = Align::Center,
                    .locked = true,
                    .tabStop = false});
    // Since chosen is an index within the whole group and not a place in the list, it is compared
    // with first + k: for side 2, 12 is 10 + 2 and ticks "Cup".
    for (int k = 0; k <= 4; ++k)
      rows.push_back({.kind = Kind::OptionButton,
                      .name = "OPForm",
                      .index = first + k,
                      .in = frameName,
                      .at = {30, 240.0f + 240 * k, 1095, 255},
                      .text = names[k],
                      .back = DarkGreen,
                      .fore = RGB(0, 255, 0),
                      .cursor = Cursor::SizeAll,
                      .value = first + k == chosen ? 1 : 0,
                      .boxRight = boxRight});
  };
  // GreyGreen is more than a heading: BlurbStep borrows its text colour for the first blurb.
  frame("Fra1", 3120, "GreyGreen", -1, 0, 0, true);
  frame("Fra2", 10995, "Text1", 3, 10, 12, false);
  return rows;
}

// The start button, the clock and the message panel. TimTeam_Timer blinks the start button between
// the clock's two colours, so recolouring TXtim changes that blink too. The panel is stored hidden
// with the full-time words in it; TikTok writes the text afresh whenever it shows the panel.
std::vector<Row> matchRows() {
  auto gameText = [](int i, float top, float height, const char* text) {
    return Row{.kind = Kind::TextBox,
               .name = "TXgame",
               .index = i,
               .in = "PicGame",
               .at = {75, top, 3510, height},
               .text = text,
               .back = RGB(16, 32, 16),
               .fore = White,
               .font = georgia(20.25f),
               .align = Align::Center,
               .locked = true,
               .tabStop = false};
  };
  return {
      {.kind = Kind::CommandButton,
       .name = "CDgo",
       .at = {6975, 390, 1320, 450},
       .text = "Start",
       .back = RGB(0, 128, 0),
       .font = georgia(14.25f),
       .cursor = Cursor::Football},
      {.kind = Kind::TextBox,
       .name = "TXtim",
       .at = {12240, 975, 2655, 885},
       .text = "00:00",
       .back = DarkGreen,
       .fore = PaleGreen,
       .font = georgia(30),
       .align = Align::Center,
       .locked = true},
      {.kind = Kind::TextBox,
       .name = "Text2",
       .at = {14160, 705, 700, 240},
       .text = "Time",
       .back = WindowGreen,
       .fore = PaleGreen,
       .align = Align::Right,
       .locked = true,
       .tabStop = false},
      {.kind = Kind::PictureBox,
       .name = "PicGame",
       .at = {5520, 5040, 3735, 1095},
       .back = Black,
       .visible = false},
      gameText(0, 75, 450, "Game"),
      gameText(1, 480, 465, "Over"),
  };
}

// The frame is stored at its full height of 1575. TimTeam_Timer cuts it to 735 outside the
// computer mode, which is just where the third option ends (480 + 255), so the bars and their
// labels, starting at 840 or lower, drop out of sight. Moving any of these rows means adjusting
// that height.
std::vector<Row> modeRows() {
  auto mode = [](int i, float top, float width, const char* text, const char* tip) {
    return Row{.kind = Kind::OptionButton,
               .name = "OpMode",
               .index = i,
               .in = "FrameMode",
               .at = {0, top, width, 255},
               .text = text,
               .tip = tip,
               .back = ModeGreen,
               .fore = White,
               .cursor = Cursor::SizeAll,
               .value = i == 2 ? 1 : 0};
  };
  // Labels for the bars are locked text boxes outside the tab order, so they can be neither edited
  // nor reached with the Tab key.
  auto barLabel = [](const char* name, Rect at, const char* text, const char* tip, Align align) {
    return Row{.kind = Kind::TextBox,
               .name = name,
               .in = "FrameMode",
               .at = at,
               .text = text,
               .tip = tip,
               .back = ModeGreen,
               .fore = PaleGreen,
               .align = align,
               .locked = true,
               .tabStop = false};
  };
  return {
      {.kind = Kind::Frame,
       .name = "FrameMode",
       .at = {840, 300, 2235, 1575},
       .back = ModeGreen,
       .border = Border::None},
      mode(0, 0, 1575, "Free Mode", "Both players use mouse or keys"),
      mode(1, 240, 1935, "Mouse vs Keys", "Player on left uses mouse - right uses keys"),
      mode(2, 480, 2175, "Play Left vs AI", "Bar below is AI IQ - Bar at bottom is Speed of AI decision"),
      {.kind = Kind::HScrollBar,
       .name = "Hai",
       .in = "FrameMode",
       .at = {120, 900, 1215, 255},
       .cursor = Cursor::SizeWE},
      barLabel("Text3", {1320, 900, 465, 240}, "<IQ", "", Align::Left),
      {.kind = Kind::TextBox,
       .name = "TXai",
       .in = "FrameMode",
       .at = {1800, 840, 375, 390},
       .text = "1",
       .tip = "AI IQ : 1=dumb : 6=smart",
       .back = RGB(0, 192, 0),
       .fore = White,
       .font = georgia(15.75f),
       .align = Align::Center,
       .maxLength = 1,
       .tabStop = false},
      {.kind = Kind::HScrollBar,
       .name = "Vai",
       .in = "FrameMode",
       .at = {120, 1260, 1215, 255},
       .cursor = Cursor::SizeWE},
      barLabel("Text4", {1320, 1260, 825, 240}, "<AI spd",
               "Sow down or speed up Computer's decision making process.", Align::Center),
  };
}

// ChtenFIF sets how much match time a kick takes: ticked, TikTok adds 10 seconds, otherwise 15.
// Ninety minutes then last 540 or 360 kicks, the two figures in its tip. Chq is the quickplay box
// that also sends the banners straight to their resting places.
std::vector<Row> optionRows() {
  return {
      {.kind = Kind::CheckBox,
       .name = "ChtenFIF",
       .at = {1800, 0, 1245, 255},
       .text = "10/15 secs",
       .tip = "Friendly or Competition (360 or 540 moves)",
       .back = WindowGreen,
       .fore = PaleGreen,
       .font = georgia(8.25f, false),
       .boxRight = true},
      {.kind = Kind::CheckBox,
       .name = "Chq",
       .at = {14895, 960, 315, 255},
       .tip = "Quickplay",
       .back = WindowGreen,
       .fore = PaleGreen,
       .cursor = Cursor::ArrowHourglass,
       .boxRight = true},
      {.kind = Kind::CheckBox,
       .name = "ChAuto",
       .at = {12240, 705, 2235, 270},
       .text = "Automate option",
       .tip = "Speed it up by automating when there is only 1 option to choose",
       .back = RGB(48, 88, 48),
       .fore = PaleGreen,
       .cursor = Cursor::ArrowHourglass,
       .visible = false,
       .value = 1},
      {.kind = Kind::CheckBox,
       .name = "Ch50",
       .at = {13560, 480, 2115, 270},
       .text = "Dice 50/50 balls",
       .back = RGB(48, 88, 48),
       .fore = PaleGreen,
       .cursor = Cursor::ArrowQuestion,
       .visible = false},
      {.kind = Kind::CommandButton,
       .name = "CDend",
       .at = {60, 60, 735, 585},
       .text = "Exit",
       .back = Yellow,
       .cursor = Cursor::NoDrop},
      {.kind = Kind::CommandButton,
       .name = "CDhelp",
       .at = {60, 675, 735, 585},
       .text = "Help",
       .back = RGB(192, 224, 96),
       .cursor = Cursor::ArrowQuestion},
      {.kind = Kind::TextBox,
       .name = "TXver",
       .at = {840, 0, 855, 255},
       .text = "ver 1.86",
       .back = WindowGreen,
       .fore = RGB(0, 40, 0),
       .font = georgia(8.25f, false),
       .locked = true,
       .tabStop = false},
  };
}

// The banners are stored over the playing area and slide down from there. From 2280 the title
// needs 77 steps of 90 to pass 9160 and stops at 9210; from 7800 the other needs 56 steps of 45 to
// pass 10300 and stops at 10320.
std::vector<Row> promoRows() {
  auto banner = [](int i, Rect at, int picture) {
    return Row{.kind = Kind::PictureBox,
               .name = "Banner",
               .index = i,
               .at = at,
               .back = WindowGreen,
               .border = Border::None,
               .cursor = Cursor::Arrow3D,
               .picture = picture};
  };
  return {
      banner(0, {1920, 2280, 11415, 975}, assets::BannerTitle),
      banner(1, {120, 7800, 15135, 975}, assets::BannerWeb),
      {.kind = Kind::CommandButton,
       .name = "Command1",
       .at = {60, 1290, 735, 585},
       .text = "www",
       .back = PaleGreen,
       .cursor = Cursor::Arrow3D},
      // Transparent, so the window's green shows through; the stored
      // back colour is kept for a view that fills labels.
      {.kind = Kind::Label,
       .name = "Lablurb",
       .at = {12300, 60, 2655, 735},
       .text = "Free Brellow can be played with a coin, two chessboards and a dice.",
       .back = RGB(0, 128, 0),
       .fore = PaleGreen,
       .font = georgia(8.25f, false),
       .border = Border::None,
       .wordWrap = true,
       .transparent = true},
  };
}

// Hidden controls that serve as a store of pictures. Game code copies a die face from Di(n), with
// 0 for the dice button before a roll and 7 for the contest buttons at rest. CDdest 8 and 9 hold
// the two phases of a waving goal flag; the loops over directions stop at 7, so these two are
// neither placed nor shown by them.
std::vector<Row> storeRows() {
  std::vector<Row> rows;
  auto die = [&](int n, Rect at) {
    rows.push_back({.kind = Kind::PictureBox,
                    .name = "Di",
                    .index = n,
                    .at = at,
                    .border = Border::None,
                    .picture = assets::dicePicture(n),
                    .visible = false});
  };
  die(0, {14040, 1320, 1095, 855});
  for (int n = 1; n <= 6; ++n) die(n, {13200, 2520.0f + 960 * (n - 1), 1095, 855});
  die(7, {13200, 8220, 1095, 855});
  rows.push_back({.kind = Kind::CommandButton,
                  .name = "CDdest",
                  .index = 8,
                  .at = {600, 9600, 405, 405},
                  .picture = assets::Flag1,
                  .visible = false});
  rows.push_back({.kind = Kind::CommandButton,
                  .name = "CDdest",
                  .index = 9,
                  .at = {720, 9480, 405, 405},
                  .picture = assets::Flag2,
                  .visible = false});
  return rows;
}

// Hidden and inert; CDhm still carries the computer's choice in its caption.
std::vector<Row> debugRows() {
  return {
      {.kind = Kind::TextBox,
       .name = "TXq",
       .at = {1920, 4080, 855, 1095},
       .text = "?",
       .font = georgia(36),
       .visible = false},
      {.kind = Kind::CommandButton, .name = "CDhm", .at = {6000, 9240, 855, 495}, .visible = false},
      {.kind = Kind::CheckBox, .name = "Chp", .at = {5040, 9240, 855, 495}, .back = Black, .visible = false},
      {.kind = Kind::PictureBox,
       .name = "Pip",
       .at = {10920, 11280, 3135, 3615},
       .font = Font{"MS Serif", 6.75f, false},
       .visible = false},
      {.kind = Kind::PictureBox,
       .name = "Pdat",
       .at = {720, 11400, 4575, 2415},
       .font = georgia(8.25f, false),
       .visible = false},
  };
}

// Front to back over the window; the label is drawn on the window itself.
std::vector<std::pair<std::string, int>> stacking() {
  // The position in this list becomes the depth, 0 being the front. It names just the controls
  // that lie directly on the window; those inside a container are ordered by the constructor. A
  // new window-level control needs an entry here too.
  std::vector<std::pair<std::string, int>> s = {{"ChtenFIF", -1}, {"TXoner", -1}, {"CDend", -1}};
  // The flags come before ball and tokens, because a kick may lead to an occupied square and its
  // flag still has to be seen and pressed.
  for (int d = 0; d <= 7; ++d) s.push_back({"CDdest", d});
  s.insert(s.end(), {{"PicGame", -1},
                     {"Ball", -1},
                     {"Banner", 1},
                     {"Goal", 0},
                     {"Goal", 1},
                     {"Banner", 0},
                     {"TXq", -1},
                     {"CDhm", -1},
                     {"Di", 7},
                     {"Chp", -1}});
  for (int i = 12; i <= 22; ++i) s.push_back({"Player", i});
  s.push_back({"Player", 10});
  s.push_back({"Player", 11});
  for (int i = 9; i >= 0; --i) s.push_back({"Player", i});
  // The pitch follows the last token, or it would cover them all. Further on, cdr has to precede
  // Frame2: the button lies across the middle of that frame, in the gap between the two name
  // options.
  s.insert(s.end(),
           {{"Grass", -1},    {"CHsub", 3},  {"CHsub", 0},  {"CHsub", 2},   {"CHsub", 1},   {"Command1", -1},
            {"Fra1", -1},     {"Fra2", -1},  {"cdr", -1},   {"Frame2", -1}, {"Pip", -1},    {"Pdat", -1},
            {"Chq", -1},      {"Goals", 1},  {"Goals", 2},  {"CDhelp", -1}, {"ChAuto", -1}, {"CDcontest", 1},
            {"CDcontest", 2}, {"Ch50", -1},  {"Text2", -1}, {"CDdest", 9},  {"CDdest", 8},  {"FrameMode", -1},
            {"TXver", -1},    {"TXtim", -1}, {"Di", 0}});
  for (int n = 6; n >= 1; --n) s.push_back({"Di", n});
  s.insert(s.end(), {{"Poses", 2},
                     {"Poses", 1},
                     {"Team", 1},
                     {"Team", 2},
                     {"Cdice", -1},
                     {"RainB", 3},
                     {"RainB", 2},
                     {"RainB", 0},
                     {"RainB", 1},
                     {"CDgo", -1},
                     {"Lablurb", -1}});
  return s;
}

}  // namespace

// Builds the window in a fixed order: its own properties, then each row as a control, then the
// bars' ranges, the stacking and the timers. Stacking comes after the rows because it looks
// controls up by name and index.
MavoLayout::MavoLayout(toolkit::Platform& platform) : toolkit::Form(platform, "Mavo") {
  left = 0;
  top = 0;
  // At 15 twips to the pixel this is 1024 by 768.
  width = 15360;
  height = 11520;
  backColor = WindowGreen;
  font = Font{"Georgia", 9.75f, true};
  caption = "Free Brellow";
  icon = assets::Icon;
  // Lets the window see keys before the focused control does, which Form_KeyPress needs for the
  // keypad to work wherever the focus is.
  keyPreview = true;

  std::vector<Row> rows;
  // Each container is listed in the same part as its children, so the parts themselves can be
  // reordered freely, but not the rows within them.
  for (auto part : {boardRows, diceRows, teamRows, formationRows, matchRows, modeRows, optionRows, promoRows,
                    storeRows, debugRows})
    for (Row& r : part()) rows.push_back(std::move(r));

  // Children get their stacking order within their container, in the order
  // they are listed.
  std::map<toolkit::Control*, int> childZ;
  for (const Row& r : rows) {
    toolkit::Control* container = nullptr;
    // A number box goes into the token with its own index, Tnum 7 into Player 7. The other
    // containers stand alone and are looked up with -1.
    if (!r.in.empty()) container = &ctl(r.in, r.in == "Player" ? r.index : -1);
    toolkit::Control& c = add(r.kind, r.name, r.index, container);
    c.move(r.at.left, r.at.top, r.at.width, r.at.height);
    c.setText(r.text);
    c.setToolTip(r.tip);
    if (r.back) c.setBackColor(*r.back);
    if (r.fore) c.setForeColor(*r.fore);
    c.setFont(r.font);
    c.setAlignment(r.align);
    c.setBorder(r.border.value_or(usualBorder(r.kind)));
    c.setLocked(r.locked);
    c.setMaxLength(r.maxLength);
    c.setTabStop(r.tabStop);
    c.setCursor(r.cursor);
    c.setPicture(r.picture);
    c.setGraphical(r.graphical);
    c.setBoxRight(r.boxRight);
    c.setWordWrap(r.wordWrap);
    c.setTransparent(r.transparent);
    c.setVisible(r.visible);
    // The map starts a container at 0 on first use, so its first listed child lies in front.
    if (container) c.setZOrder(childZ[container]++);
    if (r.value != 0) c.setValue(r.value);
  }

  // A row has no field for a range, so both bars are set up here. The IQ covers 1 to 6, the levels
  // for which SubstituteAI has rules.
  ctl("Hai").setRange(1, 6, 1, 1);
  ctl("Hai").setValue(2);
  ctl("Vai").setRange(250, 2000, 50, 250);
  ctl("Vai").setValue(500);

  int z = 0;
  for (const auto& [name, index] : stacking()) ctl(name, index).setZOrder(z++);

  // Created in this order, which settles ties between timers due at once.
  addTimer("Timi", 15, true);
  // One tick per second, the pace of all the blinking in TimTeam_Timer.
  addTimer("TimTeam", 1000, true);
  addTimer("TimAuto", 100, true);
  addTimer("TimPlace", 15, false);
  // A kick takes 60 of these ticks, about 0.9 seconds at 15 ms.
  addTimer("TimB", 15, false);
  // Twelve ticks of 250 ms make the goal sequence last about three seconds.
  addTimer("TimSc", 250, false);
  addTimer("TimSub", 15, false);
  addTimer("TimAI", 250, false);
  addTimer("TimBan", 15, false);
  addTimer("Timer1", 15, false);

  ctl("cdr").setFocus();
}

}  // namespace game

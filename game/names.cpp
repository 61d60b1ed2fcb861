/*
 * Makes up the team names and handles the controls that redraw names, kit colours and the
 * computer's IQ. Namer joins the front half of one table entry to the back half of another, keeps
 * the result in TeamName and shows it in that side's Team box. The table has a club part and a
 * nation part, and OpName(0) decides which is drawn from. Changing the IQ moves that choice, so it
 * affects the names of later Namer calls.
 */
#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

namespace {

// Entry n (1..130) joins Halves[n - 1]: 1..50 clubs, 51..60 clubs whose
// back half starts with a blank, 61..130 nations.
struct Halves {
  const char* front;
  const char* back;
};
// The order is part of the rules: Namer draws by position, from 1..60, 61..130 or 51..60. An entry
// added or moved across one of these borders needs the ranges there changed too.
constexpr Halves NameTable[130] = {
    {"Lei", "cester"},       {"Tote", "nham"},
    {"Liver", "pool"},       {"Burn", "ley"},
    {"West", "ham"},         {"Aston", "villa"},
    {"Man", "chester"},      {"Chel", "sea"},
    {"Wolver", "hampton"},   {"Crystal", "palace"},
    {"Hudders", "field"},    {"Bris", "tol"},
    {"Al", "bion"},          {"Black", "burn"},
    {"Ever", "ton"},         {"Wat", "ford"},
    {"Rov", "ers"},          {"New", "castle"},
    {"South", "hamton"},     {"Kaiser", "chiefs"},
    {"Sun", "downs"},        {"Barce", "lona"},
    {"Mad", "rid"},          {"Nap", "oli"},
    {"Juven", "tus"},        {"Mos", "cow"},
    {"Mun", "ich"},          {"Dub", "lin"},
    {"Cel", "tic"},          {"Ran", "gers"},
    {"Ar", "senal"},         {"Valen", "cia"},
    {"Villa", "real"},       {"Espan", "yol"},
    {"Deporti", "vo"},       {"Ama", "zulu"},
    {"Notting", "hill"},     {"Port", "bay"},
    {"Coven", "try"},        {"Wimble", "don"},
    {"Charl", "ton"},        {"Middles", "borough"},
    {"Cam", "bridge"},       {"Don", "caster"},
    {"Scun", "thorpe"},      {"Carl", "isle"},
    {"Ply", "mouth"},        {"Fleet", "wood"},
    {"Shrews", "bury"},      {"Der", "by"},

    {"Orlando", " Pirates"}, {"Icenian", " Rangers"},
    {"Ajax", " Town"},       {"Real", " Celtic"},
    {"Gilling", " United"},  {"Irish", " City"},
    {"Sporting", " FC"},     {"Tokyo", " Athletic"},
    {"Bright", " United"},   {"Spartak", " City"},

    {"Ita", "ly"},           {"Nether", "lands"},
    {"Egy", "pt"},           {"Rus", "sia"},
    {"Saudi", " Arabia"},    {"Uru", "guay"},
    {"Portu", "gal"},        {"I", "ran"},
    {"Mo", "rocco"},         {"Spai", "n"},
    {"Fra", "nce"},          {"Aust", "ralia"},
    {"Den", "mark"},         {"Pe", "ru"},
    {"Argen", "tina"},       {"Croa", "tia"},
    {"Scot", "land"},        {"Ice", "landic"},
    {"I", "reland"},         {"Nige", "ria"},
    {"Bra", "zil"},          {"Costa", "rica"},
    {"Ser", "bia"},          {"Swit", "zerland"},
    {"Germ", "any"},         {"Ko", "rea"},
    {"Me", "xico"},          {"Swe", "den"},
    {"Bel", "gium"},         {"E", "ngland"},
    {"Pa", "nama"},          {"Tuni", "sia"},
    {"Colom", "bia"},        {"Ja", "pan"},
    {"Pola", "nd"},          {"Sene", "gal"},
    {"Is", "rael"},          {"Uk", "raine"},
    {"Chi", "le"},           {"Nor", "way"},
    {"Fi", "nland"},         {"Chi", "na"},
    {"Aus", "tria"},         {"Czecho", "slovakia"},
    {"Yugo", "slavia"},      {"Mace", "donia"},
    {"Gree", "ce"},          {"Ca", "nada"},
    {"Cam", "bodia"},        {"Viet", "nam"},
    {"Paki", "stan"},        {"Ka", "zakstan"},
    {"Roma", "nia"},         {"Hun", "gary"},
    {"Boli", "via"},         {"Madagas", "car"},
    {"Tan", "zania"},        {"Le", "sotho"},
    {"Na", "mibia"},         {"Mozam", "bique"},
    {"Swa", "ziland"},       {"An", "gola"},
    {"Bo", "tswana"},        {"Mauri", "tania"},
    {"Zim", "babwe"},        {"Li", "beria"},
    {"Sey", "chelles"},      {"Al", "geria"},
    {"Came", "roon"},        {"Burun", "di"},
};

}  // namespace

void Mavo::Namer(int side) {
  // Refilled at every call, so Namer needs no set-up beforehand. The index shifts by one:
  // NameFront[1] comes from NameTable[0].
  for (int n = 1; n <= 130; ++n) {
    NameFront[n] = NameTable[n - 1].front;
    NameBack[n] = NameTable[n - 1].back;
  }

  const bool clubs = OpName(0).value() == 1;
  const int first = clubs ? 1 : 61, count = clubs ? 60 : 70;
  // Gives a whole number from `from` to from + n - 1. For nations, a Rnd() of 0.5 gives 61 +
  // Int(35) = 96.
  auto draw = [&](int from, int n) { return static_cast<int16_t>(from + toolkit::Int(Rnd() * n)); };

  // All four are drawn at every call, so a name for one side uses up the
  // same random values as a name for the other.
  BackPick[1] = draw(first, count);
  // Redrawn until the halves come from different entries, so 1 with 1 cannot give "Leicester".
  // Different entries can still spell a real name: 68 and 79 give "I" + "reland".
  do FrontPick[1] = draw(first, count);
  while (FrontPick[1] == BackPick[1]);
  do FrontPick[2] = draw(first, count);
  while (FrontPick[2] == FrontPick[1]);
  do BackPick[2] = draw(first, count);
  while (BackPick[2] == FrontPick[2]);

  TeamName[side] = NameFront[FrontPick[side]] + NameBack[BackPick[side]];
  Team(side).setText(TeamName[side]);

  // Club names too long for the box are swapped for one of two-word names;
  // names too short get a second word.
  if (OpName(0).value() == 1) {
    // Fourteen characters still pass, as "Middles" + "chester" does; "Notting" + " Athletic" has
    // 16 and is replaced. The shortest replacement, such as "Real FC", has 7, so the test for
    // short names below leaves it alone.
    if (TeamName[side].size() > 14) {
      const int a = draw(51, 10);
      const int b = draw(51, 10);
      TeamName[side] = NameFront[a] + NameBack[b];
      Team(side).setText(TeamName[side]);
    }
    if (TeamName[side].size() < 5) {
      // Every back half from 51 to 60 brings its own blank: "Al" + "by" has 4 characters and may
      // become "Alby Pirates". The longest of them adds 9, so the result stays within 14.
      TeamName[side] += NameBack[draw(51, 10)];
      Team(side).setText(TeamName[side]);
    }
  } else if (TeamName[side].size() < 4) {
    // Reached by very short joins of nations: "I" + "n" becomes "Instan".
    TeamName[side] += "stan";
    Team(side).setText(TeamName[side]);
  }
}

void Mavo::cdr_Click() {
  // Comes before the names because Namer draws from Rnd(). SeedRandom does nothing once Timi is
  // stopped, so further presses carry on the same random sequence.
  SeedRandom();
  for (int slot = 0; slot <= 3; ++slot) Docol(slot);
  Rainbow();
  Namer(1);
  Namer(2);
  cdr.setBackColor(backColor);
  cdr.setFocus();
}

// Redraws one side only: slots 0 and 1 go with side 1, slots 2 and 3 with side 2. An EditLock of 3
// blocks the click altogether; any other Index just runs Rainbow.
void Mavo::CDcontest_Click(int Index) {
  if (EditLock == 3) return;
  if (Index == 1) {
    Docol(0);
    Docol(1);
    Namer(1);
  } else if (Index == 2) {
    Docol(2);
    Docol(3);
    Namer(2);
  }
  Rainbow();
}

// Keeps the number shown in TXai in step with Hai and picks the kind of names: IQ 4 selects
// OpName(1), IQ 3 selects OpName(0), which Namer reads as clubs.
void Mavo::Hai_Change() {
  const int iq = Hai.value();
  TXai.setText(toolkit::CStr(iq));
  // The even IQs play under national names.
  if (iq == 2 || iq == 4 || iq == 6)
    OpName(1).setValue(1);
  else
    OpName(0).setValue(1);
}

void Mavo::TXai_Click() {
  int q;
  // Draws 1 to 6 and repeats while the result equals the present IQ, so a click always picks a
  // different one.
  do q = 1 + static_cast<int>(toolkit::Int(Rnd() * 6));
  while (q == Hai.value());
  Hai.setValue(q);
}

}  // namespace game

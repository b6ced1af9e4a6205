#include "Content/Art/ChromePainter.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ButtonLabels.h"
#include "Content/Art/CurrencyIcons.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/IconGlyphs.h"
#include "Content/Art/LabelFont.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/SitePainter.h"
#include "Content/Art/SymbolPainter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace
{
SRgb ChromeShade(const SRgb& c, int percent)
{
  auto channel = [percent](int v) { return std::clamp(v * percent / 100, 0, 255); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// A small fixed grain, the same on every build: stone and leather are not
// flat paint.
int ChromeGrain(int x, int y, int seed)
{
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xffu);
}

void ChromeGrainFill(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& colour, int amount,
                     int seed)
{
  for (int y = std::max(y0, 0); y < std::min(y1, p.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, p.width); ++x)
    {
      // Two grains: a fine one and a coarse one of 4-pixel flecks.
      const int fine = ChromeGrain(x, y, seed) * amount / 255 - amount / 2;
      const int coarse = ChromeGrain(x / 4, y / 3, seed + 7) * amount / 255 - amount / 2;
      const int d = (fine + coarse) / 2;
      PutPixel(p, x, y, SRgb{colour.r + d, colour.g + d, colour.b + d});
    }
}

void ChromeOutline(SRgbaPicture& p, int inset, const SRgb& c)
{
  drawkit::FillRect(p, inset, inset, p.width - inset, inset + 1, c);
  drawkit::FillRect(p, inset, p.height - inset - 1, p.width - inset, p.height - inset, c);
  drawkit::FillRect(p, inset, inset, inset + 1, p.height - inset, c);
  drawkit::FillRect(p, p.width - inset - 1, inset, p.width - inset, p.height - inset, c);
}

// Light on the top and left edges, dark on the others (swapped when sunk).
void ChromeEdges(SRgbaPicture& p, int inset, const SRgb& light, const SRgb& dark, bool sunk)
{
  const SRgb& top = sunk ? dark : light;
  const SRgb& bottom = sunk ? light : dark;
  drawkit::FillRect(p, inset, inset, p.width - inset, inset + 1, top);
  drawkit::FillRect(p, inset, inset, inset + 1, p.height - inset, top);
  drawkit::FillRect(p, inset, p.height - inset - 1, p.width - inset, p.height - inset, bottom);
  drawkit::FillRect(p, p.width - inset - 1, inset, p.width - inset, p.height - inset, bottom);
}

const SRgb kChromeBlack{20, 15, 10};
const SRgb kChromeStone{98, 92, 84};
const SRgb kChromeLeather{54, 38, 26};
const SRgb kChromeBronzeLight{226, 186, 108};
const SRgb kChromeBronzeDark{96, 66, 32};
const SRgb kChromeGold{236, 204, 120};

// How a plate looks in one of the four states.
struct SChromePlateLook
{
  SRgb top, bottom, rim, words, shadow;
  bool sunk;
};

SChromePlateLook ChromePlateLook(char state)
{
  switch (state)
  {
  case 'H': // hot: brighter metal in a gold glow
    return {{236, 184, 86}, {178, 124, 46}, {255, 230, 150}, {255, 252, 232}, {70, 38, 6}, false};
  case 'P': // pressed in: darker, lit from below
    return {{96, 68, 36}, {142, 104, 54}, kChromeBlack, {226, 204, 150}, {28, 16, 6}, true};
  case 'D': // disabled: dull iron, the words cut in
    return {{112, 108, 102}, {86, 82, 78}, kChromeBlack, {66, 62, 58}, {146, 140, 132}, false};
  default: // normal: bronze
    return {{182, 138, 74}, {120, 86, 44}, kChromeBlack, {250, 236, 190}, {48, 28, 8}, false};
  }
}

// A metal plate: a black (or, when hot, gold) rim, a blend from top to
// bottom, bevelled edges and four rivets on plates wide enough.
void ChromePlate(SRgbaPicture& p, const SChromePlateLook& look)
{
  drawkit::Gradient(p, 0, 0, p.width, p.height, look.top, look.bottom);
  ChromeOutline(p, 0, look.rim);
  ChromeEdges(p, 1, ChromeShade(look.top, 135), ChromeShade(look.bottom, 60), look.sunk);
  if (p.width < 40 || p.height < 16)
    return;
  const SRgb rivet = ChromeShade(look.top, 140);
  for (int x : {3, p.width - 5})
    for (int y : {3, p.height - 5})
    {
      drawkit::FillRect(p, x, y, x + 2, y + 2, rivet);
      drawkit::FillRect(p, x + 1, y + 1, x + 2, y + 2, ChromeShade(look.bottom, 50));
    }
}

// An arrow pointing up, down, left or right in the middle of the plate.
void ChromeArrow(SRgbaPicture& p, const std::string& key, const SChromePlateLook& look, int shift)
{
  const double size = std::min(p.width, p.height) * 0.55;
  const double cx = p.width / 2.0 + shift;
  const double cy = p.height / 2.0 + shift;
  const double h = size / 2;
  drawkit::SPolygon tip;
  if (key == "UP")
    tip = {{cx - h, cy + h / 2}, {cx + h, cy + h / 2}, {cx, cy - h / 2 - 1}};
  else if (key == "DOWN")
    tip = {{cx - h, cy - h / 2}, {cx + h, cy - h / 2}, {cx, cy + h / 2 + 1}};
  else if (key == "LEFT")
    tip = {{cx + h / 2, cy - h}, {cx + h / 2, cy + h}, {cx - h / 2 - 1, cy}};
  else
    tip = {{cx - h / 2, cy - h}, {cx - h / 2, cy + h}, {cx + h / 2 + 1, cy}};
  drawkit::FillWithRim(p, {tip}, look.words, look.shadow, 1.0);
}

bool ChromeEndsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The sign a toggle carries in place of the stone: "TOGTRN" the sword of
// training, "TOGDSM" the boot of dismissal, "TOGHEL" the cross of healing,
// "TOGREV" the looped cross of a unit brought back to life, "TOGLV1" to
// "TOGLV5" the roman numeral of a level; the capital's branches of
// buildings: "TOGFIG" the sword of fighters, "TOGMAG" the wand of mages,
// "TOGBOW" the arrow of archers, "TOGOTH" the tower of the other buildings,
// "TOGSPE" the star of the special units; the editor's tools: "TOGCLR" the
// hand that clears, "TOGLHE", "TOGLDW", "TOGLHU" and "TOGLUN" the flame,
// hammer, crown and skull of the four race lands, "TOGPLN" the sun of the
// plain, "TOGMNT" the mountain, "TOGFOR" the tree, "TOGWAT" the drop of
// water, "TOGGRD" the grid, "TOGPRP" the scroll of properties, "TOGMOV" the
// boot that moves, "TOGERS" the bolt that erases, "TOGVIL" the house of a
// village, "TOGMER" the gem of a merchant, "TOGTOW" the mage's tower,
// "TOGRUI" the broken wall of a ruin, "TOGROD" the arrow of a road, "TOGSTK"
// the banner of a stack, "TOGBAG" the ring of a treasure, "TOGCMP" the
// shield of a mercenary camp; the groups of items: "TOGIWR" the shield of
// what is worn, "TOGIBN" the banner, "TOGIPT" the drop of potions, "TOGISP"
// the scroll of spells, "TOGIVL" the gem of valuables; "TOGNEU" the star of
// the neutral units; the enrol list's orders: "TOGSXP" the hourglass of
// experience, "TOGSNM" the scroll of names; none for another key.
std::vector<drawkit::SPolygon> ChromeToggleSign(const std::string& key)
{
  static const std::pair<const char*, EGlyph> kSigns[] = {
      {"TRN", EGlyph::kSword},     {"DSM", EGlyph::kBoot},   {"HEL", EGlyph::kCross},
      {"REV", EGlyph::kAnkh},      {"FIG", EGlyph::kSword},  {"MAG", EGlyph::kWand},
      {"BOW", EGlyph::kArrow},     {"OTH", EGlyph::kTower},  {"SPE", EGlyph::kStar},
      {"CLR", EGlyph::kHand},      {"LHE", EGlyph::kFlame},  {"LDW", EGlyph::kHammer},
      {"LHU", EGlyph::kCrown},     {"LUN", EGlyph::kSkull},  {"PLN", EGlyph::kSun},
      {"MNT", EGlyph::kMountain},  {"FOR", EGlyph::kTree},   {"WAT", EGlyph::kDrop},
      {"GRD", EGlyph::kGrid},      {"PRP", EGlyph::kScroll}, {"MOV", EGlyph::kBoot},
      {"ERS", EGlyph::kBolt},      {"VIL", EGlyph::kHouse},  {"MER", EGlyph::kGem},
      {"TOW", EGlyph::kTower},     {"RUI", EGlyph::kWall},   {"ROD", EGlyph::kArrow},
      {"STK", EGlyph::kBanner},    {"BAG", EGlyph::kRing},   {"CMP", EGlyph::kShield},
      {"IWR", EGlyph::kShield},    {"IBN", EGlyph::kBanner}, {"IPT", EGlyph::kDrop},
      {"ISP", EGlyph::kScroll},    {"IVL", EGlyph::kGem},    {"NEU", EGlyph::kStar},
      {"SXP", EGlyph::kHourglass}, {"SNM", EGlyph::kScroll}};
  for (const auto& [name, sign] : kSigns)
    if (key == name)
      return GlyphOutlines(sign);
  if (key.size() == 3 && key.rfind("LV", 0) == 0)
    return NumeralOutlines(key[2] - '0');
  return {};
}

// A toggle with its sign: the sign in bronze at rest, lit gold under the
// mouse; checked, the sign glows green inside a green rim.
void PaintChromeSignToggle(SRgbaPicture& p, const std::vector<drawkit::SPolygon>& sign,
                           const SChromePlateLook& look, bool checked)
{
  const int inset = std::max(std::min(p.width, p.height) / 6, 3);
  const int side = std::min(p.width, p.height) - 2 * inset;
  drawkit::Bevel(p, inset - 1, inset - 1, p.width - inset + 1, p.height - inset + 1, kChromeLeather, 1, true);
  const SRgb colour = checked ? SRgb{120, 236, 130} : look.words;
  DrawOutlines(p, sign, (p.width - side) / 2.0, (p.height - side) / 2.0, side, colour);
  if (checked)
  {
    ChromeOutline(p, 0, SRgb{40, 120, 50});
    ChromeOutline(p, 1, SRgb{110, 220, 120});
  }
}

// A toggle's plate; checked, a green stone sits in its socket (or, on a
// toggle with a sign, the sign glows green).
void PaintChromeToggle(SRgbaPicture& p, const std::string& name)
{
  const bool checked = ChromeEndsWith(name, "CN") || ChromeEndsWith(name, "CH");
  const SChromePlateLook look = ChromePlateLook(name.back());
  ChromePlate(p, look);
  const std::size_t stateLength = checked ? 2 : 1;
  const std::vector<drawkit::SPolygon> sign =
      name.size() > 3 + stateLength ? ChromeToggleSign(name.substr(3, name.size() - 3 - stateLength))
                                    : std::vector<drawkit::SPolygon>{};
  if (!sign.empty())
  {
    PaintChromeSignToggle(p, sign, look, checked);
    return;
  }
  const int cx = p.width / 2;
  const int cy = p.height / 2;
  const int r = std::max(std::min(p.width, p.height) / 4, 2);
  drawkit::Bevel(p, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, kChromeLeather, 1, true);
  if (checked)
  {
    drawkit::FillRect(p, cx - r, cy - r, cx + r, cy + r, SRgb{70, 176, 84});
    drawkit::FillRect(p, cx - r, cy - r, cx, cy, SRgb{150, 230, 150});
  }
}

// A dialog's background: a carved stone frame, a bronze rim and a dark
// leather field; very small ones are only the field with its rim.
void PaintChromePanel(SRgbaPicture& p)
{
  const int frame = std::min(p.width, p.height) >= 48 ? (p.width >= 600 ? 8 : 6) : 0;
  ChromeGrainFill(p, 0, 0, p.width, p.height, kChromeLeather, 12, 3);
  if (frame > 0)
  {
    ChromeGrainFill(p, 0, 0, p.width, frame, kChromeStone, 36, 1);
    ChromeGrainFill(p, 0, p.height - frame, p.width, p.height, kChromeStone, 36, 1);
    ChromeGrainFill(p, 0, 0, frame, p.height, kChromeStone, 36, 1);
    ChromeGrainFill(p, p.width - frame, 0, p.width, p.height, kChromeStone, 36, 1);
    ChromeEdges(p, 1, ChromeShade(kChromeStone, 150), ChromeShade(kChromeStone, 55), false);
    ChromeOutline(p, 0, kChromeBlack);
  }
  // The bronze rim inside the stone: lit along the top, in shade below.
  ChromeEdges(p, frame, kChromeBronzeLight, kChromeBronzeDark, false);
  ChromeOutline(p, frame + 1, kChromeBlack);
  if (frame == 0)
    return;
  // A gold stud on each corner of the frame.
  const int half = frame / 2;
  for (int x : {half, p.width - half - 1})
    for (int y : {half, p.height - half - 1})
    {
      drawkit::FillRect(p, x - 2, y - 2, x + 2, y + 2, kChromeBronzeDark);
      drawkit::FillRect(p, x - 1, y - 1, x + 1, y + 1, kChromeGold);
    }
}

// The map frame's message line ("GIMSG"): a band sunk into the frame, a
// shade darker than the leather around it, inside a bronze rim, where the
// game's messages and the players' chat are written.
void PaintMessageLine(SRgbaPicture& p)
{
  ChromeGrainFill(p, 0, 0, p.width, p.height, ChromeShade(kChromeLeather, 45), 8, 11);
  ChromeEdges(p, 0, kChromeBronzeLight, kChromeBronzeDark, true);
  ChromeEdges(p, 1, ChromeShade(kChromeStone, 140), kChromeBlack, true);
}

// The lamps of the diplomacy screen ("DIPLB06C" war and "DIPLB07C" peace,
// lit; ending in D unlit) and the arrows of a relation's last change
// ("DIPLB08L" down, "DIPLB08N" none, "DIPLB08R" up); false for another name.
bool PaintDiploLamp(SRgbaPicture& p, const std::string& name)
{
  if (name.size() != 8 || name.rfind("DIPLB0", 0) != 0)
    return false;
  const char kind = name[6];
  const char state = name[7];
  drawkit::FillRect(p, 0, 0, p.width, p.height, kChromeLeather);
  const int cx = p.width / 2;
  const int cy = p.height / 2;
  const int radius = std::max(std::min(p.width, p.height) / 2 - 2, 1);
  if (kind == '6' || kind == '7')
  {
    const SRgb lit = kind == '6' ? SRgb{220, 40, 30} : SRgb{60, 200, 70};
    const SRgb colour = state == 'C' ? lit : ChromeShade(lit, 30);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
          drawkit::FillRect(p, x, y, x + 1, y + 1, colour);
    return true;
  }
  if (kind != '8')
    return false;
  if (state == 'N')
  {
    drawkit::FillRect(p, cx - radius, cy - 2, cx + radius, cy + 2, kChromeGold);
    return true;
  }
  // A triangle pointing left (down) or right (up).
  for (int x = -radius; x <= radius; ++x)
  {
    const int half = state == 'R' ? (radius - x) / 2 : (radius + x) / 2;
    drawkit::FillRect(p, cx + x, cy - half, cx + x + 1, cy + half + 1, kChromeGold);
  }
  return true;
}

// The race letter of a skirmish menu's race picture: the single-play menu
// shows each race's god ("GODHU", "GODHE", "GODUN", "GODDW"), the network
// one its banner ("MUL_HUM", "MUL_HER", "MUL_UND", "MUL_DWF"); 0 for
// another name.
char SkirmishRaceLetter(const std::string& name)
{
  static const struct
  {
    const char* god;
    const char* banner;
    char race;
  } kSkirmishRaces[] = {{"GODHU", "MUL_HUM", 'H'},
                        {"GODHE", "MUL_HER", 'E'},
                        {"GODUN", "MUL_UND", 'U'},
                        {"GODDW", "MUL_DWF", 'D'}};
  for (const auto& race : kSkirmishRaces)
    if (name == race.god || name == race.banner)
      return race.race;
  return 0;
}

// The race's shield and sign in a framed field: sunken leather for a god,
// a raised plate for a banner.
void PaintSkirmishRace(SRgbaPicture& p, const std::string& name, char race)
{
  if (name.rfind("GOD", 0) == 0)
  {
    ChromeGrainFill(p, 0, 0, p.width, p.height, ChromeShade(kChromeLeather, 70), 10, 7);
    ChromeEdges(p, 0, ChromeShade(kChromeStone, 60), ChromeShade(kChromeStone, 140), true);
  }
  else
    ChromePlate(p, ChromePlateLook('N'));
  const int side = std::max(std::min(p.width, p.height) - 12, 8);
  const SRgbaPicture logo = RaceLogoPicture(race, side);
  const int left = (p.width - side) / 2;
  const int top = (p.height - side) / 2;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
    {
      const std::size_t from = (std::size_t(y) * side + x) * 4;
      if (logo.rgba[from + 3] == 0)
        continue;
      const std::size_t to = (std::size_t(top + y) * p.width + left + x) * 4;
      std::copy_n(&logo.rgba[from], 4, &p.rgba[to]);
    }
}

void ChromeClear(SRgbaPicture& p)
{
  for (std::size_t i = 3; i < p.rgba.size(); i += 4)
    p.rgba[i] = 0;
}

// A see-through picture with a rim: the lord menu's highlight over a wheel
// ("HL_LORD", "HL_DIFF", "HL_FACE": a gold glow) and the editor's frame of
// an empty place in a group ("MASKS": a dark line); false for another name.
bool PaintCodeNamedRim(SRgbaPicture& p, const std::string& name)
{
  if (name != "HL_LORD" && name != "HL_DIFF" && name != "HL_FACE" && name != "MASKS")
    return false;
  ChromeClear(p);
  if (name == "MASKS")
  {
    ChromeOutline(p, 1, kChromeBronzeDark);
    return true;
  }
  ChromeOutline(p, 0, kChromeBronzeDark);
  ChromeOutline(p, 1, kChromeGold);
  ChromeOutline(p, 2, kChromeBronzeLight);
  return true;
}

// The pictures screens name in their code rather than in a script: the
// race menu's arrows, lit under the mouse ("HL_LEFT", "HL_RIGHT") and at
// rest ("AR_LEFT", "AR_RIGHT"), the sign
// on an empty place where a unit can be enrolled ("CSTA01BH", a gold cross on
// nothing; the editor's "ADDSTACK" on an empty place for a new stack and
// "ADDUNIT" on one for a new unit), and
// the field of a city without garrison ("ARMYFULL", sunken leather); false
// for another name.
bool PaintCodeNamedPicture(SRgbaPicture& p, const std::string& name)
{
  if (PaintCodeNamedRim(p, name))
    return true;
  if (name == "HL_LEFT" || name == "HL_RIGHT" || name == "AR_LEFT" || name == "AR_RIGHT")
  {
    const SChromePlateLook look = ChromePlateLook(name[0] == 'H' ? 'H' : 'N');
    ChromePlate(p, look);
    ChromeArrow(p, name.substr(3), look, 0);
    return true;
  }
  if (name == "CSTA01BH" || name == "ADDSTACK" || name == "ADDUNIT")
  {
    ChromeClear(p);
    const int cx = p.width / 2;
    const int cy = p.height / 2;
    const int arm = std::max(std::min(p.width, p.height) / 2 - 2, 2);
    drawkit::FillRect(p, cx - arm, cy - 3, cx + arm, cy + 3, kChromeBronzeDark);
    drawkit::FillRect(p, cx - 3, cy - arm, cx + 3, cy + arm, kChromeBronzeDark);
    drawkit::FillRect(p, cx - arm + 1, cy - 2, cx + arm - 1, cy + 2, kChromeGold);
    drawkit::FillRect(p, cx - 2, cy - arm + 1, cx + 2, cy + arm - 1, kChromeGold);
    return true;
  }
  if (const char race = SkirmishRaceLetter(name))
  {
    PaintSkirmishRace(p, name, race);
    return true;
  }
  if (name == "ARMYFULL")
  {
    ChromeGrainFill(p, 0, 0, p.width, p.height, ChromeShade(kChromeLeather, 70), 10, 7);
    ChromeEdges(p, 0, ChromeShade(kChromeStone, 60), ChromeShade(kChromeStone, 140), true);
    return true;
  }
  return false;
}
}

bool CChromePainter::PaintButton(const SScriptPicture& picture, SRgbaPicture& p, std::string& error) const
{
  const std::string& name = picture.name;
  const char state = name.back();
  // The size letter, the key, the state letter.
  const std::string key = name.size() >= 3 ? name.substr(1, name.size() - 2) : std::string();
  // A button laid over a picture that turns when clicked (the lord menu's
  // wheels) lets its picture show through.
  if (key == "WHEEL")
  {
    std::fill(p.rgba.begin(), p.rgba.end(), uint8_t{0});
    return true;
  }
  const SChromePlateLook look = ChromePlateLook(state);
  ChromePlate(p, look);
  const int shift = state == 'P' ? 1 : 0;
  if (CButtonLabels::IsArrow(key))
  {
    ChromeArrow(p, key, look, shift);
    return true;
  }
  if (m_labels == nullptr || m_font == nullptr)
    return true;
  const std::string* words = m_labels->Find(key);
  if (words == nullptr || std::string("NHPD").find(state) == std::string::npos)
  {
    error = "the button picture " + name + " names no key of the label table";
    return false;
  }
  if (!m_font->DrawCentred(p, *words, look.words, look.shadow, shift, shift))
  {
    error = "the words \"" + *words + "\" of " + name + " fit no size on its " + std::to_string(p.width) +
            " x " + std::to_string(p.height) + " button";
    return false;
  }
  return true;
}

// A dialog's second background that lays a sunken well of darker leather
// under each of its list boxes, a little larger than the box, and lets the
// first background show everywhere else ("WELLS..."); false for another
// name.
bool PaintChromeWells(SRgbaPicture& p, const SScriptPicture& picture)
{
  if (picture.name.rfind("WELLS", 0) != 0)
    return false;
  ChromeClear(p);
  constexpr int kMargin = 4;
  for (const RECT& list : picture.lists)
  {
    const int x0 = std::max(list.left - kMargin, 0);
    const int y0 = std::max(list.top - kMargin, 0);
    const int x1 = std::min(list.right + kMargin, p.width);
    const int y1 = std::min(list.bottom + kMargin, p.height);
    ChromeGrainFill(p, x0, y0, x1, y1, ChromeShade(kChromeLeather, 62), 10, 9);
    // Lit from the top left: the upper and left walls in shade.
    const SRgb shade = ChromeShade(kChromeStone, 45);
    const SRgb light = ChromeShade(kChromeBronzeLight, 80);
    drawkit::FillRect(p, x0, y0, x1, y0 + 2, shade);
    drawkit::FillRect(p, x0, y0, x0 + 2, y1, shade);
    drawkit::FillRect(p, x0, y1 - 1, x1, y1, light);
    drawkit::FillRect(p, x1 - 1, y0, x1, y1, light);
  }
  return true;
}

bool CChromePainter::Paint(const SScriptPicture& picture, SRgbaPicture& p, std::string& error) const
{
  p = SRgbaPicture{};
  p.width = std::max(picture.width, 1);
  p.height = std::max(picture.height, 1);
  p.rgba.assign(static_cast<std::size_t>(p.width) * p.height * 4, 255);
  const std::string& name = picture.name;
  if (picture.button)
    return PaintButton(picture, p, error);
  if (PaintChromeWells(p, picture))
    return true;
  if (PaintDiploLamp(p, name) || PaintCodeNamedPicture(p, name) || PaintCurrencyIcon(p, name) ||
      sitepainter::PaintSitePicture(p, name))
    return true;
  // The race logos the lobby draws beside each player are the symbol set's.
  if (name.size() == 5 && name.rfind("LOGO", 0) == 0 &&
      std::string("HDEU").find(name[4]) != std::string::npos && p.width == picturenames::kLogoSide &&
      p.height == picturenames::kLogoSide)
  {
    p = RaceLogoPicture(name[4]);
    return true;
  }
  if (name == "GIMSG")
  {
    PaintMessageLine(p);
    return true;
  }
  if (name == "SCRTRACK" || name == "DIPTRACK")
  {
    ChromeGrainFill(p, 0, 0, p.width, p.height, ChromeShade(kChromeLeather, 70), 10, 5);
    ChromeEdges(p, 0, ChromeShade(kChromeStone, 60), ChromeShade(kChromeStone, 140), true);
    return true;
  }
  if (name == "SCRTHUMB" || name == "DIPTHUMB")
  {
    ChromePlate(p, ChromePlateLook('N'));
    // Grip lines across the knob.
    for (int x = p.width / 2 - 3; x <= p.width / 2 + 3 && p.height > 6; x += 3)
      drawkit::FillRect(p, x, 3, x + 1, p.height - 3, kChromeBronzeDark);
    return true;
  }
  if (name.rfind("TOG", 0) == 0)
  {
    PaintChromeToggle(p, name);
    return true;
  }
  PaintChromePanel(p);
  return true;
}

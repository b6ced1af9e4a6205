#include "Content/Art/ChromePainter.h"

#include "Content/Art/PictureNames.h"
#include "Content/Art/SheetFont.h"
#include "Content/Art/SymbolPainter.h"

#include <algorithm>
#include <string>

namespace
{
struct SRgbColour
{
  int r, g, b;
};

SRgbColour ChromeShade(SRgbColour c, int percent)
{
  auto channel = [percent](int v) { return std::clamp(v * percent / 100, 0, 255); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

void Fill(SRgbaPicture& p, int x0, int y0, int x1, int y1, SRgbColour c)
{
  for (int y = std::max(y0, 0); y < std::min(y1, p.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, p.width); ++x)
    {
      uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      px[0] = static_cast<uint8_t>(c.r);
      px[1] = static_cast<uint8_t>(c.g);
      px[2] = static_cast<uint8_t>(c.b);
      px[3] = 255;
    }
}

// A plate with a light top-left and a dark bottom-right edge (reversed when
// pressed in).
void Bevel(SRgbaPicture& p, SRgbColour face, int edge, bool pressed)
{
  Fill(p, 0, 0, p.width, p.height, face);
  const SRgbColour light = ChromeShade(face, 150);
  const SRgbColour dark = ChromeShade(face, 50);
  for (int i = 0; i < edge; ++i)
  {
    Fill(p, i, i, p.width - i, i + 1, pressed ? dark : light);
    Fill(p, i, i, i + 1, p.height - i, pressed ? dark : light);
    Fill(p, i, p.height - i - 1, p.width - i, p.height - i, pressed ? light : dark);
    Fill(p, p.width - i - 1, i, p.width - i, p.height - i, pressed ? light : dark);
  }
}

bool EndsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void Label(SRgbaPicture& p, const std::string& word, SRgbColour colour)
{
  const uint8_t rgba[4] = {static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g),
                           static_cast<uint8_t>(colour.b), 255};
  SheetFont::DrawText(p, (p.width - SheetFont::TextWidth(word)) / 2, (p.height - SheetFont::kGlyphHeight) / 2,
                      word, rgba);
}

const SRgbColour kBronze{150, 112, 60};
const SRgbColour kPanel{58, 44, 32};
const SRgbColour kChromeGold{236, 204, 120};

void PaintPlate(SRgbaPicture& p, const std::string& name)
{
  const bool checked = EndsWith(name, "CN") || EndsWith(name, "CH");
  const char state = name.back();
  SRgbColour face = checked ? SRgbColour{96, 130, 70} : kBronze;
  if (state == 'H')
    face = ChromeShade(face, 125);
  if (state == 'D')
    face = SRgbColour{96, 92, 88};
  Bevel(p, face, 2, state == 'P');
  // The message box's buttons say what they answer.
  const std::string stem = name.substr(0, name.size() - 1);
  const std::string word = stem == "MBOK" ? "OK" : stem == "MBYES" ? "YES" : stem == "MBNO" ? "NO" : "";
  if (!word.empty())
    Label(p, word, state == 'D' ? SRgbColour{60, 58, 56} : kChromeGold);
  if (checked)
    Fill(p, p.width / 2 - 3, p.height / 2 - 3, p.width / 2 + 3, p.height / 2 + 3, kChromeGold);
}
}

namespace
{
// The lamps of the diplomacy screen ("DIPLB06C" war and "DIPLB07C" peace,
// lit; ending in D unlit) and the arrows of a relation's last change
// ("DIPLB08L" down, "DIPLB08N" none, "DIPLB08R" up); false for another name.
bool PaintDiploLamp(SRgbaPicture& p, const std::string& name)
{
  if (name.size() != 8 || name.rfind("DIPLB0", 0) != 0)
    return false;
  const char kind = name[6];
  const char state = name[7];
  Fill(p, 0, 0, p.width, p.height, kPanel);
  const int cx = p.width / 2;
  const int cy = p.height / 2;
  const int radius = std::max(std::min(p.width, p.height) / 2 - 2, 1);
  if (kind == '6' || kind == '7')
  {
    const SRgbColour lit = kind == '6' ? SRgbColour{220, 40, 30} : SRgbColour{60, 200, 70};
    const SRgbColour colour = state == 'C' ? lit : ChromeShade(lit, 30);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
          Fill(p, x, y, x + 1, y + 1, colour);
    return true;
  }
  if (kind != '8')
    return false;
  if (state == 'N')
  {
    Fill(p, cx - radius, cy - 2, cx + radius, cy + 2, kChromeGold);
    return true;
  }
  // A triangle pointing left (down) or right (up).
  for (int x = -radius; x <= radius; ++x)
  {
    const int half = state == 'R' ? (radius - x) / 2 : (radius + x) / 2;
    Fill(p, cx + x, cy - half, cx + x + 1, cy + half + 1, kChromeGold);
  }
  return true;
}
}

SRgbaPicture PaintChrome(const SScriptPicture& picture)
{
  SRgbaPicture p;
  p.width = std::max(picture.width, 1);
  p.height = std::max(picture.height, 1);
  p.rgba.assign(static_cast<std::size_t>(p.width) * p.height * 4, 255);
  const std::string& name = picture.name;
  if (PaintDiploLamp(p, name))
    return p;
  // The race logos the lobby draws beside each player are the symbol set's.
  if (name.size() == 5 && name.rfind("LOGO", 0) == 0 &&
      std::string("HDEU").find(name[4]) != std::string::npos && p.width == picturenames::kLogoSide &&
      p.height == picturenames::kLogoSide)
    return RaceLogoPicture(name[4]);
  if (name == "SCRTRACK" || name == "DIPTRACK")
  {
    Bevel(p, ChromeShade(kPanel, 70), 1, true);
    return p;
  }
  if (name == "SCRTHUMB" || name == "DIPTHUMB")
  {
    Bevel(p, kBronze, 2, false);
    return p;
  }
  const bool plate = name.rfind("BTN", 0) == 0 || name.rfind("TOG", 0) == 0 || name.rfind("SPN", 0) == 0 ||
                     name.rfind("MB", 0) == 0;
  if (plate)
  {
    PaintPlate(p, name);
    return p;
  }
  // A panel: a double frame around a dark field.
  Bevel(p, kPanel, 3, false);
  const SRgbColour line = ChromeShade(kBronze, 80);
  Fill(p, 6, 6, p.width - 6, 7, line);
  Fill(p, 6, p.height - 7, p.width - 6, p.height - 6, line);
  Fill(p, 6, 6, 7, p.height - 6, line);
  Fill(p, p.width - 7, 6, p.width - 6, p.height - 6, line);
  return p;
}

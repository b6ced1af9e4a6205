#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The one palette every picture of the game shares, and its layout:
//   0-9, 246-255  the twenty colours the display keeps for the system; no
//                 picture uses them (a windowed display may replace them);
//   10            the transparent key of clips; no picture uses it;
//   11-227        picture colours: terrain ramps, then colours chosen for the
//                 imported art;
//   228-239       water shimmer, stepped by palette cycling;
//   240-245       embers of the heretic lands, stepped by palette cycling.
// A cycled entry starts as a copy of a picture colour with a lower index, so
// that nearest-colour searches (quantising, tint tables) never land on it:
// only drawing code that means to animate a pixel writes a cycled index.
namespace masterpalette
{
constexpr int kKeyIndex = 10;
constexpr int kFirstPicture = 11;
constexpr int kLastPicture = 227;
constexpr int kFirstWater = 228;
constexpr int kWaterCount = 12;
constexpr int kFirstEmber = 240;
constexpr int kEmberCount = 6;
constexpr uint8_t kKeyColour[3] = {0, 252, 252};

// True for indices a picture may hold: the picture colours, and the cycled
// entries where the picture means them.
inline bool IsPictureIndex(int index)
{
  return index >= kFirstPicture && index <= kLastPicture;
}
inline bool IsCycledIndex(int index)
{
  return index >= kFirstWater && index < kFirstEmber + kEmberCount;
}
}

struct SRgbaPicture;

// The master palette in screen order with a nearest-colour search limited to
// the picture colours (results are cached per colour).
class CMasterPalette
{
public:
  CMasterPalette();

  bool Load(const std::string& path, std::string& error);
  const uint8_t* Screen() const { return m_screen; }
  uint8_t* Screen() { return m_screen; }
  // The picture colour nearest to (red, green, blue).
  uint8_t Nearest(int red, int green, int blue);

private:
  uint8_t m_screen[1024];
  std::unordered_map<uint32_t, uint8_t> m_cache;
};

// Makes the master palette: the fixed colours, the key, the terrain ramps,
// then median-cut colours of the sample pictures for the rest of the picture
// range, and the cycled entries as copies of water and ember colours.
void MakeMasterPalette(const std::vector<SRgbaPicture>& samples, uint8_t screen[1024]);

// The palette-cycling definitions that go with the layout: a travelling
// glint over the water entries and a flicker over the ember entries.
std::string MakeCyclingDefinitions(const uint8_t screen[1024]);

struct SIndexedPicture;

// Maps each pixel to its nearest picture colour; alpha below 128 is a hole.
SIndexedPicture IndexWithPalette(const SRgbaPicture& picture, CMasterPalette& palette);
// The pixels of an indexed picture in the palette's colours (holes clear).
SRgbaPicture ColourOfIndexed(const SIndexedPicture& picture, const uint8_t screen[1024]);

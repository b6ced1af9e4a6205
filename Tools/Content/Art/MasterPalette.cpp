/*
 * Builds a 256-entry colour table from fixed colours, art ramps and sample pictures, then turns
 * RGBA pictures into indices of such a table and back. The table is laid out in a strict order:
 * ramps first, then colours cut from the samples, then greys, and last the cycled entries, which
 * copy ramp entries already written. The cycling text is derived from a finished table, so it has
 * to be made after it. A palette object holds a table read from a file and remembers each colour
 * it has matched, so indexing many pictures searches once per distinct colour.
 */
#include "Content/Art/MasterPalette.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PngFiles.h"
#include "Content/Art/SpanEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

using namespace masterpalette;

namespace
{
// The colours the display keeps: entries 0-9 and 246-255.
constexpr uint8_t kFixedLow[10][3] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                                      {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                                      {192, 220, 192}, {166, 202, 240}};
constexpr uint8_t kFixedHigh[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                       {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                       {0, 255, 255},   {255, 255, 255}};

// Clamps each channel to a byte, so callers may pass computed values; the fourth byte of an entry
// stays zero.
void SetEntry(uint8_t screen[1024], int index, int red, int green, int blue)
{
  screen[index * 4] = static_cast<uint8_t>(std::clamp(red, 0, 255));
  screen[index * 4 + 1] = static_cast<uint8_t>(std::clamp(green, 0, 255));
  screen[index * 4 + 2] = static_cast<uint8_t>(std::clamp(blue, 0, 255));
  screen[index * 4 + 3] = 0;
}

using Colour = std::array<int, 3>;

// One box of the median cut: the colours it holds, each with its weight.
struct SBox
{
  std::vector<std::pair<Colour, int>> colours;

  // Returns the channel with the largest spread and puts the spread in range. On a tie the earlier
  // channel wins; an empty box gives channel 0 and range -1.
  int Widest(int& range) const
  {
    int best = 0;
    range = -1;
    for (int c = 0; c < 3; ++c)
    {
      int low = 255;
      int high = 0;
      for (const auto& [colour, weight] : colours)
      {
        low = std::min(low, colour[c]);
        high = std::max(high, colour[c]);
      }
      if (high - low > range)
      {
        range = high - low;
        best = c;
      }
    }
    return best;
  }
  Colour Mean() const
  {
    long long sum[3] = {0, 0, 0};
    long long total = 0;
    for (const auto& [colour, weight] : colours)
    {
      for (int c = 0; c < 3; ++c)
      {
        sum[c] += static_cast<long long>(colour[c]) * weight;
      }
      total += weight;
    }
    // Without samples the first box stays empty, and its mean is black instead of a division by
    // zero.
    if (total == 0)
    {
      return {0, 0, 0};
    }
    return {static_cast<int>(sum[0] / total), static_cast<int>(sum[1] / total),
            static_cast<int>(sum[2] / total)};
  }
};

// Median cut over the opaque pixels of the samples (colours rounded to 5
// bits per channel to keep the count small). The histogram comes from the
// sorted list of rounded colours, in the order of red, green and blue.
std::vector<Colour> MedianCut(const std::vector<SRgbaPicture>& samples, int count)
{
  std::vector<uint16_t> rounded;
  for (const SRgbaPicture& picture : samples)
  {
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
    {
      // The same threshold as in IndexWithPalette: pixels that will become transparent have no say
      // in the colours.
      if (picture.rgba[i + 3] < 128)
      {
        continue;
      }
      rounded.push_back(static_cast<uint16_t>((picture.rgba[i] >> 3) << 10 | (picture.rgba[i + 1] >> 3) << 5 |
                                              picture.rgba[i + 2] >> 3));
    }
  }
  std::sort(rounded.begin(), rounded.end());
  std::vector<SBox> boxes(1);
  for (size_t first = 0, next = 0; first < rounded.size(); first = next)
  {
    while (next < rounded.size() && rounded[next] == rounded[first])
    {
      ++next;
    }
    const int key = rounded[first];
    // Unpacks the 15-bit key and fills the three lost bits with ones: red 200 is stored as 25 and
    // returns as 207, while 255 stays 255.
    const Colour colour = {(key >> 10) << 3 | 7, (key >> 5 & 31) << 3 | 7, (key & 31) << 3 | 7};
    boxes[0].colours.emplace_back(colour, static_cast<int>(next - first));
  }
  while (static_cast<int>(boxes.size()) < count)
  {
    // Split the box with the most weight times range.
    int pick = -1;
    long long pickScore = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
    {
      int range = 0;
      boxes[i].Widest(range);
      long long weight = 0;
      for (const auto& colour : boxes[i].colours)
      {
        weight += colour.second;
      }
      const long long score = weight * range;
      // A box with a single colour can't be split. Two different colours lie at least 8 apart in
      // some channel, so a box with several always scores above zero.
      if (boxes[i].colours.size() > 1 && score > pickScore)
      {
        pickScore = score;
        pick = static_cast<int>(i);
      }
    }
    // Each box is down to one colour, so the result may hold fewer colours than count.
    if (pick < 0)
    {
      break;
    }
    int range = 0;
    const int channel = boxes[pick].Widest(range);
    auto& colours = boxes[pick].colours;
    std::sort(colours.begin(), colours.end(),
              [channel](const auto& a, const auto& b) { return a.first[channel] < b.first[channel]; });
    long long total = 0;
    for (const auto& colour : colours)
    {
      total += colour.second;
    }
    long long running = 0;
    // Finds the cut where the lower part first reaches half the weight: weights 1, 5, 1, 1 total
    // 8, and the running sum reaches 6 at cut 2.
    size_t cut = 1;
    for (; cut < colours.size(); ++cut)
    {
      running += colours[cut - 1].second;
      if (running * 2 >= total)
      {
        break;
      }
    }
    // Keeps both halves non-empty. With weights 1, 1, 10 the loop runs out at cut 3, and the clamp
    // brings it back to 2.
    cut = std::clamp<size_t>(cut, 1, colours.size() - 1);
    SBox upper;
    upper.colours.assign(colours.begin() + static_cast<long>(cut), colours.end());
    // The upper half is copied before this shrinks the box, and colours must not be used after the
    // push_back, which may move the boxes.
    colours.resize(cut);
    boxes.push_back(std::move(upper));
  }
  std::vector<Colour> result;
  for (const SBox& box : boxes)
  {
    result.push_back(box.Mean());
  }
  std::sort(result.begin(), result.end(),
            [](const Colour& a, const Colour& b) { return a[0] + a[1] + a[2] < b[0] + b[1] + b[2]; });
  return result;
}

// Looks for an exact match from kFirstPicture to last inclusive; an equal colour among the
// display's fixed entries doesn't count.
bool Contains(const uint8_t screen[1024], int last, int red, int green, int blue)
{
  for (int i = kFirstPicture; i <= last; ++i)
  {
    if (screen[i * 4] == red && screen[i * 4 + 1] == green && screen[i * 4 + 2] == blue)
    {
      return true;
    }
  }
  return false;
}

// The picture entry holding a ramp colour (ramps are laid out first).
int RampEntry(int firstOfRamp, int entries, double t)
{
  // Reverses the ramp layout, where entry k stands at k / (entries - 1), rounding to the nearest:
  // t = 0.45 in a ramp of 20 entries gives 9.
  return firstOfRamp + std::clamp(static_cast<int>(t * (entries - 1) + 0.5), 0, entries - 1);
}
}

CMasterPalette::CMasterPalette()
{
  std::memset(m_screen, 0, sizeof(m_screen));
}

bool CMasterPalette::Load(const std::string& path, std::string& error)
{
  // Remembered matches belong to the old table, so they are dropped before the new one is read,
  // even if the reading fails.
  m_cache.clear();
  return ReadPaletteFile(path, m_screen, error);
}

// Searches only the picture entries, so no index outside them is returned; on equal distance the
// lowest index wins. Channels should be 0 to 255, as the key keeps just their low eight bits.
uint8_t CMasterPalette::Nearest(int red, int green, int blue)
{
  const uint32_t key = (static_cast<uint32_t>(red & 255) << 16) | (static_cast<uint32_t>(green & 255) << 8) |
                       static_cast<uint32_t>(blue & 255);
  auto found = m_cache.find(key);
  if (found != m_cache.end())
  {
    return found->second;
  }
  int best = kFirstPicture;
  int bestDistance = 0x7FFFFFFF;
  for (int i = kFirstPicture; i <= kLastPicture; ++i)
  {
    const int dr = m_screen[i * 4] - red;
    const int dg = m_screen[i * 4 + 1] - green;
    const int db = m_screen[i * 4 + 2] - blue;
    // Weighted towards green, as the eye is.
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance)
    {
      bestDistance = distance;
      best = i;
    }
  }
  m_cache.emplace(key, static_cast<uint8_t>(best));
  return static_cast<uint8_t>(best);
}

void MakeMasterPalette(const std::vector<SRgbaPicture>& samples, uint8_t screen[1024])
{
  std::memset(screen, 0, 1024);
  for (int i = 0; i < 10; ++i)
  {
    SetEntry(screen, i, kFixedLow[i][0], kFixedLow[i][1], kFixedLow[i][2]);
    SetEntry(screen, 246 + i, kFixedHigh[i][0], kFixedHigh[i][1], kFixedHigh[i][2]);
  }
  SetEntry(screen, kKeyIndex, kKeyColour[0], kKeyColour[1], kKeyColour[2]);

  int next = kFirstPicture;
  int waterFirst = 0;
  int emberFirst = 0;
  for (int ramp = 0; ramp < kArtRampCount; ++ramp)
  {
    const SColourRamp& colours = ArtRamp(ramp);
    if (ramp == kRampWater)
    {
      waterFirst = next;
    }
    if (ramp == kRampEmber)
    {
      emberFirst = next;
    }
    // Writes without a bound check, so the ramps together must fit between kFirstPicture and
    // kLastPicture. Both ends of a ramp are included: five entries stand at 0, 0.25, 0.5, 0.75 and
    // 1.
    for (int k = 0; k < colours.entries; ++k)
    {
      const SRgb c = colours.At(colours.entries == 1 ? 0.0 : static_cast<double>(k) / (colours.entries - 1));
      SetEntry(screen, next++, c.r, c.g, c.b);
    }
  }
  const int free = kLastPicture + 1 - next;
  // Asks for 24 colours more than there are places, to make up for those skipped below as already
  // present.
  std::vector<Colour> cut = MedianCut(samples, free + 24);
  for (const Colour& c : cut)
  {
    if (next > kLastPicture)
    {
      break;
    }
    // A second equal entry would be wasted, since Nearest takes the lower index.
    if (!Contains(screen, next - 1, c[0], c[1], c[2]))
    {
      SetEntry(screen, next++, c[0], c[1], c[2]);
    }
  }
  // Too few sample colours: a grey ramp fills the rest.
  for (int k = 0; next <= kLastPicture; ++k)
  {
    // 37 and 224 share no factor, so the greys don't repeat for 224 steps, and even a few are
    // spread widely: 16, 53, 90, 127.
    const int v = 16 + (k * 37) % 224;
    SetEntry(screen, next++, v, v, v + 4);
  }
  // Cycled entries copy the middle of the water ramp and the dark embers.
  for (int k = 0; k < kWaterCount; ++k)
  {
    // The source doesn't depend on k, so all water entries start out equal; MakeCyclingDefinitions
    // relies on this when it takes the first as the base of all.
    const int from = RampEntry(waterFirst, ArtRamp(kRampWater).entries, 0.45);
    SetEntry(screen, kFirstWater + k, screen[from * 4], screen[from * 4 + 1], screen[from * 4 + 2]);
  }
  for (int k = 0; k < kEmberCount; ++k)
  {
    const int from = RampEntry(emberFirst, ArtRamp(kRampEmber).entries, 0.2);
    SetEntry(screen, kFirstEmber + k, screen[from * 4], screen[from * 4 + 1], screen[from * 4 + 2]);
  }
}

// Each entry gets a line with its index, cycle length and number of keys, then one line per key
// with step and colour. The maps keep the steps ascending and merge equal ones, so the number
// matches the lines that follow.
std::string MakeCyclingDefinitions(const uint8_t screen[1024])
{
  std::string text = "100\n";
  text += std::to_string(kWaterCount + kEmberCount) + "\n";
  auto colour = [](const SRgb& c)
  { return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b); };
  const SRgb base = {screen[kFirstWater * 4], screen[kFirstWater * 4 + 1], screen[kFirstWater * 4 + 2]};
  const SRgb glint = ArtRamp(kRampWater).At(0.95);
  const SRgb half = ArtRamp(kRampWater).At(0.7);
  for (int k = 0; k < kWaterCount; ++k)
  {
    // A glint travels through the entries: entry k lights up at step k.
    std::map<int, SRgb> keys;
    keys[0] = base;
    // Must follow the base key: for k = 0 the glint replaces it. Entry 3 of a longer cycle gets
    // base at 0, glint at 3, half at 4 and base at 5; steps past the end are left out, not
    // wrapped.
    keys[k] = glint;
    if (k + 1 < kWaterCount)
    {
      keys[k + 1] = half;
    }
    if (k + 2 < kWaterCount)
    {
      keys[k + 2] = base;
    }
    text += std::to_string(kFirstWater + k) + " " + std::to_string(kWaterCount) + " " +
            std::to_string(keys.size()) + "\n";
    for (const auto& [step, c] : keys)
    {
      text += std::to_string(step) + " " + colour(c) + "\n";
    }
  }
  for (int k = 0; k < kEmberCount; ++k)
  {
    std::map<int, SRgb> keys;
    // Embers wrap round: in a cycle of 8, entry 6 is bright at step 6, middling at 0 and dark at
    // 2. A cycle of 4 would put the dark key on top of the bright one.
    keys[k % kEmberCount] = ArtRamp(kRampEmber).At(0.85);
    keys[(k + 2) % kEmberCount] = ArtRamp(kRampEmber).At(0.5);
    keys[(k + 4) % kEmberCount] = ArtRamp(kRampEmber).At(0.2);
    text += std::to_string(kFirstEmber + k) + " " + std::to_string(kEmberCount) + " " +
            std::to_string(keys.size()) + "\n";
    for (const auto& [step, c] : keys)
    {
      text += std::to_string(step) + " " + colour(c) + "\n";
    }
  }
  return text;
}

// The palette isn't const because Nearest fills its cache. Transparent pixels keep index 0, so
// readers must test opaque, not the index.
SIndexedPicture IndexWithPalette(const SRgbaPicture& picture, CMasterPalette& palette)
{
  SIndexedPicture out;
  out.width = picture.width;
  out.height = picture.height;
  const size_t count = static_cast<size_t>(picture.width) * picture.height;
  out.index.assign(count, 0);
  out.opaque.assign(count, 0);
  for (size_t i = 0; i < count; ++i)
  {
    const uint8_t* p = &picture.rgba[i * 4];
    if (p[3] >= 128)
    {
      out.index[i] = palette.Nearest(p[0], p[1], p[2]);
      out.opaque[i] = 1;
    }
  }
  return out;
}

// Needs the table the picture was indexed with. Soft alpha doesn't survive the round trip: a pixel
// comes back with 255 or as four zero bytes.
SRgbaPicture ColourOfIndexed(const SIndexedPicture& picture, const uint8_t screen[1024])
{
  SRgbaPicture out;
  out.width = picture.width;
  out.height = picture.height;
  out.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  for (size_t i = 0; i < picture.index.size(); ++i)
  {
    if (picture.opaque[i] != 0)
    {
      std::copy_n(screen + picture.index[i] * 4, 3, &out.rgba[i * 4]);
      out.rgba[i * 4 + 3] = 255;
    }
  }
  return out;
}

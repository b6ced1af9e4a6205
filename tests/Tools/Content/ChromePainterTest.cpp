#include "Content/Art/ChromePainter.h"
#include "Content/Art/ButtonLabels.h"
#include "Content/Art/CurrencyIcons.h"
#include "Content/Art/LabelFont.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
const char kDejaVuBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const char kLabelTable[] = "KEY,ENGLISH,FRENCH,GERMAN\n"
                           "QUIT,Quit,Quitter,Beenden\n"
                           "LONG,A label far too long for any button,Trop long,Zu lang\n";

// The painter over the small label table in the language, with the game's
// bold face.
class ChromePainterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (!std::filesystem::exists(kDejaVuBold))
      GTEST_SKIP() << "DejaVu is not installed";
    zvtest::WriteFile(m_dir / "Labels.csv", kLabelTable);
    std::string error;
    ASSERT_TRUE(m_font.Load(kDejaVuBold, error)) << error;
  }

  SRgbaPicture Paint(const std::string& name, int width, int height, const char* language = "ENGLISH")
  {
    CButtonLabels labels;
    std::string error;
    EXPECT_TRUE(labels.Load((m_dir / "Labels.csv").string(), language, error)) << error;
    SRgbaPicture out;
    EXPECT_TRUE(CChromePainter(&labels, &m_font).Paint({name, width, height, true}, out, error)) << error;
    return out;
  }

  zvtest::TempDir m_dir;
  CLabelFont m_font;
};
}

TEST_F(ChromePainterTest, TheFourStatesDifferAndEachLanguageHasItsWords)
{
  const char states[] = "NHPD";
  SRgbaPicture pictures[4];
  for (int i = 0; i < 4; ++i)
    pictures[i] = Paint(std::string("BQUIT") + states[i], 96, 24);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      EXPECT_NE(pictures[i].rgba, pictures[j].rgba) << states[i] << " and " << states[j] << " look alike";
  // The words are drawn on the plate: the French words differ from the
  // English, and a plate without words differs from both.
  EXPECT_NE(Paint("BQUITN", 96, 24, "FRENCH").rgba, pictures[0].rgba);
  SRgbaPicture bare;
  std::string error;
  ASSERT_TRUE(CChromePainter(nullptr, nullptr).Paint({"BQUITN", 96, 24, true}, bare, error)) << error;
  EXPECT_NE(bare.rgba, pictures[0].rgba);
  // An arrow needs no words, and its two directions differ.
  EXPECT_NE(Paint("TUPN", 16, 12).rgba, Paint("TDOWNN", 16, 12).rgba);
}

TEST_F(ChromePainterTest, AButtonWithoutWordsOrWithWordsTooLongIsRefusedByName)
{
  CButtonLabels labels;
  std::string error;
  ASSERT_TRUE(labels.Load((m_dir / "Labels.csv").string(), "ENGLISH", error)) << error;
  const CChromePainter painter(&labels, &m_font);
  const struct
  {
    SScriptPicture picture;
    const char* says;
  } cases[] = {
      {{"BSTAYN", 96, 24, true}, "BSTAYN names no key"},
      {{"BLONGN", 96, 24, true}, "fit no size on its 96 x 24 button"},
      {{"TQUITN", 16, 12, true}, "fit no size on its 16 x 12 button"},
  };
  for (const auto& c : cases)
  {
    SRgbaPicture out;
    error.clear();
    EXPECT_FALSE(painter.Paint(c.picture, out, error)) << c.picture.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // The same names outside a button are panels, which need no words.
  SRgbaPicture panel;
  EXPECT_TRUE(painter.Paint({"BSTAYN", 96, 24, false}, panel, error)) << error;
}

// The pictures screens name in code: the enrol sign is a cross on nothing,
// the race menu's lit arrows and the empty garrison's field are opaque.
TEST(ChromeCodeNamedPictures, TheEnrolSignIsSeeThroughAroundItsCrossAndTheOthersAreWhole)
{
  struct Case
  {
    const char* name;
    int width, height;
    bool cornerClear;
  };
  const auto paint = [](const char* name, int width, int height)
  {
    SRgbaPicture out;
    std::string error;
    EXPECT_TRUE(CChromePainter(nullptr, nullptr).Paint({name, width, height, false}, out, error)) << error;
    return out;
  };
  for (const Case& c :
       {Case{"CSTA01BH", 24, 24, true}, Case{"HL_LEFT", 96, 24, false}, Case{"HL_RIGHT", 96, 24, false},
        Case{"AR_LEFT", 96, 24, false}, Case{"AR_RIGHT", 96, 24, false}, Case{"ARMYFULL", 114, 209, false},
        Case{"GODHU", 64, 64, false}, Case{"MUL_DWF", 64, 64, false}})
  {
    const SRgbaPicture out = paint(c.name, c.width, c.height);
    const auto alpha = [&](int x, int y)
    { return out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0) == 0, c.cornerClear) << c.name;
    EXPECT_EQ(alpha(c.width / 2, c.height / 2), 255) << c.name;
    // None is the blank white of a picture never painted.
    const std::size_t centre = (static_cast<std::size_t>(c.height / 2) * out.width + c.width / 2) * 4;
    EXPECT_FALSE(out.rgba[centre] == 255 && out.rgba[centre + 1] == 255 && out.rgba[centre + 2] == 255)
        << c.name;
  }
  EXPECT_NE(paint("HL_LEFT", 96, 24).rgba, paint("HL_RIGHT", 96, 24).rgba);
  // The arrows at rest are the same arrows, not lit.
  EXPECT_NE(paint("AR_LEFT", 96, 24).rgba, paint("HL_LEFT", 96, 24).rgba);
  // Each race's god is its own, and a banner differs from the god.
  EXPECT_NE(paint("GODHU", 64, 64).rgba, paint("GODUN", 64, 64).rgba);
  EXPECT_NE(paint("GODDW", 64, 64).rgba, paint("MUL_DWF", 64, 64).rgba);
}

namespace
{
SRgbaPicture PaintChrome(const char* name, int width, int height)
{
  SRgbaPicture out;
  std::string error;
  EXPECT_TRUE(CChromePainter(nullptr, nullptr).Paint({name, width, height, false}, out, error)) << error;
  return out;
}

const uint8_t* ChromePixel(const SRgbaPicture& p, int x, int y)
{
  return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
}
}

// The lord menu's highlights and the editor's frame of an empty place are
// rims around nothing, so that what they lie over shows through; the
// editor's sign of a new stack is a cross on nothing.
TEST(ChromeCodeNamedPictures, HighlightsAndFramesAreRimsAroundNothing)
{
  struct Case
  {
    const char* name;
    int width, height;
    int rimX, rimY;
  };
  for (const Case& c : {Case{"HL_LORD", 64, 64, 0, 0}, Case{"HL_DIFF", 64, 64, 2, 2},
                        Case{"HL_FACE", 64, 64, 1, 30}, Case{"MASKS", 61, 69, 1, 1}})
  {
    const SRgbaPicture out = PaintChrome(c.name, c.width, c.height);
    EXPECT_EQ(ChromePixel(out, c.width / 2, c.height / 2)[3], 0) << c.name;
    EXPECT_EQ(ChromePixel(out, c.rimX, c.rimY)[3], 255) << c.name;
  }
  const SRgbaPicture sign = PaintChrome("ADDSTACK", 24, 24);
  EXPECT_EQ(ChromePixel(sign, 0, 0)[3], 0);
  EXPECT_EQ(ChromePixel(sign, 12, 12)[3], 255);
}

// A toggle with a sign (an act or a level) shows it and whether it is on;
// the other toggles keep their stone, a level beyond five as well.
TEST(ChromeCodeNamedPictures, ASignToggleShowsItsSignAndWhetherItIsOn)
{
  const SRgbaPicture plain = PaintChrome("TOGN", 48, 48);
  for (const char* key : {"TRN", "DSM", "HEL", "REV", "LV1", "LV5"})
  {
    const std::string off = std::string("TOG") + key + "N";
    const std::string on = std::string("TOG") + key + "CN";
    EXPECT_NE(PaintChrome(off.c_str(), 48, 48).rgba, plain.rgba) << key;
    EXPECT_NE(PaintChrome(on.c_str(), 48, 48).rgba, PaintChrome(off.c_str(), 48, 48).rgba) << key;
  }
  const char* const signs[] = {"TOGTRNN", "TOGDSMN", "TOGHELN", "TOGREVN", "TOGLV1N",
                               "TOGLV2N", "TOGLV3N", "TOGLV4N", "TOGLV5N"};
  for (const char* one : signs)
    for (const char* other : signs)
      if (one != other)
        EXPECT_NE(PaintChrome(one, 48, 48).rgba, PaintChrome(other, 48, 48).rgba) << one << " " << other;
  for (const char* unknown : {"TOGLV6N", "TOGLV0N", "TOGXYZN"})
    EXPECT_EQ(PaintChrome(unknown, 48, 48).rgba, plain.rgba) << unknown;
}

// Every tool of the editor's panels and every toggle of a row in its
// dialogs wears its own sign, lit when chosen, no two of a row alike.
TEST(ChromeCodeNamedPictures, EachEditorToolWearsItsOwnSign)
{
  const SRgbaPicture plain = PaintChrome("TOGN", 24, 24);
  const std::vector<std::vector<const char*>> rows = {
      {"CLR", "LHE", "LDW", "LHU", "LUN", "PLN", "MNT", "FOR", "WAT", "LV1", "LV3", "LV5", "GRD"},
      {"PRP", "MOV", "ERS", "VIL", "MER", "TOW", "RUI", "ROD", "STK", "BAG", "CMP", "TRN", "GRD"},
      {"IWR", "IBN", "IPT", "ISP", "IVL"},
      {"LHU", "LDW", "LHE", "LUN", "NEU"},
      {"SXP", "SNM"}};
  for (const std::vector<const char*>& row : rows)
  {
    std::vector<std::vector<uint8_t>> seen;
    for (const char* key : row)
    {
      const std::string off = std::string("TOG") + key + "N";
      const std::string on = std::string("TOG") + key + "CN";
      const SRgbaPicture sign = PaintChrome(off.c_str(), 24, 24);
      EXPECT_NE(sign.rgba, plain.rgba) << key;
      EXPECT_NE(PaintChrome(on.c_str(), 24, 24).rgba, sign.rgba) << key;
      for (const std::vector<uint8_t>& other : seen)
        EXPECT_NE(sign.rgba, other) << key;
      seen.push_back(sign.rgba);
    }
  }
}

// A dialog's wells lie under its list boxes, a little larger than each,
// and nothing else of the picture hides the background under it.
TEST(ChromeCodeNamedPictures, WellsLieUnderTheListsOnly)
{
  SScriptPicture picture{"WELLS001", 120, 80, false, {RECT{20, 10, 60, 50}}};
  SRgbaPicture out;
  std::string error;
  ASSERT_TRUE(CChromePainter(nullptr, nullptr).Paint(picture, out, error)) << error;
  struct Case
  {
    int x, y;
    bool opaque;
  };
  for (const Case& c : {Case{40, 30, true}, Case{17, 7, true}, Case{63, 53, true}, Case{15, 30, false},
                        Case{40, 55, false}, Case{100, 70, false}})
    EXPECT_EQ(ChromePixel(out, c.x, c.y)[3] == 255, c.opaque) << c.x << "," << c.y;
}

// Each site's picture is its own scene in a frame, whole and of many
// colours, at the size of any box.
TEST(ChromeSitePictures, EachSiteIsItsOwnFramedSceneAtAnySize)
{
  const char* const names[] = {"SITE0002", "SITE0003", "SITE0004", "SITE0005", "SITE0006"};
  for (const auto& [width, height] : {std::pair{136, 150}, std::pair{288, 256}})
  {
    std::vector<std::vector<uint8_t>> scenes;
    for (const char* name : names)
    {
      const SRgbaPicture out = PaintChrome(name, width, height);
      std::set<uint32_t> colours;
      bool whole = true;
      for (std::size_t i = 0; i < out.rgba.size(); i += 4)
      {
        whole = whole && out.rgba[i + 3] == 255;
        colours.insert(out.rgba[i] << 16 | out.rgba[i + 1] << 8 | out.rgba[i + 2]);
      }
      EXPECT_TRUE(whole) << name;
      EXPECT_GT(colours.size(), 200u) << name;
      // The frame: black outside, bronze inside it.
      EXPECT_LT(ChromePixel(out, 0, height / 2)[0], 40) << name;
      EXPECT_GT(ChromePixel(out, 1, height / 2)[0], 150) << name;
      scenes.push_back(out.rgba);
    }
    for (std::size_t a = 0; a < scenes.size(); ++a)
      for (std::size_t b = a + 1; b < scenes.size(); ++b)
        EXPECT_NE(scenes[a], scenes[b]) << names[a] << " " << names[b];
  }
}

TEST(ButtonLabelsTest, AFaultyTableIsRefusedWithItsLine)
{
  const struct
  {
    const char* table;
    const char* says;
  } cases[] = {
      {"KEY,ENGLISH\nOK,OK\n", "the column FRENCH"},
      {"NAME,FRENCH\nOK,OK\n", "the header must be KEY"},
      {"KEY,FRENCH\nOK,OK\nOK,Bien\n", "3: the key OK again"},
      {"KEY,FRENCH\nOK,\n", "2: a key without its FRENCH words"},
      {"KEY,FRENCH\nOK\n", "2: a key without its FRENCH words"},
      {"KEY,FRENCH\n\"OK,Bien\n", "Labels.csv: "},
      {"", "the header must be KEY"},
  };
  for (const auto& c : cases)
  {
    zvtest::TempDir dir;
    zvtest::WriteFile(dir / "Labels.csv", c.table);
    CButtonLabels labels;
    std::string error;
    EXPECT_FALSE(labels.Load((dir / "Labels.csv").string(), "FRENCH", error)) << c.table;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  CButtonLabels labels;
  std::string error;
  EXPECT_FALSE(labels.Load("/nonexistent/Labels.csv", "FRENCH", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

// The currencies' pictures: a gold coin and four mana gems, each its own
// colour, on a see-through ground at the size the dialog gives; a name that
// only starts like one is a plain panel.
TEST(ChromeCurrencyIcons, EachCurrencyHasItsOwnColourAtTheSizeAsked)
{
  const auto paint = [](const std::string& name, int side)
  {
    SRgbaPicture out;
    std::string error;
    EXPECT_TRUE(CChromePainter(nullptr, nullptr).Paint({name, side, side, false}, out, error)) << error;
    EXPECT_EQ(out.width, side) << name;
    EXPECT_EQ(out.height, side) << name;
    return out;
  };
  const auto pixel = [](const SRgbaPicture& p, int x, int y)
  {
    const std::size_t at = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return std::array<int, 4>{p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
  };
  const char* const words[] = {"GOLD", "ROUGE", "JAUNE", "ORANG", "BLANC"};
  std::vector<std::array<int, 4>> centres;
  for (int kind = 0; kind < 5; ++kind)
    for (const char* prefix : {"RES", "MAN"})
    {
      const std::string name = std::string(prefix) + words[kind];
      EXPECT_EQ(CurrencyIconKind(name), kind) << name;
      for (int side : {24, 64})
      {
        const SRgbaPicture icon = paint(name, side);
        EXPECT_EQ(pixel(icon, 0, 0)[3], 0) << name << " is not see-through in its corner";
        EXPECT_EQ(pixel(icon, side / 2, side / 2)[3], 255) << name << " is empty in its middle";
      }
    }
  for (const char* word : words)
    centres.push_back(pixel(paint(std::string("RES") + word, 64), 32, 40));
  for (std::size_t i = 0; i < centres.size(); ++i)
    for (std::size_t j = i + 1; j < centres.size(); ++j)
      EXPECT_NE(centres[i], centres[j]) << words[i] << " and " << words[j] << " look alike";
  for (const char* other : {"RESCUE", "MANA", "RES", "GOLD", "XRESGOLD"})
  {
    EXPECT_EQ(CurrencyIconKind(other), -1) << other;
    EXPECT_EQ(pixel(paint(other, 24), 0, 0)[3], 255) << other << " is not a plain panel";
  }
}

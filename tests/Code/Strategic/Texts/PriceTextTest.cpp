// The prices that the questions and offers name, in the game's own texts of
// each language: the amount comes with its money, said once, and no
// placeholder is left ("Train this unit to its next level for 79?" had left
// a player guessing what was asked of them).
#include "App/Startup/LoadInterfText.h"
#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Texts/InterfText.h"
#include "SampleGlobals.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The texts the screens fill with a price through "%PRICE%": buying a
// spell, reviving, building, offering a spell or an item, training, a
// bribe, a refused revival, another lord's offers, enrolling a soldier.
constexpr const char* kPriceTexts[] = {"X005TA0108", "X005TA0226", "X005TA0240", "X005TA0285",
                                       "X005TA0320", "X005TA0321", "X005TA0377", "X005TA0392",
                                       "X005TA0537", "X005TA0578", "X005TA0586", "X005TA0587"};

struct PriceLanguage
{
  int language;
  const char* gold;     // 79 gold as the language says it
  const char* goldWord; // the money's word, which must come once
  const char* mixed;    // 79 gold and 20 white mana, in the game's one-byte encoding
};

constexpr PriceLanguage kPriceLanguages[] = {
    {0, "79 gold", "gold", "79 gold, 20 white mana"},
    {1, "79 or", " or", "79 or, 20 mana blanc"},
    {2, "79 Gold", "Gold",
     "79 Gold, 20 wei\xDF"
     "es Mana"},
};

int Count(const std::string& text, const std::string& part)
{
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

std::string Priced(const char* textId, const std::string& price)
{
  ky_string text(InterfText(CKelmoraID(textId)));
  ReplacePlaceholder(text, "%PRICE%", price.c_str());
  return text.c_str();
}

class PriceTextTest : public testing::TestWithParam<PriceLanguage>
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    m_log = std::make_unique<CLogFile>((m_dir / "test.log").string().c_str());
    const InterfTextLoadResult loaded = LoadInterfText(
        "Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), GetParam().language, m_log.get());
    ASSERT_TRUE(loaded.ok) << loaded.message.c_str();
  }

  void TearDown() override
  {
    ReleaseInterfText();
    m_log.reset();
  }

  zvtest::TempDir m_dir;
  std::unique_ptr<CLogFile> m_log;
};
}

TEST_P(PriceTextTest, EveryPricedTextNamesTheAmountWithItsMoneyOnce)
{
  CCurrency mixed;
  mixed.Clear();
  mixed.Set(0, 79);
  mixed.Set(4, 20);
  for (const char* id : kPriceTexts)
  {
    const std::string gold = Priced(id, GoldPriceText(79));
    EXPECT_NE(gold.find(GetParam().gold), std::string::npos) << id << ": " << gold;
    EXPECT_EQ(Count(gold, GetParam().goldWord), 1) << id << ": " << gold;
    const std::string both = Priced(id, PriceText(mixed));
    EXPECT_NE(both.find(GetParam().mixed), std::string::npos) << id << ": " << both;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PriceTextTest, testing::ValuesIn(kPriceLanguages));

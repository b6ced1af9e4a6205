/*
 * Checks a text kept in three languages: which string a language number selects, that one string
 * can change without the others, and that long input is cut to kMaxLength.
 */
#include "Data/Texts/Language.h"
#include "Scenario/CScenarioText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
const CKelmoraID kOwner("S001KC0001");

TEST(ScenarioText, FreshTextIsEmptyAndNeverNull)
{
  CScenarioText text(kOwner);
  for (int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_GERMAN, LANGUAGE_FRENCH, 7})
  {
    ASSERT_NE(text.GetText(language), nullptr);
    EXPECT_STREQ(text.GetText(language), "");
  }
  EXPECT_STREQ(text.GetText(), "");
  EXPECT_EQ(*text.GetOwner(), kOwner);
}

TEST(ScenarioText, EachLanguageSelectsItsString)
{
  struct Case
  {
    int32_t language;
    const char* expected;
  };
  // Numbers outside the three languages, here 7 and -1, select the French string.
  const Case cases[] = {{LANGUAGE_ENGLISH, "Harbour"},
                        {LANGUAGE_GERMAN, "Hafen"},
                        {LANGUAGE_FRENCH, "Port"},
                        {7, "Port"},
                        {-1, "Port"}};
  CScenarioText text(kOwner);
  text.SetAll("Harbour", "Hafen", "Port");
  for (const Case& c : cases)
  {
    EXPECT_STREQ(text.GetText(c.language), c.expected) << c.language;
  }
}

TEST(ScenarioText, SettingOneLanguageKeepsTheOthers)
{
  CScenarioText text(kOwner);
  text.SetAll("Harbour", "Hafen", "Port");
  text.SetText(LANGUAGE_GERMAN, "Bucht");
  easy_string english, german, french;
  text.GetAll(&english, &german, &french);
  EXPECT_STREQ(english.c_str(), "Harbour");
  EXPECT_STREQ(german.c_str(), "Bucht");
  EXPECT_STREQ(french.c_str(), "Port");
  // The current language is the loaded one (English without game data).
  text.SetText("Current");
  // The text set without a language must be found under the number CurrentLanguage gives,
  // whichever language that is.
  EXPECT_STREQ(text.GetText(CScenarioText::CurrentLanguage()), "Current");
  EXPECT_EQ(text.GetCurrentSlot(), text.GetSlot(CScenarioText::CurrentLanguage()));
}

TEST(ScenarioText, LongTextsAreCutToWhatEveryReaderHolds)
{
  const std::string longText(300, 'x');
  const std::string cut(CScenarioText::kMaxLength, 'x');
  CScenarioText text(kOwner);
  text.SetText(LANGUAGE_ENGLISH, longText.c_str());
  // This call replaces the English text set just before, so both setters take the long input but
  // the check below sees the result of SetAll. The German text is exactly at the limit and stays
  // whole; null becomes an empty string.
  text.SetAll(longText.c_str(), cut.c_str(), nullptr);
  EXPECT_EQ(std::string(text.GetText(LANGUAGE_ENGLISH)), cut);
  EXPECT_EQ(std::string(text.GetText(LANGUAGE_GERMAN)), cut);
  EXPECT_STREQ(text.GetText(LANGUAGE_FRENCH), "");
}
}

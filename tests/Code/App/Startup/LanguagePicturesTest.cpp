/*
 * Checks how a picture file's name changes with the language.
 */
#include "App/Startup/LanguagePictures.h"
#include "Data/Texts/Language.h"

#include <gtest/gtest.h>

TEST(LanguagePictures, EachLanguageHasItsOwnSetAndAnUnknownOneTheEnglish)
{
  // The language's letters go before the dot, so Interf.dbi becomes InterfFR.dbi. NoDot stays
  // unchanged even in French.
  const struct
  {
    const char* file;
    std::int32_t language;
    const char* expected;
  } cases[] = {
      {"Interf.dbi", LANGUAGE_ENGLISH, "Interf.dbi"},
      {"Interf.dbi", LANGUAGE_FRENCH, "InterfFR.dbi"},
      {"Menus.dbi", LANGUAGE_GERMAN, "MenusDE.dbi"},
      {"Menus.dbi", 3, "Menus.dbi"},
      {"Menus.dbi", -1, "Menus.dbi"},
      {"NoDot", LANGUAGE_FRENCH, "NoDot"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguagePictureFile(c.file, c.language), c.expected) << c.file << " " << c.language;
}

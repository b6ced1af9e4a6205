/*
 * Maps a language number to a column name; the results are literals, so nobody frees them.
 */
#include "Data/Texts/Language.h"

const char* LanguageColumn(int32_t language)
{
  switch (language)
  {
  case LANGUAGE_ENGLISH:
    return "ENGLISH";
  case LANGUAGE_FRENCH:
    return "FRENCH";
  case LANGUAGE_GERMAN:
    return "GERMAN";
  default:
    return "";
  }
}

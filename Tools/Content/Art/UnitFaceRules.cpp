/*
 * Tells the sex a unit's names suggest from their word endings, and holds one row of the picture
 * list against its unit. The check goes from the source of the portrait through its look and sex
 * columns to the names, stopping at the first fault with a message that carries the row's line and
 * unit id. Nothing is kept between calls, and the error text is left untouched when a row passes.
 */
#include "Content/Art/UnitFaceRules.h"

#include "Content/Art/FaceLooks.h"

#include <array>
#include <cctype>
#include <sstream>

namespace
{
// The words of the part of a name before the first of its connectors (the
// noun a name is about stands before " of ", " de ", " von "), in lower
// case (ASCII letters only: the accents stay as they are).
std::vector<std::string> HeadWords(const std::string& name, const std::vector<std::string>& connectors)
{
  std::string text;
  for (char c : name)
  {
    const bool split = c == '\'' || c == '-';
    text += split ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // The padding lets a connector match only as a whole word, and the search from position 1 keeps
  // a name that opens with one from being cut to nothing. The earliest connector wins: "Reine
  // d'ombre" has become " reine d ombre " and leaves "reine".
  text = " " + text + " ";
  size_t end = text.size();
  for (const std::string& connector : connectors)
  {
    const size_t at = text.find(" " + connector + " ", 1);
    if (at != std::string::npos && at < end)
    {
      end = at;
    }
  }
  std::istringstream in(text.substr(0, end));
  std::vector<std::string> words;
  for (std::string word; in >> word;)
  {
    words.push_back(word);
  }
  return words;
}

bool EndsWithAny(const std::string& word, const std::vector<std::string>& endings)
{
  for (const std::string& ending : endings)
  {
    if (word.size() >= ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
    {
      return true;
    }
  }
  return false;
}

// English and German name their person last ("Queen's ranger",
// "Waldläuferin"), French first ("Grande prêtresse" is read word by word).
char EnglishSex(const std::string& name)
{
  const std::vector<std::string> words = HeadWords(name, {"of"});
  if (words.empty())
  {
    return 0;
  }
  // The women's endings must be tried first, since "woman" also ends in "man".
  if (EndsWithAny(words.back(), {"ess", "witch", "matron", "queen", "woman", "mother", "lady", "banshee"}))
  {
    return 'f';
  }
  return EndsWithAny(words.back(), {"man", "king", "lord", "father", "master"}) ? 'm' : 0;
}

char FrenchSex(const std::string& name)
{
  const std::vector<std::string> words = HeadWords(name, {"de", "du", "des", "d"});
  // All words are tried for a feminine ending before any masculine one, so a feminine word decides
  // even when a masculine one stands earlier. The accents are spelled as UTF-8 bytes, so the names
  // must be UTF-8 too.
  for (const std::string& word : words)
  {
    if (EndsWithAny(word, {"euse", "esse", "rice", "i\xC3\xA8re", "ienne"}))
    {
      return 'f';
    }
  }
  for (const std::string& word : words)
  {
    if (EndsWithAny(word, {"eur", "ier", "ien", "roi", "pr\xC3\xAAtre", "ma\xC3\xAEtre", "p\xC3\xA8re"}))
    {
      return 'm';
    }
  }
  return 0;
}

char GermanSex(const std::string& name)
{
  const std::vector<std::string> words = HeadWords(name, {"von", "der", "des"});
  if (words.empty())
  {
    return 0;
  }
  const std::string& word = words.back();
  // The length, counted in bytes, keeps short words that merely end in "in" from reading as
  // feminine.
  if ((word.size() > 4 && EndsWithAny(word, {"in"})) || EndsWithAny(word, {"hexe", "fee", "mutter", "frau"}))
  {
    return 'f';
  }
  return EndsWithAny(word, {"mann", "herr", "k\xC3\xB6nig", "vater", "f\xC3\xBCrst"}) ? 'm' : 0;
}

const char* SexWord(char sex)
{
  return sex == 'f' ? "a woman" : "a man";
}
}

char SexOfNames(const std::vector<std::string>& names, std::string& which)
{
  // The position in the list picks the language, so names must come in this order; any beyond the
  // third are ignored.
  static const std::array<char (*)(const std::string&), 3> kReaders = {EnglishSex, FrenchSex, GermanSex};
  char told = 0;
  std::string first;
  which.clear();
  for (size_t i = 0; i < names.size() && i < kReaders.size(); ++i)
  {
    const char sex = kReaders[i](names[i]);
    if (sex == 0)
    {
      continue;
    }
    // A name that tells nothing never conflicts, so 'f', 0, 'f' gives 'f', while 'f', 0, 'm' gives
    // '?'.
    if (told != 0 && sex != told)
    {
      which = "\"" + first + "\" and \"" + names[i] + "\"";
      return '?';
    }
    if (told == 0)
    {
      told = sex;
      first = names[i];
    }
  }
  which = first;
  return told;
}

bool FaceFromFigure(const SUnitArt& row)
{
  return row.portrait.empty() || row.portrait == row.sprite ||
         row.portrait.find("/units/") != std::string::npos;
}

bool CheckUnitFace(const SUnitArt& row, const SGameUnit& unit, std::string& error)
{
  const std::string where = "line " + std::to_string(row.line) + ": unit " + row.unitId;
  // An empty portrait is refused even for a large creature, which has to name its figure
  // explicitly.
  if (row.portrait.empty() || (FaceFromFigure(row) && !unit.large))
  {
    error = where + " has no face of its own: its face would be its map figure blown up (PORTRAIT names a "
                    "portrait, or for a large creature its large figure)";
    return false;
  }
  SFaceLook look;
  if (!ParseFaceLook(row.look, look))
  {
    error = where + ": LOOK holds a word that is no look of a face: \"" + row.look + "\"";
    return false;
  }
  if (row.sex != "m" && row.sex != "f" && row.sex != "-")
  {
    error = where + ": SEX is \"m\", \"f\" or \"-\", not \"" + row.sex + "\"";
    return false;
  }
  if (row.portrait.find("+female") != std::string::npos && row.sex != "f")
  {
    error = where + ": the portrait " + row.portrait + " shows a woman, SEX says \"" + row.sex + "\"";
    return false;
  }
  const char data = unit.male ? 'm' : 'f';
  // Reading the first character relies on the check above having limited the column to its three
  // values.
  if (row.sex != "-" && row.sex[0] != data)
  {
    error = where + " is " + SexWord(data) + " and its face shows " + SexWord(row.sex[0]);
    return false;
  }
  std::string which;
  const char named = SexOfNames(unit.names, which);
  // This has to come before the comparison below, where '?' would differ from either sex and be
  // worded as "a man".
  if (named == '?')
  {
    error = where + ": its names " + which + " tell different sexes";
    return false;
  }
  if (named != 0 && named != data)
  {
    error = where + " is " + SexWord(data) + " and its name \"" + which + "\" calls it " + SexWord(named);
    return false;
  }
  return true;
}

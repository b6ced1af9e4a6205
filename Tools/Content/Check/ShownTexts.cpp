/*
 * Supplies the texts that can appear in a control, by kind, and builds the messages a pattern
 * makes of them. Load must come first, since it keeps the text table and every scenario field that
 * later lookups read; other tables are loaded when a kind asks for them. Assembled turns each fill
 * into texts through FillTexts, which leans on Text and Texts, and then lets Filled put them into
 * the pattern. Results are appended to the caller's list, which is not cleared.
 */
#include "Content/Check/ShownTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/CodePage.h"
#include "Content/Check/DialogContent.h"
#include "Content/Scenarios/ScenarioDescription.h"
#include "Content/Tables/ContentTable.h"
#include "Data/Texts/TypedText.h"
#include "Interface/Controls/EditFilter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// A text that cannot be converted is passed on unchanged rather than dropped.
std::string InTextSet(const std::string& utf8)
{
  std::string text;
  return Utf8ToAnsi(utf8, text) ? text : utf8;
}

// All that one placeholder can take, gathered from every fill that names it.
struct SFill
{
  std::string placeholder;
  // As the list first names it.
  std::string fill;
  std::vector<ShownTexts::Languages> texts;
  ShownTexts::Languages longest;
};

// The search goes on behind the inserted value, so a value that holds its own placeholder does not
// loop: "%A%" given "x%A%" is replaced at 0 and searched again from 4. The placeholder must not be
// empty, as an empty one is found at every position; Assembled turns those away.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value)
{
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
  {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

bool HasPlaceholder(const ShownTexts::Languages& pattern, const std::string& placeholder)
{
  return std::any_of(pattern.begin(), pattern.end(),
                     [&placeholder](const std::string& text)
                     { return text.find(placeholder) != std::string::npos; });
}

// Whether the typed text's edit box takes the text.
bool Takes(const TypedText& typed, const std::function<int(const std::string&)>& width,
           const std::string& text)
{
  // The width limit counts only if the typed text has one and SetWidth gave a measure; the length
  // limit holds in either case.
  return static_cast<std::int32_t>(text.size()) <= typed.length &&
         (typed.width <= 0 || !width || width(text) <= typed.width);
}

// The text with as many of the letter added as the box takes.
void AddWhileTaken(const TypedText& typed, const std::function<int(const std::string&)>& width, char letter,
                   std::string& text)
{
  // The whole text is measured anew with each letter added. The length limit ends the loop even
  // for a letter of no width.
  while (Takes(typed, width, text + letter))
  {
    text += letter;
  }
}

// The texts a player may type at their widest: for every letter but the
// blank that the typed text's filter lets through, as many of it as the box
// takes, then of each letter from the widest down while the box takes it.
void TypedTexts(const TypedText& typed, const std::function<int(const std::string&)>& width,
                std::vector<ShownTexts::Languages>& texts)
{
  std::vector<char> letters;
  // Starts behind the blank (32). The counter is an int because an 8-bit one would wrap before
  // reaching 256 and never end the loop.
  for (int letter = 33; letter < 256; ++letter)
  {
    if (IsCharacterAccepted(typed.filter, static_cast<std::uint8_t>(letter)))
    {
      letters.push_back(static_cast<char>(letter));
    }
  }
  std::vector<char> widest = letters;
  if (width)
  {
    std::stable_sort(widest.begin(), widest.end(),
                     [&width](char a, char b)
                     { return width(std::string(1, a)) > width(std::string(1, b)); });
  }
  // If widths simply add up, a box 100 wide takes a letter of width 12 eight times (96), and the
  // letters tried next can use the 4 left over. Without a width limit the first letter fills the
  // whole length and the others add nothing.
  for (const char letter : letters)
  {
    std::string text;
    AddWhileTaken(typed, width, letter, text);
    for (const char other : widest)
    {
      AddWhileTaken(typed, width, other, text);
    }
    texts.push_back({text, text, text});
  }
}

// Whether a text of another fill holds the fill's placeholder.
bool HeldByAnother(const std::vector<SFill>& fills, const SFill& fill)
{
  for (const SFill& other : fills)
  {
    // Compares addresses to leave out the fill itself, so the fill passed must be an element of
    // the list and not a copy.
    for (std::size_t i = 0; &other != &fill && i < other.texts.size(); ++i)
    {
      if (HasPlaceholder(other.texts[i], fill.placeholder))
      {
        return true;
      }
    }
  }
  return false;
}

// The longest text of each language.
ShownTexts::Languages Longest(const std::vector<ShownTexts::Languages>& texts)
{
  ShownTexts::Languages longest;
  for (const ShownTexts::Languages& text : texts)
  {
    for (std::size_t language = 0; language < 3; ++language)
    {
      // Longest is by character count, not by width on screen. The first of equally long texts
      // stays, and an empty list gives empty texts.
      if (text[language].size() > longest[language].size())
      {
        longest[language] = text[language];
      }
    }
  }
  return longest;
}

// The pattern in each language with the placeholder chosen given the value
// and every other its longest text; a text a placeholder takes may hold
// other placeholders in turn, filled in the passes that follow, but not
// again its own ("level %LEVEL%" for %LEVEL%: the programs fill it once).
ShownTexts::Languages Filled(const ShownTexts::Languages& pattern, const std::vector<SFill>& fills,
                             std::size_t chosen, const ShownTexts::Languages& value)
{
  ShownTexts::Languages text = pattern;
  // One pass more than there are fills lets nested placeholders resolve whatever their order: if
  // %NAME% is listed before %DESC%, pass 0 brings in the %NAME% held by the description and pass 1
  // fills it. The fixed count also ends fills that hold each other.
  for (std::size_t pass = 0; pass <= fills.size(); ++pass)
  {
    for (std::size_t i = 0; i < fills.size(); ++i)
    {
      const ShownTexts::Languages& fill = i == chosen ? value : fills[i].longest;
      // A fill holding its own placeholder goes in during the first pass only; a second pass would
      // make "level %LEVEL%" into "level level %LEVEL%".
      if (pass > 0 && HasPlaceholder(fill, fills[i].placeholder))
      {
        continue;
      }
      for (std::size_t language = 0; language < 3; ++language)
      {
        text[language] = Replaced(text[language], fills[i].placeholder, fill[language]);
      }
    }
  }
  return text;
}
}

bool ShownTexts::Load(const std::string& globals, const std::string& scenarios, std::string& error)
{
  m_globals = globals;
  if (!ReadInterfaceTexts(globals + "/TGlobal.dbf", m_textTable, error))
  {
    return false;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(scenarios))
  {
    if (entry.path().extension() == ".scen")
    {
      files.push_back(entry.path());
    }
  }
  // The directory is listed in no particular order; sorting keeps the order of the texts, and
  // which bad file is reported first, the same from run to run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files)
  {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ScenarioDescription description;
    std::string problem;
    if (!ParseScenarioDescription(text.str(), &description, &problem))
    {
      error = file.string() + ": " + problem;
      return false;
    }
    for (const ScenarioDescription::Setting& setting : description.settings)
    {
      m_scenarioFields[setting.key].push_back(setting.value);
    }
    for (const ScenarioDescription::Object& object : description.objects)
    {
      for (const ScenarioDescription::Field& field : object.fields)
      {
        m_scenarioFields[field.name].push_back(field.value);
        // Each value is kept twice, as NAME_TXT and as CKelUnit.NAME_TXT for example. Texts cuts a
        // kind at its first dot, so what follows "scen." is the very key used here.
        m_scenarioFields[object.className + "." + field.name].push_back(field.value);
      }
    }
  }
  return true;
}

bool ShownTexts::Texts(const std::string& kind, std::vector<Languages>& texts, std::string& error) const
{
  const std::size_t dot = kind.find('.');
  if (dot == std::string::npos)
  {
    error = "the kind of texts " + kind + " is not <Table>.<FIELD>, <Table>.* or scen.[<Class>.]<FIELD>";
    return false;
  }
  // In "GItem?SPELL_ID.NAME_TXT" the mark is at 5 and the dot at 14, giving the table GItem, the 8
  // characters SPELL_ID as filter and the field NAME_TXT. Without a mark, npos is larger than any
  // dot, so the table ends at the dot and the filter stays empty.
  const std::size_t mark = kind.find('?');
  const std::string table = kind.substr(0, std::min(dot, mark));
  const std::string field = kind.substr(dot + 1);
  // "<Table>?<FILTER>.<FIELD>": only the rows whose FILTER field is set.
  const std::string filter = mark < dot ? kind.substr(mark + 1, dot - mark - 1) : std::string();
  if (table == "typed")
  {
    const TypedText* typed = TypedText::Find(field);
    if (typed == nullptr)
    {
      error = "no typed text is named " + field;
      return false;
    }
    TypedTexts(*typed, m_width, texts);
    return true;
  }
  if (table == "scen")
  {
    // A field that no description has gives no texts, yet is not an error.
    const auto values = m_scenarioFields.find(field);
    for (std::size_t i = 0; values != m_scenarioFields.end() && i < values->second.size(); ++i)
    {
      std::string parts[3];
      if (SplitLanguageTexts(values->second[i], parts).empty() && !parts[0].empty())
      {
        // The parts come as English, German, French, while Languages holds English, French,
        // German, hence the swapped indices.
        texts.push_back({parts[0], parts[2], parts[1]});
      }
    }
    return true;
  }
  ContentTable rows;
  if (!rows.Load(m_globals + "/" + table + ".dbf", error))
  {
    return false;
  }
  for (std::size_t row = 0; row < rows.GetRowCount(); ++row)
  {
    if (!filter.empty() && rows.Get(row, filter).empty())
    {
      continue;
    }
    if (field == "*")
    {
      texts.push_back({InTextSet(rows.Get(row, "ENGLISH")), InTextSet(rows.Get(row, "FRENCH")),
                       InTextSet(rows.Get(row, "GERMAN"))});
      continue;
    }
    const auto text = m_textTable.find(rows.Get(row, field));
    // A row whose identifier is not in the text table is passed over without an error.
    if (text != m_textTable.end())
    {
      texts.push_back({text->second[0], text->second[1], text->second[2]});
    }
  }
  return true;
}

void ShownTexts::AddTexts(const std::map<std::string, std::vector<std::string>>& texts)
{
  for (const auto& [id, text] : texts)
  {
    // Text and Texts read entries 0 to 2 unchecked, so shorter ones must stay out of the table.
    if (text.size() >= 3)
    {
      // emplace keeps an entry that is already there: after Load, the game data's text wins over
      // an added one with the same identifier.
      m_textTable.emplace(id, text);
    }
  }
}

bool ShownTexts::Text(const std::string& id, Languages& text) const
{
  const auto found = m_textTable.find(id);
  if (found == m_textTable.end())
  {
    return false;
  }
  text = {found->second[0], found->second[1], found->second[2]};
  return true;
}

// The texts of a fill: a text of a text table, a kind of texts or a word
// as it stands; "<fill>:<count>" pads each with blanks to that many
// characters.
bool ShownTexts::FillTexts(const std::string& fill, std::vector<Languages>& texts, std::string& error) const
{
  const std::size_t colon = fill.rfind(':');
  if (colon != std::string::npos)
  {
    const std::string count = fill.substr(colon + 1);
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
    {
      error = "the fill " + fill + " is not <fill>:<count of characters>";
      return false;
    }
    // The list may already hold texts of an earlier fill for the same placeholder; only those
    // added from here on are padded.
    const std::size_t first = texts.size();
    if (!FillTexts(fill.substr(0, colon), texts, error))
      return false;
    const std::size_t width = static_cast<std::size_t>(std::stoi(count));
    // Pads but never cuts: with a count of 20, a text of 12 gains 8 blanks and one of 25 stays
    // whole.
    for (std::size_t i = first; i < texts.size(); ++i)
      for (std::string& text : texts[i])
        if (text.size() < width)
          text.resize(width, ' ');
    return true;
  }
  Languages text;
  // The order decides the meaning: a valid identifier of ten characters is looked up first, then a
  // fill without a dot is a plain word, and the rest are kinds.
  if (fill.size() == 10 && IsValidIdText(fill.c_str()))
  {
    if (!Text(fill, text))
    {
      error = "the text " + fill + " of a fill is in no text table";
      return false;
    }
    texts.push_back(text);
    return true;
  }
  if (fill.find('.') == std::string::npos)
  {
    texts.push_back({fill, fill, fill});
    return true;
  }
  return Texts(fill, texts, error);
}

bool ShownTexts::Assembled(const Languages& pattern, const std::vector<std::string>& fills,
                           std::vector<Languages>& texts, std::string& error) const
{
  std::vector<SFill> parts;
  for (const std::string& fill : fills)
  {
    const std::size_t equals = fill.find('=');
    const std::string placeholder = fill.substr(0, std::min(equals, fill.size()));
    if (equals == std::string::npos || placeholder.empty())
    {
      error = "the fill " + fill + " is not <placeholder>=<fill> of a placeholder of the message";
      return false;
    }
    // A placeholder named again takes the texts of every fill named for it.
    const auto named = std::find_if(parts.begin(), parts.end(),
                                    [&](const SFill& part) { return part.placeholder == placeholder; });
    // The reference is good for this round only, since a later emplace_back may move the parts.
    SFill& part = named != parts.end() ? *named : parts.emplace_back(SFill{placeholder, fill, {}, {}});
    if (!FillTexts(fill.substr(equals + 1), part.texts, error))
    {
      return false;
    }
    // Taken over all texts gathered so far, because a second fill for the placeholder may bring a
    // longer one.
    part.longest = Longest(part.texts);
  }
  // Each placeholder is the message's or that of a text another one takes.
  for (const SFill& part : parts)
  {
    // Checked only once all fills are read, as the text that holds a placeholder may belong to a
    // fill named later.
    if (!HasPlaceholder(pattern, part.placeholder) && !HeldByAnother(parts, part))
    {
      error = "the fill " + part.fill + " is not <placeholder>=<fill> of a placeholder of the message";
      return false;
    }
  }
  // An index past the last part chooses none, so every placeholder gets its longest text and the
  // empty value goes unused.
  texts.push_back(Filled(pattern, parts, parts.size(), {}));
  // Varying one placeholder at a time keeps the list short: fills of 10 and 20 texts make 1 + 10 +
  // 20 = 31 messages instead of 200 combinations.
  for (std::size_t i = 0; i < parts.size(); ++i)
  {
    for (const Languages& value : parts[i].texts)
    {
      texts.push_back(Filled(pattern, parts, i, value));
    }
  }
  return true;
}

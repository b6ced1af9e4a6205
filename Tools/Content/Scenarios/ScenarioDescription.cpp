/*
 * Parses the text of a scenario description into plain data, without consulting the game's tables.
 * Lines go one at a time to a Parser that is in one of three states: header, terrain or object;
 * the words "terrain" and "object" leave the header state and "end" returns to it. Finish then
 * checks what only the whole text can show. The two public helpers expand short identifiers and
 * split texts by language.
 */
#include "Content/Scenarios/ScenarioDescription.h"

#include "Base/Strings/CodePage.h"

#include <cctype>
#include <cstdio>

namespace
{
// Dropping '\r' as well lets files with Windows line ends parse like others.
std::string Trim(const std::string& text)
{
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos)
  {
    return "";
  }
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The first word and the trimmed rest of a line.
void SplitLine(const std::string& line, std::string* word, std::string* rest)
{
  const std::size_t end = line.find_first_of(" \t");
  *word = line.substr(0, end);
  *rest = end == std::string::npos ? "" : Trim(line.substr(end));
}

// Accepts digits only, without sign or blanks. The limit of nine digits keeps the sum within an
// int, as 999999999 still fits. The output is written only on success.
bool ParseNumber(const std::string& text, int min, int max, int* value)
{
  if (text.empty() || text.size() > 9)
  {
    return false;
  }
  int result = 0;
  for (char c : text)
  {
    if (!std::isdigit(static_cast<unsigned char>(c)))
    {
      return false;
    }
    result = result * 10 + (c - '0');
  }
  if (result < min || result > max)
  {
    return false;
  }
  *value = result;
  return true;
}

bool IsName(const std::string& text)
{
  if (text.empty() || text.size() > 32)
  {
    return false;
  }
  for (char c : text)
  {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
    {
      return false;
    }
  }
  return true;
}

// The state is m_inTerrain and m_object: at most one is set, and neither means a header line.
class Parser
{
public:
  Parser(ScenarioDescription* description, std::string* error) : m_out(description), m_error(error) {}

  bool Line(const std::string& raw, int number)
  {
    m_line = number;
    if (raw.size() > kMaxDescriptionLine)
    {
      return Fail("line longer than " + std::to_string(kMaxDescriptionLine) + " characters");
    }
    // Terrain is tested before blank lines and comments are skipped, so inside it an empty line or
    // a '#' line counts as a row and fails on its length or its letters.
    if (m_inTerrain)
    {
      return TerrainLine(Trim(raw));
    }
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#')
    {
      return true;
    }
    std::string word;
    std::string rest;
    SplitLine(line, &word, &rest);
    if (m_object != nullptr)
    {
      return ObjectLine(word, rest);
    }
    return HeaderLine(word, rest);
  }

  bool Finish()
  {
    if (m_inTerrain)
    {
      return Fail("terrain without end");
    }
    if (m_object != nullptr)
    {
      return Fail("object without end");
    }
    // Zero means the line never came, since the accepted index starts at 1 and the accepted sizes
    // are larger still.
    if (m_out->index == 0 || m_out->side == 0)
    {
      return Fail("the scenario and size lines are required");
    }
    // Too many rows are refused while reading; this catches too few, including a missing terrain.
    if (static_cast<int>(m_out->terrain.size()) != m_out->side)
    {
      return Fail("the terrain needs " + std::to_string(m_out->side) + " rows");
    }
    return true;
  }

private:
  bool Fail(const std::string& reason)
  {
    *m_error = "line " + std::to_string(m_line) + ": " + reason;
    return false;
  }

  bool HeaderLine(const std::string& word, const std::string& rest)
  {
    if (word == "scenario")
    {
      std::string index;
      std::string number;
      SplitLine(rest, &index, &number);
      // The number may be left out, and the description then keeps its initial one.
      return (ParseNumber(index, 1, 255, &m_out->index) &&
              (number.empty() || ParseNumber(number, 0, 0xFFFF, &m_out->number))) ||
             Fail("scenario needs an index 1..255 and may add a number 0..65535");
    }
    if (word == "size")
    {
      if (!ParseNumber(rest, 1, 96, &m_out->side) ||
          (m_out->side != 48 && m_out->side != 72 && m_out->side != 96))
      {
        return Fail("size must be 48, 72 or 96");
      }
      return true;
    }
    if (word == "terrain")
    {
      // The size must be known first because each row is measured against it.
      if (m_out->side == 0 || !m_out->terrain.empty())
      {
        return Fail("one terrain, after the size");
      }
      m_inTerrain = true;
      return true;
    }
    if (word == "object")
    {
      return BeginObject(rest);
    }
    // A well-formed word that is not a keyword is stored as a setting with its line. Whether the
    // setting exists is decided when the scenario is built.
    if (!IsName(word))
    {
      return Fail("unknown line '" + word + "'");
    }
    m_out->settings.push_back({word, rest, m_line});
    return true;
  }

  bool TerrainLine(const std::string& line)
  {
    if (line == "end")
    {
      m_inTerrain = false;
      return true;
    }
    if (static_cast<int>(line.size()) != m_out->side)
    {
      return Fail("a terrain row needs " + std::to_string(m_out->side) + " cells");
    }
    if (static_cast<int>(m_out->terrain.size()) >= m_out->side)
    {
      return Fail("too many terrain rows");
    }
    m_out->terrain.push_back(line);
    return true;
  }

  bool BeginObject(const std::string& rest)
  {
    // The index becomes part of every expanded identifier, so it must be known by now.
    if (m_out->index == 0)
    {
      return Fail("objects come after the scenario line");
    }
    if (m_out->objects.size() >= kMaxDescriptionObjects)
    {
      return Fail("too many objects");
    }
    std::string className;
    std::string id;
    SplitLine(rest, &className, &id);
    if (!IsName(className))
    {
      return Fail("object needs a class name");
    }
    std::string expanded;
    if (!ExpandIdShorthand(id, m_out->index, &expanded))
    {
      return Fail("object needs an identifier like @FO1");
    }
    m_out->objects.push_back({className, expanded, {}, m_line});
    // Points into the vector, which is safe to hold only because no object is added before "end"
    // clears the pointer.
    m_object = &m_out->objects.back();
    return true;
  }

  bool ObjectLine(const std::string& word, const std::string& rest)
  {
    // Tested before the name check, so no field can be called "end".
    if (word == "end")
    {
      m_object = nullptr;
      return true;
    }
    if (!IsName(word))
    {
      return Fail("a field name is letters, digits and '_'");
    }
    if (m_object->fields.size() >= kMaxObjectFields)
    {
      return Fail("too many fields");
    }
    // Only a value beginning with '@' is expanded; others are stored as written.
    std::string value = rest;
    if (!rest.empty() && rest[0] == '@' && !ExpandIdShorthand(rest, m_out->index, &value))
    {
      return Fail("bad identifier '" + rest + "'");
    }
    m_object->fields.push_back({word, value, m_line});
    return true;
  }

  ScenarioDescription* m_out;
  std::string* m_error;
  ScenarioDescription::Object* m_object = nullptr;
  bool m_inTerrain = false;
  int m_line = 0;
};
}

// With scenario index 1, "@FO1" becomes "S001FO0001". The kind is exactly two upper case letters,
// and at least one character must follow.
bool ExpandIdShorthand(const std::string& text, int scenarioIndex, std::string* id)
{
  if (text.size() < 4 || text[0] != '@' || !std::isupper(static_cast<unsigned char>(text[1])) ||
      !std::isupper(static_cast<unsigned char>(text[2])) || scenarioIndex < 0 || scenarioIndex > 255)
  {
    return false;
  }
  // A number, or the cell "x,y" of an element whose identifier is its cell.
  const std::string rest = text.substr(3);
  const std::size_t comma = rest.find(',');
  int number = 0;
  int x = 0;
  int y = 0;
  if (comma == std::string::npos ? !ParseNumber(rest, 0, 0xFFFF, &number)
                                 : !ParseNumber(rest.substr(0, comma), 0, 255, &x) ||
                                       !ParseNumber(rest.substr(comma + 1), 0, 255, &y))
  {
    return false;
  }
  if (comma != std::string::npos)
  {
    // The row goes into the high byte and the column into the low one: "@FO3,5" gives 5 * 256 + 3
    // = 1283, written as 0503. The limit of 255 on each keeps the result within four hexadecimal
    // digits.
    number = y << 8 | x;
  }
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "S%03d%c%c%04x", scenarioIndex, text[1], text[2], number);
  *id = buffer;
  return true;
}

// Returns an empty string on success, otherwise a reason that the caller puts after the name of
// the setting.
std::string SplitLanguageTexts(const std::string& value, std::string parts[3])
{
  std::vector<std::string> found;
  std::size_t start = 0;
  while (true)
  {
    const std::size_t bar = value.find('|', start);
    found.push_back(Trim(value.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos)
    {
      break;
    }
    start = bar + 1;
  }
  if (found.size() != 1 && found.size() != 3)
  {
    return "needs one text or three separated by '|'";
  }
  for (std::size_t i = 0; i < 3; ++i)
  {
    // A single text is used for all three languages.
    const std::string& text = found[found.size() == 1 ? 0 : i];
    std::string stored;
    char32_t bad = 0;
    // The text must fit both code pages. The OEM form is made only as a test and dropped; the ANSI
    // form is what the caller receives.
    if (!Utf8ToOem(text, stored, &bad) || !Utf8ToAnsi(text, parts[i], &bad))
    {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(bad));
      return bad == 0xFFFD
                 ? std::string("is not valid UTF-8")
                 : std::string("holds the character ") + code + ", which the game's texts cannot hold";
    }
  }
  return "";
}

bool ParseScenarioDescription(const std::string& text, ScenarioDescription* description, std::string* error)
{
  *description = ScenarioDescription();
  if (text.size() > kMaxDescriptionBytes)
  {
    *error = "description larger than " + std::to_string(kMaxDescriptionBytes) + " bytes";
    return false;
  }
  Parser parser(description, error);
  std::size_t start = 0;
  int number = 0;
  // A last line without a line break is still read, while a break at the very end adds no empty
  // line.
  while (start < text.size())
  {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
    {
      end = text.size();
    }
    if (!parser.Line(text.substr(start, end - start), ++number))
    {
      return false;
    }
    start = end + 1;
  }
  return parser.Finish();
}

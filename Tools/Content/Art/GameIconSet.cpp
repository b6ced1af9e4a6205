/*
 * Reads the JSON file of an icon package into a map from icon name to picture markup, and turns
 * one icon's markup into outlines on demand. Load passes the file's text to Parse, which walks it
 * once with a small cursor reader and keeps only each icon's body and the side of the picture
 * square. Outlines looks a name up, pulls the path data from its body, flattens it and scales the
 * points by that side. Parse therefore has to succeed before Outlines can find an icon; a failed
 * Parse leaves the map empty.
 */
#include "Content/Art/GameIconSet.h"

#include "Content/Art/SvgPath.h"
#include "Content/Tables/ContentFiles.h"

#include <cctype>
#include <cstdlib>

namespace
{
// Nesting deeper than this is no icon file.
constexpr int kIconJsonDepth = 16;

// A small reader of the JSON the icon file is: objects, arrays, strings
// (with their escapes; \u escapes of the basic plane are kept as "?"),
// numbers and the three literals.
class CIconJsonReader
{
public:
  // The reader refers to the text and does not copy it, so the string has to outlive the reader.
  explicit CIconJsonReader(const std::string& text) : m_text(text) {}

  void Space()
  {
    while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
      ++m_at;
  }
  // Moves past the character only on a match; otherwise nothing but white space is consumed, so a
  // caller can try one alternative after another.
  bool Take(char c)
  {
    Space();
    if (m_at < m_text.size() && m_text[m_at] == c)
    {
      ++m_at;
      return true;
    }
    return false;
  }
  bool Peek(char c)
  {
    Space();
    return m_at < m_text.size() && m_text[m_at] == c;
  }
  bool String(std::string& out);
  bool Number(double& out);
  bool Skip(int depth);
  size_t At() const { return m_at; }

private:
  const std::string& m_text;
  size_t m_at = 0;
};

// Decodes one quoted string into `out`. After false the cursor may stand in the middle of the
// string, so a caller has to give up the parse rather than try another kind of value.
bool CIconJsonReader::String(std::string& out)
{
  out.clear();
  if (!Take('"'))
    return false;
  while (m_at < m_text.size())
  {
    const char c = m_text[m_at++];
    if (c == '"')
      return true;
    if (c != '\\')
    {
      out += c;
      continue;
    }
    if (m_at >= m_text.size())
      return false;
    const char e = m_text[m_at++];
    switch (e)
    {
    case 'n':
      out += '\n';
      break;
    case 't':
      out += '\t';
      break;
    case 'r':
    case 'b':
    case 'f':
      out += ' ';
      break;
    case 'u':
      if (m_at + 4 > m_text.size())
        return false;
      m_at += 4;
      out += '?';
      break;
    // Quote, backslash and slash stand for themselves once the backslash is gone.
    default:
      out += e;
    }
  }
  return false;
}

// Takes the longest run of characters a number can hold and lets strtod convert it: "512," gives
// 512 and leaves the cursor on the comma.
bool CIconJsonReader::Number(double& out)
{
  Space();
  const size_t begin = m_at;
  while (m_at < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[m_at])) ||
                                  std::string("+-.eE").find(m_text[m_at]) != std::string::npos))
    ++m_at;
  if (m_at == begin)
    return false;
  out = std::strtod(m_text.substr(begin, m_at - begin).c_str(), nullptr);
  return true;
}

// Steps over one value of whatever kind by calling itself for nested ones. The depth limit bounds
// the recursion, so a deeply nested text ends in false instead of using up the stack: depth 16
// still passes, 17 does not.
bool CIconJsonReader::Skip(int depth)
{
  if (depth > kIconJsonDepth)
    return false;
  std::string text;
  double number = 0;
  if (Peek('"'))
    return String(text);
  if (Take('{'))
  {
    // The empty object needs its own test, because the loop below demands a key on each round. For
    // the same reason a comma before the closing brace is refused.
    if (Take('}'))
      return true;
    do
    {
      if (!String(text) || !Take(':') || !Skip(depth + 1))
        return false;
    } while (Take(','));
    return Take('}');
  }
  if (Take('['))
  {
    if (Take(']'))
      return true;
    do
    {
      if (!Skip(depth + 1))
        return false;
    } while (Take(','));
    return Take(']');
  }
  // At the end of the text no literal matches, and Number then finds no digits and returns false.
  for (const char* literal : {"true", "false", "null"})
  {
    Space();
    const std::string word(literal);
    if (m_text.compare(m_at, word.size(), word) == 0)
    {
      m_at += word.size();
      return true;
    }
  }
  return Number(number);
}

// The "d" attributes of the path elements of a body, in order; false when
// the body holds anything but path elements.
bool PathData(const std::string& body, std::vector<std::string>& data)
{
  size_t at = 0;
  while (true)
  {
    while (at < body.size() && std::isspace(static_cast<unsigned char>(body[at])))
      ++at;
    if (at >= body.size())
      return true;
    if (body.compare(at, 6, "<path ") != 0)
      return false;
    const size_t end = body.find("/>", at);
    if (end == std::string::npos)
      return false;
    const std::string element = body.substr(at, end - at);
    // The leading space keeps attributes whose names merely end in d, such as id, from matching.
    // The match is four characters long, hence d + 4 for the first character of the data.
    const size_t d = element.find(" d=\"");
    if (d == std::string::npos)
      return false;
    const size_t close = element.find('"', d + 4);
    if (close == std::string::npos)
      return false;
    data.push_back(element.substr(d + 4, close - d - 4));
    at = end + 2;
  }
}
}

bool CGameIconSet::Load(const std::string& path, std::string& error)
{
  std::string text;
  if (!ReadWholeFile(path, text))
  {
    error = path + ": cannot open";
    return false;
  }
  if (!Parse(text, error))
  {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool CGameIconSet::Parse(const std::string& text, std::string& error)
{
  m_bodies.clear();
  CIconJsonReader reader(text);
  // Each failure goes through here, so that no half-read set of icons stays behind and the message
  // tells how far the reader came.
  auto fail = [&](const char* what)
  {
    error = std::string(what) + " at character " + std::to_string(reader.At());
    m_bodies.clear();
    return false;
  };
  if (!reader.Take('{'))
    return fail("no object");
  std::string key;
  do
  {
    if (!reader.String(key) || !reader.Take(':'))
      return fail("no key");
    if (key == "width" || key == "height")
    {
      // Outlines divides by this side, so zero must not get in. Written as a negated range, the
      // test turns away NaN too.
      if (!reader.Number(m_side) || !(m_side > 0 && m_side < 1e6))
        return fail("no picture size");
      // In a do-while, continue goes to the condition, so the comma after this value is still
      // taken.
      continue;
    }
    if (key != "icons")
    {
      if (!reader.Skip(0))
        return fail("a value that does not parse");
      continue;
    }
    if (!reader.Take('{'))
      return fail("no icons object");
    if (reader.Take('}'))
      continue;
    do
    {
      std::string name;
      if (!reader.String(name) || !reader.Take(':') || !reader.Take('{'))
        return fail("an icon without its object");
      std::string body;
      do
      {
        std::string field;
        if (!reader.String(field) || !reader.Take(':'))
          return fail("an icon field without its name");
        if (field == "body" ? !reader.String(body) : !reader.Skip(1))
          return fail("an icon field that does not parse");
      } while (reader.Take(','));
      if (!reader.Take('}'))
        return fail("an icon object that does not close");
      // A repeated name keeps its last body. An icon without a body is stored with an empty one,
      // for which Outlines succeeds with no outlines.
      m_bodies[name] = body;
    } while (reader.Take(','));
    if (!reader.Take('}'))
      return fail("an icons object that does not close");
  } while (reader.Take(','));
  if (!reader.Take('}'))
    return fail("an object that does not close");
  return true;
}

bool CGameIconSet::Outlines(const std::string& name, std::vector<drawkit::SPolygon>& outlines,
                            std::string& error) const
{
  outlines.clear();
  const auto found = m_bodies.find(name);
  if (found == m_bodies.end())
  {
    error = "no icon \"" + name + "\"";
    return false;
  }
  std::vector<std::string> data;
  if (!PathData(found->second, data))
  {
    error = "icon \"" + name + "\" holds more than paths";
    return false;
  }
  for (const std::string& path : data)
  {
    std::vector<drawkit::SPolygon> more;
    if (!FlattenSvgPath(path, more, error))
    {
      error = "icon \"" + name + "\": " + error;
      return false;
    }
    outlines.insert(outlines.end(), more.begin(), more.end());
  }
  // On a square of 512 units a coordinate of 256 lands at 0.5.
  for (drawkit::SPolygon& outline : outlines)
    outline = drawkit::Placed(outline, 0, 0, 1 / m_side);
  return true;
}

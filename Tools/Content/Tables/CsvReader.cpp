/*
 * Parses CSV text into records in one forward pass and writes fields back with the quoting the
 * parser undoes. CsvParser moves m_pos through the text, reading records field by field, and keeps
 * m_line in step for record positions and error messages. ReadCsvFile puts the path in front of
 * those messages.
 */
#include "Content/Tables/CsvReader.h"

#include "Content/Tables/ContentFiles.h"

namespace
{
class CsvParser
{
public:
  CsvParser(std::string_view text, std::vector<CsvRecord>& records) : m_text(text), m_records(records) {}

  bool Run(std::string& error)
  {
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
      m_pos = 3;
    while (m_pos < m_text.size())
    {
      if (AtLineEnd())
      {
        SkipLineEnd();
        continue;
      }
      if (!ReadRecord(error))
        return false;
    }
    return true;
  }

private:
  // Reads the character at m_pos unchecked, so callers must test for the end of the text first. A
  // '\r' without a following '\n' is ordinary data.
  bool AtLineEnd() const
  {
    return m_text[m_pos] == '\n' ||
           (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n');
  }

  void SkipLineEnd()
  {
    if (m_text[m_pos] == '\r')
      ++m_pos;
    ++m_pos;
    ++m_line;
  }

  bool ReadRecord(std::string& error)
  {
    CsvRecord record;
    record.line = m_line;
    for (;;)
    {
      std::string field;
      if (!ReadField(field, error))
        return false;
      record.fields.push_back(std::move(field));
      // Tested after the field is stored, so a text ending in a comma still gets its last, empty
      // field: "a," goes round the loop twice and gives "a" and "".
      if (m_pos >= m_text.size())
        break;
      if (AtLineEnd())
      {
        SkipLineEnd();
        break;
      }
      ++m_pos; // the comma
    }
    m_records.push_back(std::move(record));
    return true;
  }

  bool ReadField(std::string& field, std::string& error)
  {
    if (m_pos < m_text.size() && m_text[m_pos] == '"')
      return ReadQuoted(field, error);
    while (m_pos < m_text.size() && m_text[m_pos] != ',' && !AtLineEnd())
    {
      if (m_text[m_pos] == '"')
        return Fail(error, "a quote inside a field that does not begin with one");
      field += m_text[m_pos++];
    }
    return true;
  }

  bool ReadQuoted(std::string& field, std::string& error)
  {
    // An unclosed quote swallows the rest of the text, so the error names the line where the field
    // opened rather than the last one.
    const int start = m_line;
    ++m_pos;
    for (;;)
    {
      if (m_pos >= m_text.size())
      {
        m_line = start;
        return Fail(error, "a quoted field is not closed");
      }
      const char c = m_text[m_pos++];
      // Line breaks inside quotes are data and bypass SkipLineEnd, so they are counted here to
      // keep later line numbers right.
      if (c == '\n')
        ++m_line;
      if (c != '"')
      {
        field += c;
        continue;
      }
      // A doubled quote stands for one and the field goes on; a single one closes it and must be
      // followed by a comma, a line end or the end of the text.
      if (m_pos < m_text.size() && m_text[m_pos] == '"')
      {
        field += '"';
        ++m_pos;
        continue;
      }
      if (m_pos < m_text.size() && m_text[m_pos] != ',' && !AtLineEnd())
        return Fail(error, "text after the closing quote of a field");
      return true;
    }
  }

  bool Fail(std::string& error, const char* reason) const
  {
    error = std::to_string(m_line) + ": " + reason;
    return false;
  }

  std::string_view m_text;
  std::vector<CsvRecord>& m_records;
  size_t m_pos = 0;
  int m_line = 1;
};
}

bool ParseCsv(std::string_view text, std::vector<CsvRecord>& records, std::string& error)
{
  records.clear();
  return CsvParser(text, records).Run(error);
}

std::string CsvQuote(std::string_view field)
{
  // A leading byte order mark would be taken for the file's own when the
  // field starts the file: quoted, it stays part of the field.
  if (field.find_first_of(",\"\r\n") == std::string_view::npos && field.substr(0, 3) != "\xEF\xBB\xBF")
    return std::string(field);
  // Quotes inside are doubled, so a"b is written as "a""b".
  std::string out = "\"";
  for (char c : field)
  {
    if (c == '"')
      out += '"';
    out += c;
  }
  return out + '"';
}

std::string CsvLine(const std::vector<std::string>& fields)
{
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i)
  {
    if (i)
      line += ',';
    line += CsvQuote(fields[i]);
  }
  return line + '\n';
}

bool ReadCsvFile(const std::string& path, std::vector<CsvRecord>& records, std::string& error)
{
  std::string text;
  if (!ReadWholeFile(path, text))
  {
    error = path + ": cannot open";
    return false;
  }
  if (!ParseCsv(text, records, error))
  {
    // The parser's message starts with the line number, so the result reads "path:3: reason".
    error = path + ":" + error;
    return false;
  }
  return true;
}

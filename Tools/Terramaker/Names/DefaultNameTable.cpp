/*
 * Reads a table of suggested names and descriptions into memory once, then serves them by index or
 * at random. The constructor walks the rows to the end and passes each field through ReadText;
 * after that only m_rows is used. The random getters draw an index and go through the indexed
 * getters, so they share their range check.
 */
#include "Terramaker/Names/DefaultNameTable.h"

#include "Base/Database/CDBTable.h"
#include "Base/Random.h"
#include "Base/Strings/CodePage.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

#include <cctype>

namespace terramaker
{
namespace
{
constexpr int kFieldSize = 256;

// The text is converted before it is cut, so the limit counts converted characters. A failed read
// throws, which ends the constructor, so no partly filled table object comes into being.
std::string ReadText(CDBTable& table, const char* field, std::size_t most)
{
  char buffer[kFieldSize] = {};
  if (!table.ReadString(field, buffer, sizeof buffer))
  {
    ThrowDbFormatted("DB Error: Error reading field '%s' Table '%s'", field, DbTableName(table));
  }
  return OemToAnsi(buffer).substr(0, most);
}

std::string Upper(std::string text)
{
  for (char& c : text)
  {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which accented letters give where char is signed.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}
}

DefaultNameTable::DefaultNameTable(const char* folder, IDBenvironment* environment, const char* fileName,
                                   bool upperDescriptions)
{
  CDBTable table = OpenDbTable(environment, folder, fileName, "");
  while (!table.Eof())
  {
    Row row;
    row.name = ReadText(table, "NAME", kMaxName);
    row.description = ReadText(table, "DESC", kMaxDescription);
    if (upperDescriptions)
    {
      row.description = Upper(row.description);
    }
    m_rows.push_back(std::move(row));
    table.Next();
  }
}

std::string DefaultNameTable::GetName(int index) const
{
  // The range is tested while the index is still signed; a negative one cast to size_t would
  // become huge. With 3 rows, 0 to 2 give a name and 3 gives the empty text.
  return index >= 0 && index < GetCount() ? m_rows[static_cast<std::size_t>(index)].name : std::string();
}

std::string DefaultNameTable::GetDescription(int index) const
{
  return index >= 0 && index < GetCount() ? m_rows[static_cast<std::size_t>(index)].description
                                          : std::string();
}

std::string DefaultNameTable::GetRandomName() const
{
  return GetName(static_cast<int>(RandomCrt(static_cast<unsigned>(GetCount()))));
}

std::string DefaultNameTable::GetRandomDescription() const
{
  return GetDescription(static_cast<int>(RandomCrt(static_cast<unsigned>(GetCount()))));
}
}

/*
 * Writes the entries as CSV, converts that to DBF and loads it as the interface texts, which the
 * destructor releases. When the conversion fails, nothing is loaded and m_error keeps the reason.
 */
#include "IdTextTable.h"

#include "App/Startup/LoadInterfText.h"
#include "Content/Tables/DbfTools.h"
#include "Interface/Texts/InterfText.h"
#include "TestFiles.h"

namespace zvtest
{
IdTextTable::IdTextTable(const std::vector<Entry>& entries)
{
  std::string rows = "TXT_ID:C:10,ENGLISH:C:254,FRENCH:C:254,GERMAN:C:254\n";
  for (const Entry& entry : entries)
  {
    // Entry {"X1", "%N%"} gives the row "X1,X1 %N%,,", with French and German left empty.
    rows += entry.first + "," + entry.first + (entry.second.empty() ? "" : " " + entry.second) + ",,\n";
  }
  const std::string csv = (m_dir / "Tapp.csv").string();
  WriteFile(csv, rows);
  if (!BuildDbfFromCsv((m_dir / "Tapp.dbf").string(), {csv}, m_error))
  {
    return;
  }
  m_log = std::make_unique<CLogFile>((m_dir / "texts.log").string().c_str());
  const InterfTextLoadResult loaded =
      LoadInterfText("Tapp.dbf", m_dir.Path().string().c_str(), 0, m_log.get());
  m_loaded = loaded.ok;
  m_error = loaded.message.c_str();
}

IdTextTable::~IdTextTable()
{
  ReleaseInterfText();
}
}

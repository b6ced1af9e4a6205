#pragma once

#include "Base/CLogFile.h"
#include "TestPaths.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zvtest
{
// An interface text table in a folder of its own whose texts are their
// identifiers followed by the placeholders they carry ("X005TA0047 %NUMBER%"),
// so that a built text shows which texts it joined and what went where.
// Loaded while the object lives.
class IdTextTable
{
public:
  using Entry = std::pair<std::string, std::string>; // identifier, placeholders
  explicit IdTextTable(const std::vector<Entry>& entries);
  ~IdTextTable();
  IdTextTable(const IdTextTable&) = delete;
  IdTextTable& operator=(const IdTextTable&) = delete;

  bool IsLoaded() const { return m_loaded; }
  const std::string& Error() const { return m_error; }

private:
  TempDir m_dir;
  std::unique_ptr<CLogFile> m_log;
  bool m_loaded = false;
  std::string m_error;
};
}

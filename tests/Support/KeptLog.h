#pragma once

#include "Base/CLogFile.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace zvtest
{
// A log that keeps its lines for the test instead of writing a file; lines
// may come from any thread.
class CKeptLog : public CLogFile
{
public:
  CKeptLog() : CLogFile("") {}
  void WriteLine(const char* text) override
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.emplace_back(text ? text : "");
  }
  std::vector<std::string> Lines() const
  {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lines;
  }
  bool Has(const std::string& line) const
  {
    const std::vector<std::string> lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

private:
  mutable std::mutex m_lock;
  std::vector<std::string> m_lines;
};
}

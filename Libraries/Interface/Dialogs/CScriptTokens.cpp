#include "Interface/Dialogs/CScriptTokens.h"

#include "Interface/Dialogs/ScriptText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{
// Every blank ends a field as a space does: a vertical tab or form feed
// kept inside a name would be trimmed off the line it is written back to.
bool IsSeparator(char c)
{
  return c == ',' || IsScriptBlank(c);
}
}

bool CScriptTokens::HasMore() const
{
  for (std::size_t i = m_position; i < m_line.size(); ++i)
    if (!IsScriptBlank(m_line[i]))
      return true;
  return false;
}

std::string CScriptTokens::Next()
{
  while (m_position < m_line.size() && IsScriptBlank(m_line[m_position]))
    ++m_position;
  const std::size_t start = m_position;
  while (m_position < m_line.size() && !IsSeparator(m_line[m_position]))
    ++m_position;
  std::string token(m_line.substr(start, m_position - start));
  if (m_position < m_line.size())
    ++m_position;
  return token;
}

std::int32_t CScriptTokens::NextInt()
{
  const std::string token = Next();
  errno = 0;
  const long long value = std::strtoll(token.c_str(), nullptr, 10);
  if (value > INT32_MAX)
    return INT32_MAX;
  if (value < INT32_MIN)
    return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

#pragma once

#include "Base/CKelmoraID.h"

// The 10-character text form of an identifier, for messages.
class IdString
{
public:
  explicit IdString(const CKelmoraID& id) noexcept { id.ToString(m_text); }
  const char* c_str() const noexcept { return m_text; }

private:
  char m_text[11] = {};
};

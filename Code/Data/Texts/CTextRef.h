#pragma once

#include "Base/CKelmoraID.h"

class CTextTable;

// A record's reference to one text of the text table; resolved in the loaded
// language whenever it is asked.
class CTextRef
{
public:
  CTextRef() noexcept = default;
  CTextRef(const CTextTable* table, const CKelmoraID& id) noexcept : m_table(table), m_id(id) {}

  // The text, or the empty text when the reference has no table. Never null.
  const char* GetText() const;
  const CKelmoraID& GetId() const noexcept { return m_id; }
  const CTextTable* GetTable() const noexcept { return m_table; }

private:
  const CTextTable* m_table = nullptr;
  CKelmoraID m_id;
};

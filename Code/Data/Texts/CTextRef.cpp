/*
 * Asks the table at each call and keeps no text itself.
 */
#include "Data/Texts/CTextRef.h"

#include "Base/Texts/CTextTable.h"

const char* CTextRef::GetText() const
{
  return m_table != nullptr ? m_table->GetText(m_id) : "";
}

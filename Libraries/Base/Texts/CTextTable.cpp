/*
 * Reads one text from the sorted table by its identifier.
 */
#include "Base/Texts/CTextTable.h"

const char* CTextTable::GetText(const CKelmoraID& id) const
{
  const auto it = Find(id);
  return it != End() ? it->second.c_str() : "";
}

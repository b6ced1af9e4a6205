#include "Client/Session/ClientTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Texts/CTextTable.h"

ky_string ClientText(const char* textId)
{
  const CTextTable* table = LoadedTable(&CGlobalData::GetTextTable);
  return ky_string(table != nullptr ? table->GetText(CKelmoraID(textId)) : "");
}

ky_string ClientTextWithPlayer(const char* textId, const char* name)
{
  ky_string text = ClientText(textId);
  ReplacePlaceholder(text, "%PLAYER%", name);
  return text;
}

/*
 * Looks up interface texts by identifier, from the source the application has set or, while that
 * is empty, from the game data's text table.
 */
#include "Client/Session/ClientTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Loading/LoadedTables.h"

namespace
{
ClientTextSource& ClientTextSourceHolder()
{
  // Created on first use and never deleted, so it can be used during static initialisation and at
  // exit.
  static auto* source = new ClientTextSource;
  return *source;
}
}

void SetClientTextSource(ClientTextSource source)
{
  ClientTextSourceHolder() = std::move(source);
}

ky_string ClientText(const char* textId)
{
  if (ClientTextSourceHolder())
    return ky_string(ClientTextSourceHolder()(textId).c_str());
  const CTextTable* table = LoadedTable(&CGlobalData::GetTextTable);
  return ky_string(table != nullptr ? table->GetText(CKelmoraID(textId)) : "");
}

ky_string ClientTextWithPlayer(const char* textId, const char* name)
{
  ky_string text = ClientText(textId);
  ReplacePlaceholder(text, "%PLAYER%", name);
  return text;
}

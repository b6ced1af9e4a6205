/*
 * Reads the chat lines of one language and groups them by race and category. The language picks a
 * single text column for the whole table; each row is then converted, and its line goes to the
 * object of its pair, which is created on first use. Loading does not require every pair to be
 * present: Validate checks that separately, against the races and categories of the registry.
 */
#include "Data/World/CAiMessagesTable.h"

#include "Base/Database/CDBTable.h"
#include "Base/Strings/CodePage.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Texts/Language.h"

namespace
{
using CategoryList = ky_vector<OwnerPtr<CAiMessageCategory>>;

// A linear search shared by loading and by Find. Categories are compared by identifier, not by
// text.
CAiMessageCategory* FindCategory(const CategoryList& categories, const CKelmoraID& race,
                                 const LAiMsgCategory& category)
{
  for (const OwnerPtr<CAiMessageCategory>& entry : categories)
  {
    if (entry->GetRaceId() == race && entry->GetCategory().GetId() == category.GetId())
    {
      return entry.Get();
    }
  }
  return nullptr;
}

// The object of the pair, appended when the list has none yet.
CAiMessageCategory& CategoryOf(CategoryList& categories, const CKelmoraID& race,
                               const LAiMsgCategory& category)
{
  if (CAiMessageCategory* found = FindCategory(categories, race, category))
  {
    return *found;
  }
  // The list owns the objects through pointers, so an object stays where it is when the list
  // grows.
  categories.push_back(OwnerPtr<CAiMessageCategory>(new CAiMessageCategory(race, category)));
  return *categories.back();
}

void ReadMessageRow(CDBTable& row, CategoryList& categories, const CGlobalData& registry, const char* column)
{
  CKelmoraID race;
  ReadIdField(race, row, "RACE_ID");
  LAiMsgCategory category;
  ReadEnumField(category, row, "MSG_CAT", registry.GetAiMsgCategories());
  // Much larger than the 64 characters a line may have, so that a line of, say, 70 can be read
  // whole and then refused by AddLine.
  char line[256] = {};
  ReadStringField(line, row, column);
  // Converted before it is stored, so the lines kept are already in the ANSI code page.
  OemToAnsiInPlace(line);
  if (!CategoryOf(categories, race, category).AddLine(line))
  {
    ThrowDbFormatted("DB: Error string. Table '%s'. Query '%s'", DbTableName(row), DbTableQuery(row));
  }
}
}

CAiMessagesTable::CAiMessagesTable(const char* folder, IDBenvironment* environment,
                                   const CGlobalData& registry)
{
  CDBTable rows = OpenDbTable(environment, folder, "TAiMsg.dbf", "");
  // An empty column name means the language has no column. This is tested before the first row, as
  // the name is used for every row.
  const char* column = LanguageColumn(registry.GetLanguage());
  if (*column == '\0')
  {
    ThrowDbFormatted("DB: Invalid language '%d'. Table '%s'", registry.GetLanguage(), DbTableName(rows));
  }
  // The lambda carries the column name along, because the row function otherwise gets just the
  // row, the list and the registry.
  ForEachRow(
      rows,
      [column](CDBTable& row, CategoryList& categories, const CGlobalData& data)
      { ReadMessageRow(row, categories, data, column); },
      m_categories, registry);
}

CAiMessagesTable::~CAiMessagesTable() = default;

void CAiMessagesTable::Validate(const CGlobalData& registry) const
{
  const TGlobalTable* races = registry.GetRaces();
  const LAiMsgCategoryTable* categories = registry.GetAiMsgCategories();
  // Without the races or the categories there is nothing to compare with, so the check ends
  // without an error. Call it after both are loaded.
  if (races == nullptr || categories == nullptr)
  {
    return;
  }
  for (const TGlobalTable::Entry& race : *races)
  {
    for (const EnumEntry& entry : categories->GetEntries())
    {
      const CAiMessageCategory* lines = Find(race.first, categories->FindById(entry.id));
      if (lines == nullptr || lines->GetCount() == 0)
      {
        // The cast serves only the message; a race entry of another type is reported with an empty
        // name. The first gap found ends the check.
        const TRaceType* type = dynamic_cast<const TRaceType*>(race.second);
        ThrowDbFormatted("Missing Ai Message category %s for Race %s", entry.text.c_str(),
                         type != nullptr ? type->GetName() : "");
      }
    }
  }
}

CAiMessageCategory* CAiMessagesTable::Find(const CKelmoraID& race, const LAiMsgCategory& category) const
{
  return FindCategory(m_categories, race, category);
}

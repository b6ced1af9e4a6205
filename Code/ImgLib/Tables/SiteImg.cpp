/*
 * Reads a site category and its map picture from each row and appends the pair in row order, so an
 * index is a row position. Category texts are resolved against the site categories of the global
 * data, fetched once before the loop.
 */
#include "ImgLib/Tables/SiteImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

#include <algorithm>

namespace
{
constexpr const char* kSiteImgTable = "ISITE.DBF";
}

SiteImg::SiteImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  CDBTable rows = OpenDbTable(environment, folder, kSiteImgTable, "");
  while (!rows.Eof())
  {
    LSiteCategory site;
    ReadEnumField(site, rows, "LOOKUP", global != nullptr ? global->GetSiteCategories() : nullptr);
    CImgID name;
    ReadMapImageName(name, rows, "IMGID");
    if (!IsValidImageName(name.c_str()))
    {
      ThrowDbFormatted("LSiteCategory: Error Invalid Image ID '%s', Table '%s'", name.c_str(), kSiteImgTable);
    }
    // A second picture of a category would never be shown.
    if (std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == site; }))
    {
      ThrowDbFormatted("LSiteCategory: Error duplicate site, Table '%s'", kSiteImgTable);
    }
    // Only the category has to be unique; two categories may name the same picture.
    m_entries.emplace_back(site, name);
    rows.Next();
  }
}

const SiteImg::Entry* SiteImg::GetEntry(int index) const
{
  // The sign is tested before the cast, so -1 gives null instead of turning into a huge index.
  return index >= 0 && index < GetCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

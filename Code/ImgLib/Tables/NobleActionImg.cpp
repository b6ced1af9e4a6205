/*
 * Reads pairs of action category and picture into a list and searches it on request. Rows are
 * appended without a test for repeats, and the search settles which one counts.
 */
#include "ImgLib/Tables/NobleActionImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"

namespace
{
constexpr const char* kNobleActionImgTable = "IACTION.DBF";
}

NobleActionImg::NobleActionImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  CDBTable rows = OpenDbTable(environment, folder, kNobleActionImgTable, "");
  while (!rows.Eof())
  {
    LNobleActionCat action;
    ReadEnumField(action, rows, "LOOKUP", global != nullptr ? global->GetNobleActionCategories() : nullptr);
    char name[9] = {};
    ReadNameField(name, rows, "IMGID");
    CImgID picture;
    SetImageNameUpper(picture, name);
    m_entries.emplace_back(action, picture);
    rows.Next();
  }
}

const char* NobleActionImg::GetImageName(CImgID& out, const LNobleActionCat& action) const
{
  out = CImgID();
  // Runs to the end without a break, so a later row overwrites an earlier one: with pictures A and
  // then B for one category, the result is B.
  for (const auto& entry : m_entries)
  {
    if (entry.first == action)
    {
      out = entry.second;
    }
  }
  return out.c_str();
}

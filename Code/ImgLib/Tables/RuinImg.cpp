/*
 * Reads the ruin picture pairs into a vector in row order and refuses a bad row before storing it,
 * so an index is a row position. Lookups return pointers into that vector, which no method changes
 * once the constructor is done.
 */
#include "ImgLib/Tables/RuinImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

#include <algorithm>

namespace
{
constexpr const char* kTableName = "IRUIN.DBF";

void CheckName(const CImgID& name)
{
  if (!IsValidImageName(name.c_str()))
  {
    ThrowDbFormatted("LRuinCategory: Error Invalid Image ID '%s', Table '%s'", name.c_str(), kTableName);
  }
}
}

RuinImg::RuinImg(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    Entry pair;
    ReadMapImageName(pair.first, rows, "IMGID1");
    ReadMapImageName(pair.second, rows, "IMGID2");
    CheckName(pair.first);
    CheckName(pair.second);
    // Either half alone makes a twin: after (A, B), both (A, C) and (C, B) are refused, but (B, A)
    // passes because halves are compared place by place.
    const bool twin =
        std::any_of(m_entries.begin(), m_entries.end(),
                    [&](const Entry& e) { return e.first == pair.first || e.second == pair.second; });
    if (twin)
    {
      ThrowDbFormatted("LRuinCategory: Error duplicate ruin, Table '%s'", kTableName);
    }
    m_entries.push_back(pair);
    rows.Next();
  }
}

const RuinImg::Entry* RuinImg::GetEntry(int index) const
{
  return index >= 0 && index < GetCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

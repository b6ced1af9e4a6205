/*
 * Reads three map pictures per race: one for the owner and two for stacks, in a capital and in a
 * village. The constructor fills a map keyed by race, and the three getters share Find for the row
 * and Answer for the copy into the caller's field. The picture for no owner is a fixed name and
 * needs no table.
 */
#include "ImgLib/Tables/RaceFortImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kTableName = "IFRACTOW.DBF";

// Turns a null pointer into the empty name, so the getters never return null and never leave an
// old name in the field.
const char* Answer(CImgID& out, const CImgID* name)
{
  out = name != nullptr ? *name : CImgID();
  return out.c_str();
}
}

RaceFortImg::RaceFortImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    LRaceCategory race;
    ReadEnumField(race, rows, "RACE", global != nullptr ? global->GetRaceCategories() : nullptr);
    // Must precede the assignment to the map, which would replace the earlier race's marks without
    // notice.
    if (m_marks.count(race) != 0)
    {
      ThrowDbFormatted("LRaceCategory: Error duplicate race, Table '%s'", kTableName);
    }
    SMarks marks;
    ReadMapImageName(marks.owner, rows, "OWNER");
    ReadMapImageName(marks.capitalStack, rows, "S_CAPITAL");
    ReadMapImageName(marks.villageStack, rows, "S_VILLAGE");
    m_marks[race] = marks;
    rows.Next();
  }
  // Runs after the last row, since only then is it known which races the table lacks.
  CheckFourRaces(m_marks, kTableName);
}

const RaceFortImg::SMarks* RaceFortImg::Find(const LRaceCategory& race) const
{
  const auto found = m_marks.find(race);
  // Points into the map itself, which no longer changes once the constructor is done.
  return found != m_marks.end() ? &found->second : nullptr;
}

const char* RaceFortImg::GetOwnerImage(CImgID& out, const LRaceCategory& race) const
{
  const SMarks* marks = Find(race);
  return Answer(out, marks != nullptr ? &marks->owner : nullptr);
}

const char* RaceFortImg::GetCapitalStackImage(CImgID& out, const LRaceCategory& race) const
{
  const SMarks* marks = Find(race);
  return Answer(out, marks != nullptr ? &marks->capitalStack : nullptr);
}

const char* RaceFortImg::GetVillageStackImage(CImgID& out, const LRaceCategory& race) const
{
  const SMarks* marks = Find(race);
  return Answer(out, marks != nullptr ? &marks->villageStack : nullptr);
}

const char* RaceFortImg::GetNoOwnerImage(CImgID& out)
{
  SetImageNameUpper(out, "GRFN0008");
  return out.c_str();
}

#include "ImgLib/Tables/AmbientMusic.h"

#include "Base/Database/CDBTable.h"
#include "Base/Random.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kTableName = "IMusic.dbf";
// 0 or 1 once drawn; -1 until the first pick of the process.
int g_alternation = -1;
}

AmbientMusic::AmbientMusic(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    CImgID name;
    ReadSoundName(name, rows, "FILENAME");
    bool ambient = false;
    ReadBoolField(ambient, rows, "AMBIENT");
    (ambient ? m_ambient : m_other).names.emplace_back(name.c_str());
    rows.Next();
  }
}

void AmbientMusic::ResetAlternation()
{
  g_alternation = -1;
}

const char* AmbientMusic::GetNextTrack()
{
  if (g_alternation < 0)
  {
    g_alternation = static_cast<int>(RandomCrt(2));
  }
  const int taken = g_alternation;
  g_alternation = 1 - taken;
  // A list left empty hands its turn to the other, so that a map with one
  // kind of track keeps its music.
  const bool ambient = !m_ambient.names.empty() && (taken == 0 || m_other.names.empty());
  return Pick(ambient ? m_ambient : m_other);
}

const char* AmbientMusic::Pick(SList& list)
{
  const unsigned count = static_cast<unsigned>(list.names.size());
  if (count == 0)
  {
    return nullptr;
  }
  int pick = static_cast<int>(RandomCrt(count));
  while (count >= 2 && pick == list.last)
  {
    pick = static_cast<int>(RandomCrt(count));
  }
  list.last = pick;
  return list.names[static_cast<size_t>(pick)].c_str();
}

/*
 * Loads the image tables as one object and shares it through a single holder. Load runs Read and
 * then Install; a caller may also run these two itself, with Read filling a pointer of its own and
 * Install publishing it. A database exception from the layers or from a table ends in Read as a
 * failed result, and the holder stays as it was.
 */
#include "ImgLib/Tables/ImgData.h"

#include "Base/Shell/CGlobalServices.h"
#include "Data/Loading/KyDbException.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/BuildingImg.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/DeadLeaderSnd.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/LiberationImg.h"
#include "ImgLib/Tables/NobleActionImg.h"
#include "ImgLib/Tables/RaceFortImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "ImgLib/Tables/UnitImg.h"

namespace
{
SmartPtr<ImgData> g_tables;
}

ImgLoadResult ImgData::Load(const char* folder, IDBenvironment* environment)
{
  // Tested before Read, which resets the layer numbers whether or not tables are installed.
  if (g_tables)
  {
    return {true, ""};
  }
  SmartPtr<ImgData> tables;
  const ImgLoadResult result = Read(folder, environment, tables);
  if (result.ok)
  {
    Install(tables);
  }
  return result;
}

ImgLoadResult ImgData::Read(const char* folder, IDBenvironment* environment, SmartPtr<ImgData>& tables)
{
  try
  {
    // The layers keep their numbers for the program; a load that failed
    // before may have numbered some of them already.
    LIsoLayer::Reset();
    LIsoLayer::Load(folder, environment);
    // If a table's constructor throws, this Reset is never reached and the caller's pointer keeps
    // its old value.
    tables.Reset(new ImgData(folder, environment));
  }
  catch (const KyDbException& e)
  {
    // Only database exceptions become a result; others pass through to the caller.
    return {false, e.what()};
  }
  return {true, ""};
}

void ImgData::Install(const SmartPtr<ImgData>& tables)
{
  // The first installed set stays, so references taken from it are not cut off by a later one.
  if (g_tables || !tables)
  {
    return;
  }
  g_tables = tables;
  // Hands over Destroy together with the name, once per installation because of the test above.
  CGlobalServices::Started("ImgData", &ImgData::Destroy);
}

SmartPtr<ImgData> ImgData::Get()
{
  return g_tables;
}

void ImgData::Destroy()
{
  // Gives up only the holder's share; a pointer obtained from Get still holds its own.
  g_tables.Reset();
}

// Members are built in the order of their declaration in the class, not of this list, so a change
// of the loading order must be made there too. When one table throws, those already built are
// released by their owners and the destructor body does not run.
ImgData::ImgData(const char* folder, IDBenvironment* environment)
    : m_capitals(new CapitalImg(folder, environment)), m_towns(new TownImgTable(folder, environment)),
      m_raceForts(new RaceFortImg(folder, environment)), m_stacks(new StackImg(folder, environment)),
      m_units(new UnitImg(folder, environment)), m_landmarks(new LandmarkImg(folder, environment)),
      m_bags(new BagImg(folder, environment)), m_spells(new SpellImg(folder, environment)),
      m_buildings(new BuildingImg(folder, environment)), m_music(new AmbientMusic(folder, environment)),
      m_sites(new SiteImg(folder, environment)), m_ruins(new RuinImg(folder, environment)),
      m_deadLeaders(new DeadLeaderSnd(folder, environment)),
      m_liberations(new LiberationImg(folder, environment)),
      m_nobleActions(new NobleActionImg(folder, environment))
{
}

ImgData::~ImgData()
{
  // Tables go from the last loaded to the first.
  m_nobleActions.Reset();
  m_liberations.Reset();
  m_deadLeaders.Reset();
  m_ruins.Reset();
  m_sites.Reset();
  m_music.Reset();
  m_buildings.Reset();
  m_spells.Reset();
  m_bags.Reset();
  m_landmarks.Reset();
  m_units.Reset();
  m_stacks.Reset();
  m_raceForts.Reset();
  m_towns.Reset();
  m_capitals.Reset();
}

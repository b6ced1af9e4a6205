#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "ImgLib/Images/ImgLoadResult.h"

class AmbientMusic;
class BagImg;
class BuildingImg;
class CapitalImg;
class DeadLeaderSnd;
class IDBenvironment;
class LandmarkImg;
class LiberationImg;
class NobleActionImg;
class RaceFortImg;
class RuinImg;
class SiteImg;
class SpellImg;
class StackImg;
class TownImgTable;
class UnitImg;

// The image tables of the "imgdata" folder, loaded once at start and kept
// for the life of the program: which picture, clip or sound belongs to each
// game object. Users take Get() for one look-up and drop it right after.
class ImgData
{
public:
  // Reads the iso layers, then the fifteen tables, in their fixed order;
  // the first table that fails gives its message and leaves no holder. A
  // second call after a success reads nothing.
  static ImgLoadResult Load(const char* folder, IDBenvironment* environment);
  // Load in two halves, for a reading done ahead on another thread: Read
  // numbers the iso layers and reads the tables into tables without making
  // them the program's; Install makes them so (nothing when tables are
  // already installed) and announces the service. Nothing may use the
  // layers while Read runs.
  static ImgLoadResult Read(const char* folder, IDBenvironment* environment, SmartPtr<ImgData>& tables);
  static void Install(const SmartPtr<ImgData>& tables);
  // Null before a successful load.
  static SmartPtr<ImgData> Get();
  // Drops the holder (program exit).
  static void Destroy();

  ~ImgData();
  ImgData(const ImgData&) = delete;
  ImgData& operator=(const ImgData&) = delete;

  const CapitalImg& GetCapitals() const { return *m_capitals; }
  const TownImgTable& GetTowns() const { return *m_towns; }
  const RaceFortImg& GetRaceForts() const { return *m_raceForts; }
  const StackImg& GetStacks() const { return *m_stacks; }
  const UnitImg& GetUnits() const { return *m_units; }
  const LandmarkImg& GetLandmarks() const { return *m_landmarks; }
  const BagImg& GetBags() const { return *m_bags; }
  const SpellImg& GetSpells() const { return *m_spells; }
  const BuildingImg& GetBuildings() const { return *m_buildings; }
  // The music picks remember their last track, so the table is not const.
  AmbientMusic& GetMusic() const { return *m_music; }
  const SiteImg& GetSites() const { return *m_sites; }
  const RuinImg& GetRuins() const { return *m_ruins; }
  const DeadLeaderSnd& GetDeadLeaderSounds() const { return *m_deadLeaders; }
  const LiberationImg& GetLiberations() const { return *m_liberations; }
  const NobleActionImg& GetNobleActions() const { return *m_nobleActions; }

private:
  ImgData(const char* folder, IDBenvironment* environment);

  // Destroyed in reverse order of loading.
  OwnerPtr<CapitalImg> m_capitals;
  OwnerPtr<TownImgTable> m_towns;
  OwnerPtr<RaceFortImg> m_raceForts;
  OwnerPtr<StackImg> m_stacks;
  OwnerPtr<UnitImg> m_units;
  OwnerPtr<LandmarkImg> m_landmarks;
  OwnerPtr<BagImg> m_bags;
  OwnerPtr<SpellImg> m_spells;
  OwnerPtr<BuildingImg> m_buildings;
  OwnerPtr<AmbientMusic> m_music;
  OwnerPtr<SiteImg> m_sites;
  OwnerPtr<RuinImg> m_ruins;
  OwnerPtr<DeadLeaderSnd> m_deadLeaders;
  OwnerPtr<LiberationImg> m_liberations;
  OwnerPtr<NobleActionImg> m_nobleActions;
};

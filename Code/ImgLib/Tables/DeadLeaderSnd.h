#pragma once

#include "ImgLib/Images/ImageNames.h"

#include <cstdint>
#include <string>
#include <vector>

class IDBenvironment;
class LRaceCategory;

// The sounds of a stack whose leader is dead, by the race of its owner
// ("irace.dbf"): the first record of a race answers; a race without one
// gives empty names.
class DeadLeaderSnd
{
public:
  DeadLeaderSnd(const char* folder, IDBenvironment* environment);
  // The acknowledgement, followed by "2" half of the time (an empty name
  // stays empty).
  std::string GetAckSound(const LRaceCategory& race) const;
  const char* GetMoveSound(const LRaceCategory& race) const;
  // The idle sound, its last character replaced by "2" half of the time.
  std::string GetIdleSound(const LRaceCategory& race) const;
  const char* GetAttackSound(const LRaceCategory& race) const;

private:
  struct SRecord
  {
    int32_t race = 0;
    CImgID ack, move, idle, attack;
  };
  const SRecord* Find(const LRaceCategory& race) const;

  std::vector<SRecord> m_records;
};

#pragma once

#include "Base/CKelmoraID.h"
#include "ImgLib/Images/ImageNames.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class CDBTable;
class IDBenvironment;
class LRaceCategory;

// The map pictures and sounds of a stack by the unit type of its leader
// ("istack.dbf"): standing and moving pictures, and the acknowledgement,
// move, idle and killed sounds.
class StackImg
{
public:
  // An unknown or repeated leader, a leader type without a row, a picture
  // that is no map image name or a sound name that is not letters and
  // digits throws KyDbException.
  StackImg(const char* folder, IDBenvironment* environment);

  // The stored pictures rebuilt with the facing as variant (0..8; any other
  // gives the empty name, as does a leader without an entry).
  const char* GetStoppedImage(CImgID& out, const CKelmoraID& leader, int variant) const;
  const char* GetMovingImage(CImgID& out, const CKelmoraID& leader, int variant) const;
  // A stack on water: "A", "UN", the race letter (N for none or another
  // race), 999 and the variant.
  static const char* GetBoatImage(CImgID& out, const LRaceCategory* race, int variant);
  // The race's stack (number 888; "A" when animated, else "G"); without a
  // race the leader's stopped picture.
  const char* GetRaceStackImage(CImgID& out, const LRaceCategory* race, const CKelmoraID& leader, int variant,
                                bool animated) const;

  // The acknowledgement, followed by "2" half of the time.
  std::string GetAckNoSound(const CKelmoraID& leader) const;
  const char* GetAckMoveSound(const CKelmoraID& leader) const;
  const char* GetMoveSound(const CKelmoraID& leader) const;
  // The idle sound, its fourth character set to "2" half of the time.
  std::string GetIdleSound(const CKelmoraID& leader) const;
  const char* GetKilledSound(const CKelmoraID& leader) const;

private:
  struct SEntry
  {
    CImgID stopped, moving;
    int32_t speed = 0;
    CImgID ackNo, ackMove, move, idle, killed;
  };
  const SEntry* Find(const CKelmoraID& leader) const;
  void ReadEntry(CDBTable& rows);

  std::unordered_map<CKelmoraID, SEntry> m_entries;
};

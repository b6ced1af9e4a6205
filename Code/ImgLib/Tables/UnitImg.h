#pragma once

#include "Base/CKelmoraID.h"
#include "ImgLib/Images/ImageNames.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class CDBTable;
class IDBenvironment;

// The pictures, clips and hit sound of every unit type ("iunit.dbf"): the
// face, the base names of its own battle clip, its spell clip and its
// individual spell clip with the frames at which targets react.
class UnitImg
{
public:
  // An unknown, repeated or missing unit, a face that is not 8 characters, a
  // hit sound that is neither empty nor 8 characters, or an individual
  // spell clip that does not end in its count digit throws KyDbException.
  UnitImg(const char* folder, IDBenvironment* environment);

  // "" when the unit has no entry, as for the other names.
  const char* GetFaceName(const CKelmoraID& unit) const;
  // The hit sound (hit set), else the unit clip (move set), else the spell
  // clip.
  const char* GetBaseName(const CKelmoraID& unit, bool move, bool hit) const;
  // The clip's file: its last character replaced by the side letter ("A"
  // for the first side, else "D") and ".SMK"; out stays as it is for a unit
  // without an entry.
  void GetUnitClipName(const CKelmoraID& unit, bool firstSide, std::string& out) const;
  // As the unit clip; a clip of one side always takes "A".
  void GetSpellClipName(const CKelmoraID& unit, bool firstSide, std::string& out) const;
  // The side letter goes before the count digit.
  void GetIndivClipName(const CKelmoraID& unit, bool firstSide, std::string& out) const;
  const char* GetIndivSpellName(const CKelmoraID& unit) const;
  // The reaction frames; -1 without an entry.
  int GetUnitFrame(const CKelmoraID& unit) const;
  int GetSpellFrame(const CKelmoraID& unit) const;

private:
  struct SEntry
  {
    CImgID face, hit, unitClip, spellClip, indivClip;
    int8_t unitFrame = 0, spellFrame = 0, indivFrame = 0;
    bool spellTwoSides = false, indivTwoSides = false;
  };
  const SEntry* Find(const CKelmoraID& unit) const;
  void ReadEntry(CDBTable& rows);

  std::unordered_map<CKelmoraID, SEntry> m_entries;
};

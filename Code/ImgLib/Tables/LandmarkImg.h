#pragma once

#include "Base/CKelmoraID.h"
#include "ImgLib/Images/ImageNames.h"

#include <unordered_map>

class IDBenvironment;

// The map picture of each landmark type and whether it lies flat on the
// ground ("ILmark.dbf": LMARK_ID, IMG_ID, GROUND).
class LandmarkImg
{
public:
  // An unknown or repeated landmark type or a name that is no map image
  // name throws KyDbException.
  LandmarkImg(const char* folder, IDBenvironment* environment);
  // The empty name for a type without an entry.
  const char* GetImage(CImgID& out, const CKelmoraID& landmark) const;
  // False for a type without an entry.
  bool IsGround(const CKelmoraID& landmark) const;

private:
  struct SEntry
  {
    CImgID image;
    bool ground = false;
  };
  std::unordered_map<CKelmoraID, SEntry> m_entries;
};

#pragma once

#include "ImgLib/Images/ImageNames.h"

#include <cstdint>
#include <map>

class IDBenvironment;

// The village's picture of each size 1..5 ("ITOWN.DBF": SIZE, IMGID).
class TownImgTable
{
public:
  // A size outside 1..5 or twice, a size missing, or a name that is no map
  // image name throws KyDbException.
  TownImgTable(const char* folder, IDBenvironment* environment);
  const char* GetImage(CImgID& out, int32_t size) const;

private:
  std::map<int32_t, CImgID> m_images;
};

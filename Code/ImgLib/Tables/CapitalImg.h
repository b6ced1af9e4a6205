#pragma once

#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/Tables/RaceTableCheck.h"

#include <map>

class IDBenvironment;

// The capital's picture of each race ("ICAPITAL.DBF": LOOKUP, IMGID).
class CapitalImg
{
public:
  // A race twice or missing, or a name that is no map image name, throws
  // KyDbException.
  CapitalImg(const char* folder, IDBenvironment* environment);
  // The race's picture into out (empty when the race has none).
  const char* GetImage(CImgID& out, const LRaceCategory& race) const;

private:
  std::map<LRaceCategory, CImgID, RaceOrder> m_images;
};

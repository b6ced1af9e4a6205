#pragma once

#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/Tables/RaceTableCheck.h"

#include <map>

class IDBenvironment;

// The race marks of cities ("IFRACTOW.DBF": RACE, OWNER, S_CAPITAL,
// S_VILLAGE): the flag of a village's owner and the shield of a stack in a
// capital or a village; a stack without owner in a city shows "GRFN0008".
class RaceFortImg
{
public:
  RaceFortImg(const char* folder, IDBenvironment* environment);
  const char* GetOwnerImage(CImgID& out, const LRaceCategory& race) const;
  const char* GetCapitalStackImage(CImgID& out, const LRaceCategory& race) const;
  const char* GetVillageStackImage(CImgID& out, const LRaceCategory& race) const;
  static const char* GetNoOwnerImage(CImgID& out);

private:
  struct SMarks
  {
    CImgID owner, capitalStack, villageStack;
  };
  const SMarks* Find(const LRaceCategory& race) const;

  std::map<LRaceCategory, SMarks, RaceOrder> m_marks;
};

#pragma once

#include "Data/Enums/Enumerations.h"
#include "ImgLib/Images/ImageNames.h"

#include <utility>
#include <vector>

class IDBenvironment;

// The picture of each kind of noble action's result, in file order
// ("IACTION.DBF": LOOKUP, IMGID); a picture of the symbol set.
class NobleActionImg
{
public:
  // An unknown category or a name longer than 8 characters throws
  // KyDbException.
  NobleActionImg(const char* folder, IDBenvironment* environment);
  // The last row of the category wins; the empty name when it has none.
  const char* GetImageName(CImgID& out, const LNobleActionCat& action) const;

private:
  std::vector<std::pair<LNobleActionCat, CImgID>> m_entries;
};

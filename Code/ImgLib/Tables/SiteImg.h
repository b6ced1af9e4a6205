#pragma once

#include "Data/Enums/Enumerations.h"
#include "ImgLib/Images/ImageNames.h"

#include <utility>
#include <vector>

class IDBenvironment;

// The map picture of each site category, in file order ("ISITE.DBF":
// LOOKUP, IMGID).
class SiteImg
{
public:
  using Entry = std::pair<LSiteCategory, CImgID>;

  // An unknown category, a category listed twice or a name that is no map
  // image name throws KyDbException.
  SiteImg(const char* folder, IDBenvironment* environment);
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // Null outside 0..count-1.
  const Entry* GetEntry(int index) const;

private:
  std::vector<Entry> m_entries;
};

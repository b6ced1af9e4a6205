#pragma once

#include "ImgLib/Images/ImageNames.h"

#include <utility>
#include <vector>

class IDBenvironment;

// The pairs of ruin pictures, in file order ("IRUIN.DBF": IMGID1, IMGID2).
class RuinImg
{
public:
  using Entry = std::pair<CImgID, CImgID>;

  // A name that is no map image name, or a pair whose first or second name
  // an earlier pair has in the same place, throws KyDbException.
  RuinImg(const char* folder, IDBenvironment* environment);
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // Null outside 0..count-1.
  const Entry* GetEntry(int index) const;

private:
  std::vector<Entry> m_entries;
};

#pragma once

#include "ImgLib/Images/ImageNames.h"

#include <vector>

class IDBenvironment;

// The pictures a village may show once freed ("ILib.DBF", field IMGID), in
// file order.
class LiberationImg
{
public:
  // Reads the table; a name listed twice (after cutting to 8 characters and
  // upper-casing) throws KyDbException.
  LiberationImg(const char* folder, IDBenvironment* environment);
  int GetCount() const { return static_cast<int>(m_names.size()); }
  // The name at the index, or null outside 0..count - 1.
  const char* GetName(int index) const;
  // The index of the name (cut to 8 characters and upper-cased), 0 when no
  // name of the table is equal.
  int IndexOf(const char* name) const;

private:
  std::vector<CImgID> m_names;
};

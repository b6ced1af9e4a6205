#pragma once

#include "ImgLib/Images/ImageNames.h"

#include <vector>

class IDBenvironment;

// The pictures of bags on the map ("IBag.dbf", field IMG_ID), sorted by name.
class BagImg
{
public:
  // Reads the table; a bad name or one listed twice (letter case does not
  // count) throws KyDbException.
  BagImg(const char* folder, IDBenvironment* environment);
  int GetCount() const { return static_cast<int>(m_names.size()); }
  // The name at the index, or null outside 0..count - 1.
  const char* GetName(int index) const;
  // The picture of a bag lying on water, "GITN0028", written into the field.
  static const char* GetDefaultName(CImgID& field);

private:
  std::vector<CImgID> m_names;
};

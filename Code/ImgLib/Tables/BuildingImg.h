#pragma once

#include "Base/CKelmoraID.h"
#include "ImgLib/Images/ImageNames.h"

#include <unordered_map>

class IDBenvironment;

// The icon of every building type ("IBUILD.DBF": BUILD_ID, ICON), a picture
// of the icon set.
class BuildingImg
{
public:
  // An unknown, repeated or unlisted building type or an icon name longer
  // than 8 characters throws KyDbException.
  BuildingImg(const char* folder, IDBenvironment* environment);
  // Null for a type without an entry.
  const char* GetIconName(const CKelmoraID& building) const;

private:
  std::unordered_map<CKelmoraID, CImgID> m_icons;
};

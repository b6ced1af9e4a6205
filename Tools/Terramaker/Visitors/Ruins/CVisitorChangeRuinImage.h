#pragma once

#include "Terramaker/Visitors/Ruins/CRuinEditVisitor.h"

#include <string>

namespace terramaker
{
// Sets a ruin's two pictures (at most 8 characters each; null names are
// empty).
class CVisitorChangeRuinImage : public CRuinEditVisitor
{
public:
  CVisitorChangeRuinImage(const CKelmoraID& ruinId, const char* normalImage, const char* lootedImage,
                          IKelmoraObjectMap* objectMap);

protected:
  bool ChangeRuin(CKelRuin& ruin) override;

private:
  std::string m_normalImage;
  std::string m_lootedImage;
};

bool ApplyChangeRuinImage(const CKelmoraID& ruinId, const char* normalImage, const char* lootedImage,
                          IKelmoraObjectMap* objectMap, int mode);
}

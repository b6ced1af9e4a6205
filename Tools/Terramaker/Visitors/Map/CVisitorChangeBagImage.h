#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Gives a listed bag another picture (at most 8 characters are kept; null
// is the empty name).
class CVisitorChangeBagImage : public CEditorVisitor
{
public:
  CVisitorChangeBagImage(const CKelmoraID& bagId, const char* image, IKelmoraObjectMap* objectMap);

  bool VisitBagList(int mode, CKelBagList* bags) override;

private:
  CKelmoraID m_bag;
  std::string m_image;
};

bool ApplyChangeBagImage(const CKelmoraID& bagId, const char* image, IKelmoraObjectMap* objectMap, int mode);
}

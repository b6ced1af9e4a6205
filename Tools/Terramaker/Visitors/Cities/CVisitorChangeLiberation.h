#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Sets what a listed village shows when it is freed: a text of at most 254
// characters and a picture name of at most 8 (null texts are empty).
class CVisitorChangeLiberation : public CEditorVisitor
{
public:
  static constexpr std::size_t kMaxText = 254;
  static constexpr std::size_t kMaxImage = 8;

  CVisitorChangeLiberation(const CKelmoraID& villageId, const char* text, const char* image,
                           IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;

private:
  CKelmoraID m_village;
  std::string m_text;
  std::string m_image;
};

bool ApplyChangeLiberation(const CKelmoraID& villageId, const char* text, const char* image,
                           IKelmoraObjectMap* objectMap, int mode);
}

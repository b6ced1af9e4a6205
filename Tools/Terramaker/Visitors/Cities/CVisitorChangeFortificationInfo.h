#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Renames a listed city: a name of at most 20 characters and a description
// of at most 254 (null texts are empty).
class CVisitorChangeFortificationInfo : public CEditorVisitor
{
public:
  static constexpr std::size_t kMaxName = 20;
  static constexpr std::size_t kMaxDescription = 254;

  CVisitorChangeFortificationInfo(const CKelmoraID& fortificationId, const char* name,
                                  const char* description, IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;

private:
  CKelmoraID m_city;
  std::string m_name;
  std::string m_description;
};

bool ApplyChangeFortificationInfo(const CKelmoraID& fortificationId, const char* name,
                                  const char* description, IKelmoraObjectMap* objectMap, int mode);
}

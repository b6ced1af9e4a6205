/*
 * Declares the visitor that rewrites a ruin's two texts, built on the shared ruin lookup of its
 * base class.
 */
#pragma once

#include "Terramaker/Visitors/Ruins/CRuinEditVisitor.h"

#include <string>

namespace terramaker
{
// Sets a ruin's title and description (null texts are empty).
class CVisitorChangeRuinInfo : public CRuinEditVisitor
{
public:
  CVisitorChangeRuinInfo(const CKelmoraID& ruinId, const char* title, const char* description,
                         IKelmoraObjectMap* objectMap);

protected:
  bool ChangeRuin(CKelRuin& ruin) override;

private:
  // The texts are copied, so the caller's buffers need not outlive the constructor.
  std::string m_title;
  std::string m_description;
};

bool ApplyChangeRuinInfo(const CKelmoraID& ruinId, const char* title, const char* description,
                         IKelmoraObjectMap* objectMap, int mode);
}

#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

class CKelRuin;

namespace terramaker
{
// The base of the visitors that change one set-up ruin at the ruin list's
// visit; with mustBeListed the list must hold it as well. CheckRuin adds the
// visitor's own tests, ChangeRuin makes the change.
class CRuinEditVisitor : public CEditorVisitor
{
public:
  CRuinEditVisitor(const CKelmoraID& ruinId, bool mustBeListed, IKelmoraObjectMap* objectMap);

  bool VisitRuinList(int mode, CKelRuinList* ruins) override;

protected:
  virtual bool CheckRuin(const CKelRuin& /*ruin*/) const { return true; }
  virtual bool ChangeRuin(CKelRuin& ruin) = 0;

private:
  CKelmoraID m_ruinId;
  bool m_mustBeListed;
};
}

#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Sets whether the computer players leave a listed stack alone.
class CVisitorAiIgnoreStack : public CEditorVisitor
{
public:
  CVisitorAiIgnoreStack(const CKelmoraID& stackId, bool ignore, IKelmoraObjectMap* objectMap);

  bool VisitStackList(int mode, CKelStackList* stacks) override;

private:
  CKelmoraID m_stack;
  bool m_ignore;
};

bool ApplyAiIgnoreStack(const CKelmoraID& stackId, bool ignore, IKelmoraObjectMap* objectMap, int mode);
}

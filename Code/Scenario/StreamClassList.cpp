#include "Scenario/StreamClassList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CStreamRegister.h"

// Every streamable class of the library, one registration each. The
// factories are function statics, so they are made (and registered) on the
// first call, in this order, whatever the link order of the library.
void RegisterScenarioStreamClasses()
{
  static CStreamRegister<CKelmoraScenario> s_scenario(CKelmoraScenario::kClassName,
                                                      CKelmoraScenario::kIdType);
  static CStreamRegister<CScenarioInfo> s_info(CScenarioInfo::kClassName, CScenarioInfo::kIdType);
}

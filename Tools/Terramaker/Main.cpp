// Entry of the scenario editor: the crash report, then the editor. The
// editor takes no switches.
#include "Base/Errors/CrashReport.h"
#include "Terramaker/App/RunEditor.h"

int main(int, char**)
{
  InstallCrashReport(true);
  return terramaker::RunEditor();
}

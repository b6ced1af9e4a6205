// The settings program: one window over "Zorvath.ini" beside the program,
// showing the version of the game "zorvath" beside it.
#include "Config/Profile/ModuleDirFilePath.h"
#include "Config/Settings/ConfigTables.h"
#include "Config/Window/CSettingsWindow.h"

#include <gtk/gtk.h>

int main(int argc, char** argv)
{
  if (!gtk_init_check(&argc, &argv))
    return 1;
  CSettingsWindow window(ModuleDirFilePath(ConfigTables::kSettingsFile),
                         ModuleDirFilePath(ConfigTables::kGameProgram));
  window.Run();
  return 0;
}

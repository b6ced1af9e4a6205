#pragma once

#include <gtk/gtk.h>

// Gives the window the program's icon: a shield drawn at 32 x 32 pixels.
void SetProgramIcon(GtkWindow* window);

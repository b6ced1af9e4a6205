#pragma once

#include "Config/Profile/CProfileFile.h"
#include "Config/Settings/SConfigState.h"

#include <gtk/gtk.h>

#include <map>
#include <string>
#include <vector>

// The settings window: the controls of the dialog layout on a fixed grid,
// filled from the settings file when it opens and written back by "Save".
// "Cancel", Esc and closing the window write nothing. Run() returns when the
// window has ended either way.
class CSettingsWindow
{
public:
  // settingsPath: the settings file; gamePath: the game program whose
  // version the window shows.
  CSettingsWindow(std::string settingsPath, std::string gamePath);
  ~CSettingsWindow();
  CSettingsWindow(const CSettingsWindow&) = delete;
  CSettingsWindow& operator=(const CSettingsWindow&) = delete;

  void Run();

private:
  void Build();
  GtkWidget* MakeControl(int index);
  void Centre();
  void LoadSettingsIntoDialog();
  bool SaveSettingsFromDialog();
  SConfigState StateOfControls() const;
  void ShowState(const SConfigState& state);
  void End();
  bool MoveFocus(bool forward);
  bool OnKey(const GdkEventKey* event);

  static void OnSave(GtkButton*, gpointer self);
  static void OnCancel(GtkButton*, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);

  GtkWidget* Control(int id) const;

  CProfileFile m_file;
  std::string m_gamePath;
  GtkWidget* m_window = nullptr;
  std::map<int, GtkWidget*> m_controls;
  std::vector<GtkWidget*> m_tabOrder;
  bool m_running = false;
};

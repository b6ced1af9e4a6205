#pragma once

#include "Terramaker/Menus/CMenuBase.h"

namespace terramaker
{
// The editor's main menu ("DLG_MAIN_MENU"): create (F5), load (F6), delete
// (F7), export (F8), import (F9), quit (F10). Where the editor keeps export
// files ("TerramakerDatabase" off) delete, export and import are left out.
class CMenuMain : public CMenuBase
{
public:
  explicit CMenuMain(EditorMenuManager& manager);
  ~CMenuMain() override;

  void OnCreate();
  void OnLoad();
  void OnDelete();
  void OnExport();
  void OnImport();
  void OnQuit();
};
}

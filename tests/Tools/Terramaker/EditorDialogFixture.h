#pragma once

#include "InterfaceFixture.h"

#include "Interface/Dialogs/CAutoDialog.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Terramaker/Dialogs/IDialogHost.h"

#include <memory>
#include <string>

class CInterface;
class CPopupInterf;
class ImageStore;

namespace zvtest
{
// The editor's dialogs without a screen: the installation's editor dialog
// scripts over its interface pictures, the sample game data, and a host
// that opens one dialog at a time over a scenario. The tests work the
// dialogs' controls as the player's clicks would reach them.
class EditorDialogs : public InterfaceFixture, public terramaker::IDialogHost
{
protected:
  EditorDialogs();
  ~EditorDialogs() override;
  void SetUp() override;

  // IDialogHost over m_map.
  IKelmoraObjectMap* GetObjectMap() override { return m_map; }
  void SetModified() override { ++m_modified; }
  void ShowObject(const CKelmoraID&) override {}
  void CloseDialog() override { m_closed = true; }

  // Takes the dialog (the one before is deleted), activates it as showing
  // does, and answers it as its popup.
  CPopupInterf* Open(std::unique_ptr<CInterface> dialog);
  // The dialog's controls: a button clicked, a toggle or radio button
  // clicked, a text put into an edit box, a list row selected.
  void Press(const char* control);
  void Toggle(const char* control);
  // The button of a radio group clicked (the group holds its toggles).
  void Radio(const char* group, int button);
  void Type(const char* control, const char* text);
  void Select(const char* control, int row);
  // The up (or down) arrow of a spin control clicked.
  void Spin(const char* control, bool up);
  // What a text box shows, and how many rows a list holds.
  std::string Text(const char* control) const;
  int Rows(const char* control) const;
  // Whether the last dialog asked to be closed since it was opened.
  bool Closed() const { return m_closed; }

  IKelmoraObjectMap* m_map = nullptr;
  int m_modified = 0;

private:
  CInterface* Control(const char* name) const;

  std::unique_ptr<ImageStore> m_store;
  std::unique_ptr<CAutoDialog> m_scripts;
  std::unique_ptr<CInterface> m_dialog;
  bool m_closed = false;
};
}

#pragma once

#include "Terramaker/Dialogs/IDialogHost.h"

#include <memory>

class CInterface;

namespace zvtest
{
// The editor as the dialog scenes stand in for it: the scenario edited, the
// modified marks counted, the dialog shown on top and closed when asked.
class DialogSceneHost : public terramaker::IDialogHost
{
public:
  explicit DialogSceneHost(IKelmoraObjectMap* map) : m_map(map) {}
  ~DialogSceneHost() override;

  IKelmoraObjectMap* GetObjectMap() override { return m_map; }
  void SetModified() override { ++m_modified; }
  void ShowObject(const CKelmoraID&) override { ++m_shown; }
  void CloseDialog() override;

  // Shows the dialog on top; it is the host's until closed.
  CInterface* Open(std::unique_ptr<CInterface> dialog);
  CInterface* GetDialog() const { return m_dialog.get(); }
  int GetModifiedCount() const { return m_modified; }

private:
  IKelmoraObjectMap* m_map;
  std::unique_ptr<CInterface> m_dialog;
  int m_modified = 0;
  int m_shown = 0;
};
}

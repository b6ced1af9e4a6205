#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Menus/CMenuBase.h"
#include "Terramaker/Menus/CWorkBox.h"

#include <memory>
#include <string>

class CEditBoxInterf;

namespace terramaker
{
class CFileBrowser;

// The menu that imports an export file into the scenario database
// ("DLG_IMPORT_MAP"): the file's path typed into "EDIT_FILE" or chosen in
// the file browser ("BTN_BROWSE"); "BTN_OK" checks the file's header and
// imports it under a new identifier, so importing one file twice gives two
// scenarios; the outcome is told.
class CMenuImportMap : public CMenuBase
{
public:
  explicit CMenuImportMap(EditorMenuManager& manager);
  ~CMenuImportMap() override;

  void OnBrowse();
  void OnOk();
  CFileBrowser* GetBrowser() const { return m_browser.get(); }
  std::string GetPath() const;

private:
  void OnChosen(const std::string& folder, const std::string& fileName);
  void CloseBrowser();
  void Import(const std::string& path, const CKelmoraID& fileId);

  CEditBoxInterf* m_file = nullptr;
  std::unique_ptr<CFileBrowser> m_browser;
  CWorkBox m_work;
};
}

#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Bases/CScenDragDropInterf.h"

#include <string>
#include <vector>

class CKelSite;

namespace terramaker
{
// The editor's dialog of a training camp: its picture (changed at once),
// its title and description (stored by OK).
class CTrainingCampInterf : public CScenDragDropInterf
{
public:
  static constexpr int kTitleLimit = 20;
  static constexpr int kDescriptionLimit = 100;

  CTrainingCampInterf(IDialogHost* host, const CKelmoraID& siteId);
  ~CTrainingCampInterf() override;

  CKelSite* FindSite() const;
  int GetPictureIndex() const { return m_picture; }

private:
  void OnOk();
  void OnUp();
  void OnDown();
  void ShowAndApply();

  CKelmoraID m_siteId;
  std::vector<std::string> m_pictures;
  int m_picture = 0;
};
}

#pragma once

#include "Terramaker/Dialogs/Items/CInventoryInterf.h"

#include <string>
#include <vector>

class CKelBag;

namespace terramaker
{
// The editor's dialog of a bag on the map: its items and its picture.
class CBagInterf : public CInventoryInterf
{
public:
  CBagInterf(IDialogHost* host, const CKelmoraID& bagId);

  CKelmoraID GetOwnerId() override { return m_bagId; }
  CKelInventory* GetInventory() override;
  void SetModified() override;
  void Close() override;
  void HideBagControls() override {}

  CKelBag* FindBag() const;
  int GetPictureIndex() const { return m_picture; }

private:
  void OnUp();
  void OnDown();
  void ApplyPicture();

  CKelmoraID m_bagId;
  std::vector<std::string> m_pictures;
  int m_picture = 0;
};
}

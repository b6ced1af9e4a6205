#pragma once

#include "Terramaker/Dialogs/Fortifications/CFortificationInterf.h"
#include "Terramaker/Helpers/PlayerChoiceList.h"

#include <string>
#include <vector>

class CKelVillage;
class CSpinButtonInterf;

namespace terramaker
{
// The editor's dialog of a city: its name, liberation text and picture
// (stored by OK), its owner and its tier (changed at once), and its
// reinforcement.
class CCityInterf : public CFortificationInterf
{
public:
  static constexpr int kNameLimit = 20;
  static constexpr int kTextLimit = 254;

  CCityInterf(IDialogHost* host, const CKelmoraID& cityId);
  ~CCityInterf() override;

  int OnMouseButton(std::uint16_t message, const POINT& point) override;

  CKelVillage* FindCity() const;
  int GetPictureIndex() const { return m_picture; }
  const std::vector<std::string>& GetPictureNames() const { return m_pictures; }

private:
  void OnOk();
  void OnPictureDown();
  void OnPictureUp();
  void OnOwner(CSpinButtonInterf* spin);
  void OnTier(CSpinButtonInterf* spin);
  void ShowPicture();
  void Tell(const char* textId);

  std::vector<std::string> m_pictures;
  int m_picture = 0;
  PlayerChoiceList m_owners;
};
}

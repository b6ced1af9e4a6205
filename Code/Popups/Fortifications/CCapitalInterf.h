#pragma once

#include "Popups/Fortifications/CFortInterf.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CCityDisplay;
class CKelmoraMsgBox;

// The local player's capital: its picture with every building the player
// owns, the name of the building under the mouse in the building panel, and
// the buttons to the building screen, the spell research and out of the
// capital with the stack inside.
class CCapitalInterf : public CFortInterf
{
public:
  explicit CCapitalInterf(CPhaseGame& phase);
  ~CCapitalInterf() override;

  CKelmoraID GetFortificationId() const override { return m_capital; }
  CCityDisplay* GetCityDisplay() const { return m_display.get(); }
  const std::optional<CKelmoraID>& GetShownBuilding() const { return m_shown; }
  CKelmoraMsgBox* GetMessageBox() const { return m_box.get(); }
  // Where the capital's picture stands: in the middle of the map's area.
  const RECT& GetPictureArea() const { return m_pictureArea; }

  void OnActivate(bool active, bool byApplication) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  void OpenBuildScreen();
  void OnResearchSpell();

private:
  void ShowBuildings();
  void UpdateBuildingPanel(const POINT& point);
  bool IsInPicture(const POINT& point) const;
  void UpdateExitButton(const CKelmoraID* stack);
  void OnBoxAnswer(CKelmoraMsgBox* box, bool yes);

  std::int32_t m_race = -1;
  CKelmoraID m_capital;
  bool m_musicPlayed = false;
  std::unique_ptr<CCityDisplay> m_display;
  RECT m_pictureArea{0, 0, 0, 0};
  std::optional<CKelmoraID> m_shown;
  std::string m_savedPanel;
  std::unique_ptr<CKelmoraMsgBox> m_box;
};

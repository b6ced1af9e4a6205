#pragma once

#include "Popups/Fortifications/CFortInterf.h"

#include <memory>

class CDialogInterf;
class CKelmoraMsgBox;

// One of the player's villages: its town picture by size and race, the
// leader box of the stack inside, growth by one size for a price, and the
// way out with the stack inside.
class CCityInterf : public CFortInterf
{
public:
  CCityInterf(CPhaseGame& phase, const CKelmoraID& village);
  ~CCityInterf() override;

  CKelmoraID GetFortificationId() const override { return m_village; }
  CKelmoraMsgBox* GetMessageBox() const { return m_box.get(); }
  int GetShownSize() const { return m_shownSize; }
  // The town's picture, in the middle of the map's area.
  CDialogInterf* GetTown() const { return m_town; }

  void OnActivate(bool active, bool byApplication) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  void OnGrowCity();

private:
  void UpdateTownPicture();
  void UpdateExitButton(const CKelmoraID* stack);
  void ShowBox(const char* text, std::int32_t kind);
  void OnBoxAnswer(CKelmoraMsgBox* box, bool yes);

  CKelmoraID m_village;
  bool m_musicPlayed = false;
  CDialogInterf* m_town = nullptr;
  int m_shownSize = -1;
  std::unique_ptr<CKelmoraMsgBox> m_box;
  bool m_question = false;
};

#pragma once

#include "Interface/MsgBox/CQuestionBox.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <vector>

class CKelSettings;
class CPhaseGame;
class CSpinButtonInterf;

// The game menu over the map: the two volumes, the two movement speeds, the
// map's scroll speed, the end-of-turn question and the automatic save, each
// written to the settings file as soon as it changes; the save and load
// popups; the way back to the menus after a question.
class COptionInterf : public CKelPopupInterf
{
public:
  // The settings a spin button shows, in the order of the spin table.
  enum class Option
  {
    kFxVolume,
    kMusicVolume,
    kPlayerSpeed,
    kOpponentSpeed,
    kScrollSpeed,
    kConfirmEndOfTurn,
    kAutoSave,
    kCount
  };

  COptionInterf(ITask* openingTask, CPhaseGame* phase);
  ~COptionInterf() override;

  void OnSave();
  void OnLoad();
  void OnQuit();
  void OnClose();
  void OnSpin(CSpinButtonInterf* spin);

  CSpinButtonInterf* GetSpin(Option option) const { return m_spins[static_cast<std::size_t>(option)]; }
  const CQuestionBox& GetQuitQuestion() const { return m_quit; }

private:
  void BindSpins();
  void Apply(Option option, std::int32_t value);

  CPhaseGame* m_phaseGame;
  CKelSettings& m_settings;
  std::vector<CSpinButtonInterf*> m_spins; // children of the dialog
  CQuestionBox m_quit;
};

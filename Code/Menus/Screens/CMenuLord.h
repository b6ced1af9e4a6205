#pragma once

#include "Menus/Choices/CLordChoice.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuBox.h"

#include <memory>

class CEditBoxInterf;
class CKelmoraMsgBox;

// The last menu of a new single-play game: the lord type, the difficulty
// and the portrait turn one step per click (each only once its clip has
// stopped), and the lord's name is typed. A blank name is refused with a
// box; otherwise the application starts the game with the choices.
class CMenuLord : public CMenuBase
{
public:
  explicit CMenuLord(CMenuScreens& screens);
  ~CMenuLord() override;

  void Draw(IDisplay* display) override;
  void OnBackgroundFrame() override;

  void NextLord();
  void NextDifficulty();
  void NextPortrait();
  void Continue();
  void Back();
  const CLordChoice& GetChoice() const { return m_choice; }
  CKelmoraMsgBox* GetBox() const { return m_box.Get(); }

private:
  void ShowLord();
  void ShowDifficulty();
  void ShowPortrait();
  void SetText(const char* control, const char* textId);
  static bool Stopped(CSmackAnim* video);

  CLordChoice m_choice;
  CSmackAnim* m_lordVideo = nullptr;
  CSmackAnim* m_difficultyVideo = nullptr;
  CSmackAnim* m_portraitVideo = nullptr;
  RECT m_lordArea{}, m_difficultyArea{}, m_portraitArea{};
  CEditBoxInterf* m_name = nullptr;
  CMenuBox m_box;
};

#pragma once

#include "Menus/Choices/CLordChoice.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuBox.h"

#include <array>
#include <memory>

class CEditBoxInterf;
class CKelmoraMsgBox;
class ITransImage;

// The last menu of a new single-play game: the lord type, the difficulty
// and the portrait turn one step per click (each only once its clip has
// stopped, with the sound of a turning stone or a changing face), and the
// lord's name is typed. An area under the pointer shows its highlight and
// its pointer once its clip stands still; a fire crackles while the menu
// shows. A blank name is refused with a box; otherwise screen and music
// fade out and the application starts the game with the choices. Back fades
// out as well before the menus start over.
class CMenuLord : public CMenuBase
{
public:
  explicit CMenuLord(CMenuScreens& screens);
  ~CMenuLord() override;

  void Draw(IDisplay* display) override;
  void OnBackgroundFrame() override;
  int OnMouseMove(const POINT& point) override;

  void NextLord();
  void NextDifficulty();
  void NextPortrait();
  void Continue();
  void Back();
  const CLordChoice& GetChoice() const { return m_choice; }
  CKelmoraMsgBox* GetBox() const { return m_box.Get(); }
  // 0 none, 1 the lord, 2 the difficulty, 3 the portrait.
  int GetHover() const { return m_hover; }

private:
  void ShowLord();
  void ShowDifficulty();
  void ShowPortrait();
  void SetText(const char* control, const char* textId);
  static bool Stopped(CSmackAnim* video);
  int PlayEffect(const char* name, bool looped);
  void StopEffects();
  void OnFadeEnd(bool carryOn);

  CLordChoice m_choice;
  CSmackAnim* m_lordVideo = nullptr;
  CSmackAnim* m_difficultyVideo = nullptr;
  CSmackAnim* m_portraitVideo = nullptr;
  RECT m_lordArea{}, m_difficultyArea{}, m_portraitArea{};
  // The top left corners of the three pictures, where their clips stand.
  std::array<POINT, 3> m_pictureCorners{};
  CEditBoxInterf* m_name = nullptr;
  CMenuBox m_box;
  int m_hover = 0;
  std::array<std::unique_ptr<ITransImage>, 3> m_highlights;
  // The play ids of the fire, the last stone turn of the lord and of the
  // difficulty; 0 when none plays.
  std::array<int, 3> m_effects{};
  bool m_fading = false;
};

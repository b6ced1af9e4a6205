#pragma once

#include "Data/Enums/Enumerations.h"
#include "Menus/Choices/CRaceTurntable.h"
#include "Menus/Screens/CMenuBase.h"

#include <memory>

class CButtonInterf;
class ITransImage;

// The race menu of single play: a turntable of the four gods. A press in
// the next or the previous area (each the half of its button's rectangle cut
// by a diagonal) turns to the neighbouring god; races the scenario does not
// offer are turned past; "BTN_CONTINUE" takes the race standing still and
// "BTN_BACK" goes back to the start. The areas show their arrows at rest
// and light under the mouse.
class CMenuRace : public CMenuBase
{
public:
  explicit CMenuRace(CMenuScreens& screens);
  ~CMenuRace() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  void OnBackgroundFrame() override;

  // One step of the god clip: a turn whose clip ended (or is missing)
  // stops on the next race.
  void Step();
  void Next();
  void Previous();
  void Continue();
  void Back();
  const CRaceTurntable& GetTurntable() const { return m_table; }
  // 0 none, 1 the next area, 2 the previous area.
  int HoverAt(const POINT& point) const;

  // The race of the turntable's index: human, heretic, dwarf, undead.
  static const LRaceCategory& RaceOf(int index);

protected:
  virtual void OnRaceChosen(const LRaceCategory& race) = 0;
  // Hands the index to the state machine, which plays the race's video.
  void Finish();
  bool OnIdle() override;

private:
  void ShowCurrent();
  void Shown();
  void ShowDescription();

  CRaceTurntable m_table;
  CSmackAnim* m_video = nullptr;
  RECT m_nextArea{};
  RECT m_previousArea{};
  CButtonInterf* m_continue = nullptr;
  std::unique_ptr<ITransImage> m_highlightNext;
  std::unique_ptr<ITransImage> m_highlightPrevious;
  std::unique_ptr<ITransImage> m_arrowNext;
  std::unique_ptr<ITransImage> m_arrowPrevious;
  int m_hover = 0;
  bool m_finished = false;
};

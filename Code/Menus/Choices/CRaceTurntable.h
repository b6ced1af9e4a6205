#pragma once

#include <array>
#include <string>

// The turntable of the race menu: four gods in the order human, heretic,
// dwarf, undead. Going next runs 0, 1, 2, 3, 0; going previous the other
// way. A race the scenario does not offer is turned past in the current
// direction; a full turn that finds no offered race stops the table instead
// of turning for ever.
class CRaceTurntable
{
public:
  static constexpr int kRaceCount = 4;

  explicit CRaceTurntable(const std::array<bool, kRaceCount>& offered);

  // Shows the race of the index, or turns on past it when not offered.
  void ShowCurrent();
  void Next();
  void Previous();

  int GetIndex() const { return m_index; }
  bool IsTurning() const { return m_turning; }
  bool IsNext() const { return m_next; }
  // Stopped with no race to show: the scenario offers none.
  bool IsExhausted() const { return m_exhausted; }
  // A race stands still: "BTN_CONTINUE" may take it.
  bool IsShowingRace() const { return !m_turning && !m_exhausted && m_offered[m_index]; }
  // The menu video now wanted: the god's own video, or the turning video
  // towards the index; "" when exhausted.
  const std::string& GetVideo() const { return m_video; }

  static const char* GodVideo(int index);
  static const char* RaceText(int index);

private:
  void Turn(bool next);

  std::array<bool, kRaceCount> m_offered;
  int m_index = 0;
  bool m_turning = false;
  bool m_next = true;
  bool m_exhausted = false;
  int m_passed = 0; // races turned past since one was shown
  std::string m_video;
};

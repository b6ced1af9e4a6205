#pragma once

#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

namespace terramaker
{
class CObjPercentTask;

// The share of the map (25 to 75 per cent) whose land the objective asks
// to transform; a share outside those bounds is refused with a beep.
class CObjPercentInterf : public CScenBaseInterf
{
public:
  static constexpr int kLowest = 25;
  static constexpr int kHighest = 75;

  explicit CObjPercentInterf(CObjPercentTask* task);

  // Whether the typed share may be stored.
  static bool IsShareAllowed(const char* typed);

private:
  void OnOk();
  void OnCancel();

  CObjPercentTask* m_task;
};
}

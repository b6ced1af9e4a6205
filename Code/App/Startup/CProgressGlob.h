#pragma once

#include "Base/IProgress.h"
#include "Interface/CInterface.h"

class CPictureInterf;

// The loading screen shown while the global game data loads: the interface
// picture "LOADING" centred on a black screen, placed at the first step.
class CProgressGlob : public IProgress, public CInterface
{
public:
  explicit CProgressGlob(const RECT& screen);
  ~CProgressGlob() override;

  void SetTotal(int total) override { m_total = total; }
  int GetTotal() override { return m_total; }
  void SetPosition(int position) override { m_position = position; }
  int GetPosition() override { return m_position; }
  void Step() override;

private:
  int m_position = 0;
  int m_total = 0;
  CPictureInterf* m_picture = nullptr;
};

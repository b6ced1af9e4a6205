#pragma once

#include "Interface/CInterface.h"

#include <memory>

class CButtonInterf;
class CPictureInterf;
class CSBarHandler;
class ITransImage;

// A horizontal position selector: a track picture with a thumb drawn at the
// position, two step buttons, and paging by an eighth of the range when the
// track is clicked beside the thumb.
class CScrollBarInterf : public CInterface
{
public:
  CScrollBarInterf(CInterface* parent, const RECT& rect, ITransImage* thumb, CPictureInterf* track,
                   CButtonInterf* increase, CButtonInterf* decrease);
  ~CScrollBarInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool SetRect(const RECT& rect) override;

  int GetCount() const { return m_count; }
  // Stores the count only; callers set the position afterwards.
  void SetCount(int count) { m_count = count; }
  int GetPosition() const { return m_position; }
  // Accepts 0 <= position < count (0 when the count is 0); answers the
  // position held before. Calls no handler.
  int SetPosition(int position);
  CPictureInterf* GetTrack() const { return m_track; }
  CButtonInterf* GetButton(bool increase) const { return increase ? m_increase : m_decrease; }
  void SetScrollHandler(CSBarHandler* handler);
  void OnIncrease();
  void OnDecrease();
  // The thumb's rectangle at the current position.
  RECT GetThumbRect() const;

private:
  void ScrollTo(int position);

  std::unique_ptr<ITransImage> m_thumb;
  std::unique_ptr<CSBarHandler> m_handler;
  int m_count = 0;
  int m_position = 0;
  RECT m_barRect;
  CPictureInterf* m_track = nullptr;
  CButtonInterf* m_increase = nullptr;
  CButtonInterf* m_decrease = nullptr;
};

#pragma once

#include "Engine/Map/C2DImage.h"
#include "ImgLib/Images/RemapTables.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

class CMoveHandler;

// The base of the battle screen's pictures: a size, a tint that runs
// through a graded series of remap tables, a shake of two legs (there and
// back) and an optional clip rectangle (all -1 when none).
class C2DBattleImg : public C2DImage
{
public:
  // Tint directions.
  static constexpr int kTintNone = 0;
  static constexpr int kTintBack = 1;
  static constexpr int kTintGrow = 2;

  C2DBattleImg(int width, int height, const RECT* clip);
  ~C2DBattleImg() override;

  int GetHeight() override { return m_height; }
  int GetWidth() override { return m_width; }
  // The tint and shake step.
  void Animate() override;
  // Neither a tint nor a shake runs.
  virtual bool IsIdle();

  // Grow from the first table, or run back from the last but one (the first
  // for a series of fewer than two tables). A null series stops the tint.
  void SetTint(const RemapTableList* series, int mode);
  void ReverseTint();
  void JumpTintToEnd();
  // Takes the handler; an older one is deleted.
  void SetTintEndHandler(CMoveHandler* handler);
  // The table at the current index; null without tint.
  const std::uint8_t* GetTintTable() const;
  bool IsPlain() const { return GetTintTable() == nullptr; }
  int GetTintIndex() const { return m_tintIndex; }
  int GetTintDirection() const { return m_tintDirection; }

  // Two legs of that many steps: there, then back.
  void StartShake(int steps, float dx, float dy);
  void SetShakeEndHandler(CMoveHandler* handler);
  // The shake's offset, each coordinate truncated toward zero.
  POINT GetShakeOffset() const;
  bool HasClip() const { return m_clip.left != -1; }
  const RECT& GetClip() const { return m_clip; }

protected:
  void SetSize(int width, int height);
  // The rectangle to draw into: the target's clip, narrowed by this image's.
  RECT DrawClip(const RECT* targetClip) const;

private:
  // Answers true when a handler was called: the image may be gone.
  bool StepTint();
  bool StepShake();

  int m_width;
  int m_height;
  const RemapTableList* m_series = nullptr;
  int m_tintDirection = kTintNone;
  int m_tintCount = 0;
  int m_tintIndex = 0;
  std::unique_ptr<CMoveHandler> m_tintEnd;
  int m_legs = 0;
  int m_legSteps = 0;
  int m_stepsLeft = 0;
  float m_dx = 0, m_dy = 0;
  float m_offsetX = 0, m_offsetY = 0;
  std::unique_ptr<CMoveHandler> m_shakeEnd;
  RECT m_clip{-1, -1, -1, -1};
};

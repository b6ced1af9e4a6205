#pragma once

#include "Engine/Images/ITransImage.h"

#include <memory>

class CSmackAnim;

// A clip shown as a transparent image: its frame now decoded, drawn with
// the clip's key colour left out. Owns the clip.
class CImageSmack : public ITransImage
{
public:
  explicit CImageSmack(CSmackAnim* animation);
  ~CImageSmack() override;
  CImageSmack(const CImageSmack&) = delete;
  CImageSmack& operator=(const CImageSmack&) = delete;

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override;
  int GetHeight() override;
  bool IsValid() override;
  CSmackAnim* GetAnimation() const { return m_animation.get(); }

private:
  std::unique_ptr<CSmackAnim> m_animation;
};

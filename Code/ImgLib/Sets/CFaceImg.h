#pragma once

#include "Engine/Images/CImageProxy.h"
#include "Engine/Images/ITransImage.h"

#include <cstdint>

// A unit's face: drawn plainly, through one of the tint tables to show the
// unit's state, or plain above a line and tinted below it to show lost hit
// points; optionally mirrored. A face without its picture draws a 55 x 67
// box of palette index 255 in its place.
class CFaceImg : public ITransImage
{
public:
  // The modes: 0 wounded (plain above the percent line, tint 1 below), 1
  // plain, 2 tint 0, 3 and 4 tint 7, 5 and 9 tint 2, 6 tint 4, 7, 8 and 13
  // tint 5, 10 tint 9 (dead), 11 tint 3, 12 tint 8.
  static constexpr int kModeCount = 14;
  static constexpr int kWounded = 0;
  static constexpr int kPlain = 1;
  static constexpr int kDead = 10;
  static constexpr int kStone = 11;
  static constexpr int kDimmed = 13;
  static constexpr int kPlaceholderWidth = 55;
  static constexpr int kPlaceholderHeight = 67;
  static constexpr uint8_t kPlaceholderIndex = 255;

  CFaceImg(const CImageProxy& image, int mode, bool mirrored);

  // The mode changes unless the face is dead or stone, which stay; answers
  // the mode before.
  int SetMode(int mode);
  int GetMode() const { return m_mode; }
  void SetPercent(int percent) { m_percent = percent; }
  void SetMirrored(bool mirrored) { m_mirrored = mirrored; }
  bool IsMirrored() const { return m_mirrored != 0; }

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override;
  int GetHeight() override;
  bool IsValid() override { return !m_image.IsEmpty(); }

private:
  // The tint table of the mode; null for plain drawing.
  static const uint8_t* TableOf(int mode);
  void DrawPart(uint8_t* pixels, const STarget& target, POINT position, const RECT& clip,
                const uint8_t* table) const;

  CImageProxy m_image;
  int32_t m_mode = kPlain;
  int32_t m_mirrored = 0;
  int32_t m_percent = 100;
};

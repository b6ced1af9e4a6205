#pragma once

#include "Engine/Map/C2DImage.h"

#include <functional>
#include <string>
#include <vector>

// Images for the engines' tests: a rectangle of one colour, or a map
// diamond of 56 x 28 whose pixels outside the diamond are holes. Each
// draw is logged with the image's name, and Animate runs a hook.
namespace enginetest
{
class CTestImage : public C2DImage
{
public:
  CTestImage(std::string name, int width, int height, uint8_t colour, bool diamond = false,
             std::vector<std::string>* log = nullptr);
  ~CTestImage() override;

  int GetHeight() override { return m_height; }
  int GetWidth() override { return m_width; }
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override;

  // Whether the pixel (x, y) of the image is drawn.
  bool IsOpaque(int x, int y) const;
  std::function<void()> onAnimate;
  std::function<void()> onDelete;
  int animations = 0;

private:
  void Paint(C2DTarget* target, int x, int y, bool clip);

  std::string m_name;
  int m_width;
  int m_height;
  uint8_t m_colour;
  bool m_diamond;
  std::vector<std::string>* m_log;
};
}

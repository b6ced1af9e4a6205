#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Turns the 8-bit picture into 32-bit pixels through its colours while
// scaling it to the place it takes on the screen, in one pass: a software
// renderer would first copy the picture into a texture and then stretch
// the texture onto the screen. The picture lands where SDL's logical size
// puts it and is scaled as SDL's nearest stretch scales (each screen pixel
// takes the picture pixel under its middle), so both show the same pixels.
class CPictureStretch
{
public:
  struct SPlace
  {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  CPictureStretch(int pictureWidth, int pictureHeight);

  // Where the picture lands on a screen of that size: the whole screen when
  // it has the picture's shape, else the largest place of that shape in the
  // middle, with bars beside it or above and below.
  SPlace PlaceOn(int screenWidth, int screenHeight) const;

  // Draws the picture (rows pitch bytes apart, negative for bottom-up) into
  // the place of the screen (rows screenPitch bytes apart); every pixel
  // gets the extra bits (an opaque alpha). The bars are left alone.
  void Draw(const std::uint8_t* firstRow, std::ptrdiff_t pitch, const std::uint32_t* colours,
            std::uint8_t* screen, std::ptrdiff_t screenPitch, const SPlace& place, std::uint32_t extra);

private:
  void PlanColumns(int width);

  int m_width;
  int m_height;
  // The picture column of each screen column of the last width drawn.
  std::vector<std::uint32_t> m_columns;
  int m_columnsFor = 0;
  // One picture row through the colours.
  std::vector<std::uint32_t> m_row;
};

/*
 * Scales a palette picture onto a 32-bit screen by working out where it lands, then walking the
 * place's rows and picking a source row and column for each pixel. Draw expects a place such as
 * PlaceOn returns, and asks PlanColumns for a column table that it keeps until the width changes.
 * Each new source row goes through the colours once into m_row, from which the screen pixels are
 * picked. Since table and row are members, two draws on one object must not overlap.
 */
#include "Platform/Display/CPictureStretch.h"

#include <cmath>
#include <cstring>

namespace
{
// 16.16 steps through the picture for each screen pixel, starting in the
// middle of the first: SDL's nearest stretch.
std::uint32_t StretchStep(int from, int to)
{
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(from) << 16) /
                                    static_cast<std::uint64_t>(to));
}

void LookUpRow(const std::uint8_t* from, const std::uint32_t* colours, std::uint32_t extra, std::uint32_t* to,
               int width)
{
  for (int x = 0; x < width; ++x)
    to[x] = colours[from[x]] | extra;
}
}

CPictureStretch::CPictureStretch(int pictureWidth, int pictureHeight)
    : m_width(pictureWidth), m_height(pictureHeight), m_row(static_cast<std::size_t>(pictureWidth))
{
}

CPictureStretch::SPlace CPictureStretch::PlaceOn(int screenWidth, int screenHeight) const
{
  // In single precision as SDL works it out, so that the edges agree.
  const float want = static_cast<float>(m_width) / static_cast<float>(m_height);
  const float real = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  if (std::fabs(want - real) < 0.0001f)
    return SPlace{0, 0, screenWidth, screenHeight};
  // The tighter side sets the scale: 640x480 on 1280x1024 doubles to 1280x960 at y 32, while on
  // 1920x1080 it becomes 1440x1080 at x 240.
  if (want > real)
  {
    const float scale = static_cast<float>(screenWidth) / static_cast<float>(m_width);
    const int height = static_cast<int>(std::floor(static_cast<float>(m_height) * scale));
    return SPlace{0, (screenHeight - height) / 2, screenWidth, height};
  }
  const float scale = static_cast<float>(screenHeight) / static_cast<float>(m_height);
  const int width = static_cast<int>(std::floor(static_cast<float>(m_width) * scale));
  return SPlace{(screenWidth - width) / 2, 0, width, screenHeight};
}

void CPictureStretch::PlanColumns(int width)
{
  if (m_columnsFor == width)
    return;
  m_columns.resize(static_cast<std::size_t>(width));
  const std::uint32_t step = StretchStep(m_width, width);
  std::uint32_t at = step / 2;
  // For 640 columns on 1024 the step is 40960 and the start 20480, giving columns 0, 0, 1, 2, 2,
  // 3. As the step is rounded down, the last column stays inside the picture.
  for (std::uint32_t& column : m_columns)
  {
    column = at >> 16;
    at += step;
  }
  m_columnsFor = width;
}

void CPictureStretch::Draw(const std::uint8_t* firstRow, std::ptrdiff_t pitch, const std::uint32_t* colours,
                           std::uint8_t* screen, std::ptrdiff_t screenPitch, const SPlace& place,
                           std::uint32_t extra)
{
  // An empty place would also make StretchStep divide by zero.
  if (place.width <= 0 || place.height <= 0)
    return;
  std::uint8_t* to =
      screen + place.y * screenPitch + place.x * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
  if (place.width == m_width && place.height == m_height)
  {
    for (int y = 0; y < m_height; ++y, to += screenPitch, firstRow += pitch)
      LookUpRow(firstRow, colours, extra, reinterpret_cast<std::uint32_t*>(to), m_width);
    return;
  }
  PlanColumns(place.width);
  const std::uint32_t step = StretchStep(m_height, place.height);
  std::uint32_t at = step / 2;
  const std::size_t rowBytes = static_cast<std::size_t>(place.width) * sizeof(std::uint32_t);
  // No 16-bit source row can equal this, so the first row is always drawn and never copied from
  // above the place.
  std::uint32_t last = ~0u;
  for (int y = 0; y < place.height; ++y, to += screenPitch, at += step)
  {
    const std::uint32_t source = at >> 16;
    if (source == last)
    {
      // A row the scale repeats: the screen row above again.
      std::memcpy(to, to - screenPitch, rowBytes);
      continue;
    }
    last = source;
    LookUpRow(firstRow + static_cast<std::ptrdiff_t>(source) * pitch, colours, extra, m_row.data(), m_width);
    auto* pixels = reinterpret_cast<std::uint32_t*>(to);
    for (int x = 0; x < place.width; ++x)
      pixels[x] = m_row[m_columns[static_cast<std::size_t>(x)]];
  }
}

#pragma once
// A frame of a 640 x 480 screen as the frame benchmarks measure it: the
// shown screen composed by the interface manager and presented; and its
// floor, a finished picture copied flat into the display, then the same
// present.

#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Interface/CInterfManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline void BenchPresent()
{
  auto* display = static_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  display->Invalidate(nullptr);
  display->OnIdle();
}

// The shown screen composed, then presented.
inline void BenchFrame()
{
  CInterfManager::Get()->RedrawTop();
  BenchPresent();
}

constexpr int kBenchFrameWidth = 640;
constexpr int kBenchFrameHeight = 480;

// A finished picture of the screen's size for the floor.
inline std::vector<std::uint8_t> BenchFlatPicture()
{
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(kBenchFrameWidth) * kBenchFrameHeight);
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<std::uint8_t>(i * 13);
  return picture;
}

// The floor: the finished picture copied flat into the display, presented.
inline void BenchFlatFrame(const std::vector<std::uint8_t>& picture)
{
  CPrimaryDisplayLock lock;
  std::uint8_t* pixels = nullptr;
  if (lock.Begin() && lock.GetDisplay()->Lock(&pixels) == 0)
  {
    const int pitch = lock.GetDisplay()->GetPitch();
    for (int y = 0; y < kBenchFrameHeight; ++y)
      std::memcpy(pixels + y * pitch, &picture[static_cast<std::size_t>(y) * kBenchFrameWidth],
                  kBenchFrameWidth);
    lock.GetDisplay()->Unlock();
  }
  BenchPresent();
}

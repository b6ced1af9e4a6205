#pragma once

#include "Platform/Sound/Ail.h"

#include <cstdint>
#include <vector>

class CSmackDecoder;

// The video library's calls over our own decoder. A movie is read whole into
// memory when opened, from a file name or from a file handle at the movie's
// first byte. Frames are counted from 0 in FrameNum; SmackGoto counts them
// from 1.
struct Smack
{
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t Frames = 0;
  uint32_t FrameNum = 0;
  uint32_t NewPalette = 0; // the frame last decoded brought a palette
  uint8_t Palette[768] = {};
  uint32_t PalType = 0; // 0: Palette holds red, green, blue triples

  CSmackDecoder* decoder = nullptr;
  uint8_t* buffer = nullptr;
  uint32_t bufferLeft = 0, bufferTop = 0, bufferPitch = 0, bufferHeight = 0;
  uint32_t trackMask = 0;
  bool soundOn = true;
  uint32_t due = 0; // the clock time at which the current frame is due
  int32_t lastDecoded = -1;
  // Colour remapping: the target entries, kept to follow palette changes.
  std::vector<uint8_t> remapEntries;
  uint32_t remapEntrySize = 0, remapTransparent = 0;
  uint8_t remapTable[256] = {};
  bool remapped = false;
};

// Open flags.
constexpr uint32_t SMACKTRACK1 = 0x02000;
constexpr uint32_t SMACKTRACKS = 0xFE000;
constexpr uint32_t SMACKFILEHANDLE = 0x01000;
constexpr uint32_t SMACKPRELOADALL = 0x00200;

// name is a file name, or with SMACKFILEHANDLE a file handle (OsFile) cast to
// a pointer, read to its end; null when it does not open.
Smack* SmackOpen(const char* name, uint32_t flags, int32_t extraBuffer);
// The movie at the handle's position, at most size bytes of it (a record of
// a container is read no further than its own end).
Smack* SmackOpenHandle(int handle, uint32_t flags, int32_t extraBuffer, uint64_t size);
constexpr uint64_t kSmackToTheEnd = UINT64_MAX;
void SmackClose(Smack* movie);
void SmackUseMMX(uint32_t flag);
// Decoded frames land in this 8-bit buffer, at left, top.
void SmackToBuffer(Smack* movie, uint32_t left, uint32_t top, uint32_t pitch, uint32_t height, void* buffer,
                   uint32_t flags);
// Decodes the current frame into the buffer; 0 on success.
uint32_t SmackDoFrame(Smack* movie);
// The next frame, from the last to the first.
void SmackNextFrame(Smack* movie);
// Frame 1 is the first.
void SmackGoto(Smack* movie, uint32_t frame);
// 0 when the current frame is due.
uint32_t SmackWait(Smack* movie);
uint32_t SmackSoundOnOff(Smack* movie, uint32_t on);
// Video sound plays through this output (null: none).
uint8_t SmackSoundUseMSS(HDIGDRIVER driver);
// Maps the movie's colours to the nearest of count entries of entrySize
// bytes (red, green, blue first), leaving out the transparent index when it
// lies in 0..255.
void SmackColorRemapWithTrans(Smack* movie, const void* palette, uint32_t count, uint32_t entrySize,
                              uint32_t transparent);

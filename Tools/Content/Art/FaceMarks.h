#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/PngFiles.h"

#include <string>

// The rank drawn on a leader's face where his line has no other picture of
// him to show: the same person, with the insignia of his rank on his head
// and a backdrop of its colour. Rank by rank: a silver circlet on silver
// grey, a helm's red crest on green, a gold crown on deep blue, and a
// crown of five points on dark umber in a gilded frame.
enum class EFaceMark
{
  kNone,
  kCirclet,
  kCrest,
  kCrown,
  kGilded
};

// "" (none), "circlet", "crest", "crown" or "gilded"; false for anything
// else.
bool ParseFaceMark(const std::string& text, EFaceMark& mark);

// The backdrop colour of a marked face.
SRgb FaceMarkColour(EFaceMark mark);

// The rows left free above the head of a face of that width for its mark
// (none without a mark).
int FaceMarkHeadroom(EFaceMark mark, int width);

// The column of a figure's head: the middle of the drawn pixels in its top
// quarter.
int HeadCentre(const SRgbaPicture& picture);

// Where the insignia sits on a portrait laid at (left, top) of a face: the
// head's column, its top row and half its width.
struct SFaceHead
{
  int x = 0;
  int top = 0;
  int half = 0;
};
SFaceHead FindFaceHead(const SRgbaPicture& portrait, int left, int top);

// Draws the mark's insignia on the head, and for the last rank the gilded
// frame around the whole face.
void DrawFaceMark(SRgbaPicture& face, EFaceMark mark, const SFaceHead& head);

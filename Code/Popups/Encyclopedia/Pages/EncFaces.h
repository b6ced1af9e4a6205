#pragma once

class CKelUnit;
class CKelmoraID;
class ITransImage;

// The framed pictures of the encyclopedia's pages, each new and the
// caller's (null when the pictures are not loaded).

// Frame kinds of the bordered pictures.
constexpr int kEncSmallFrame = 1;
constexpr int kEncBigFrame = 2;
constexpr int kEncPortraitFrame = 4;

// A unit's face tinted for its wounds, its dead face when it is dead, in
// the frame of its size, shrunk where it is larger than the box (a big
// unit's face fills the large frame); mirrored faces look the other way.
ITransImage* EncUnitFace(const CKelUnit& unit, bool mirrored, int boxWidth, int boxHeight);
// A unit type's plain face in the frame of its size, fitted to the box the
// same way.
ITransImage* EncUnitTypeFace(const CKelmoraID& typeId, int boxWidth, int boxHeight);
// The small frame without a face.
ITransImage* EncEmptyFrame();
// A picture of the battle pictures, unframed.
ITransImage* EncBattleImage(const char* name);
// A picture in a frame (the picture taken).
ITransImage* EncFramed(int frameKind, ITransImage* image);
// Whether the unit type is small (an unknown type counts as small).
bool IsEncSmallType(const CKelmoraID& typeId);

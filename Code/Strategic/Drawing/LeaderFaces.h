#pragma once

class CKelStack;
class IKelmoraObjectMap;
class ITransImage;

// The faces of a stack's leader on the map's panels, each new and the
// caller's; null without a leader or its pictures.

// The leader's face: while it lives, drawn with its share of hit points
// (hit points x 100 / the most it may have); dead, the dead face.
ITransImage* MakeLeaderFace(const IKelmoraObjectMap* map, const CKelStack& stack);
// The face of the leader's unit type, whole.
ITransImage* MakeLeaderTypeFace(const IKelmoraObjectMap* map, const CKelStack& stack);

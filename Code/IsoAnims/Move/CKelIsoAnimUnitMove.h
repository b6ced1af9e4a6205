#pragma once

#include "ImgLib/Images/ImageNames.h"
#include "IsoAnims/Base/CKelAnim.h"
#include "IsoAnims/Move/SMoveFrame.h"
#include "IsoAnims/Move/SMoveSegment.h"

#include <deque>
#include <vector>

class CKelStack;
class LRaceCategory;

// A stack walks (or sails) along the path of a move: the view follows it,
// its picture and shadow slide from cell to cell facing along each straight
// piece, boats take its place on water, its owner's fog opens along the way
// and its move sounds play. The frames of the stack's picture drive the
// movement and are passed on to the command.
//
// Without the acknowledgement the end comes when the stack reaches its last
// cell, and the command then applies the move. With it (the local player's
// stack) the animation applies the move itself, shows the stack at its
// destination with its final facing, and ends when the acknowledgement
// sound has ended.
class CKelIsoAnimUnitMove : public CKelAnim
{
public:
  CKelIsoAnimUnitMove(const SAnimContext& context, const std::vector<MapPosition>& path,
                      const CKelmoraID& stackId, IIsoAnimNotify* notify, bool acknowledge);

  void OnAnimFrame(C2DImage* image, int frame) override;

  const std::deque<SMoveSegment>& GetSegments() const { return m_segments; }
  const std::deque<SMoveFrame>& GetFrames() const { return m_frames; }
  const std::vector<int>& GetMoveSounds() const { return m_moveSounds; }
  int GetFinalFacing() const { return m_finalFacing; }
  // Pixels a frame for this stack by the speed settings.
  int GetStepPixels() const;
  // The names of the moving pictures of a piece: the stack's and its
  // shadow's; empty when there is none.
  void GetPictureNames(const SMoveSegment& segment, CImgID& stack, CImgID& shadow) const;

protected:
  void Play() override;
  MapPosition GetMapPos() const override;
  bool NeedsCentering() const override { return !m_segments.empty(); }

private:
  void BuildSegments(const std::vector<MapPosition>& path, const CKelStack& stack);
  bool IsWater(const MapPosition& cell) const;
  // The frames of the front piece and its two pictures; false when the
  // stack's picture cannot be placed.
  bool StartSegment();
  void RemovePictures(const MapPosition& cell);
  void PlaySegmentSound(const SMoveSegment& segment, bool first);
  void StopMoveSounds();
  void Reveal(const MapPosition& cell);
  void Finish();
  void OnAckEnd(int playId);
  void ShowStack();

  CKelmoraID m_stackId;
  CKelmoraID m_leaderType;
  const LRaceCategory* m_race = nullptr;
  bool m_own = false;
  bool m_leaderDead = false;
  bool m_acknowledge;
  std::deque<SMoveSegment> m_segments;
  std::deque<SMoveFrame> m_frames;
  std::vector<int> m_moveSounds;
  int m_pendingSounds = 0;
  MapPosition m_destination{-1, -1};
  MapPosition m_finalCell{-1, -1};
  int m_finalFacing = 0;
  bool m_moveApplied = false;
  C2DImage* m_picture = nullptr;
};

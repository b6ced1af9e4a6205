#pragma once

#include "Content/Art/ArtPicture.h"
#include "Content/Art/FaceLooks.h"
#include "Content/Art/FaceMarks.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/UnitArtList.h"

#include <map>
#include <string>
#include <vector>

class CMasterPalette;

// Sizes of the unit pictures.
constexpr int kFaceWidth = 55;
constexpr int kFaceHeight = 67;
constexpr int kSmallFaceWidth = 28;
constexpr int kSmallFaceHeight = 34;
constexpr int kLordWidth = 110;
constexpr int kLordHeight = 134;
// Map figures are centred on their cell like every map image: the figure
// stands with its feet a little below the cell's centre.
constexpr int kFigureWidth = 48;
constexpr int kFigureHeight = 64;
constexpr int kFigureFeet = 38;
constexpr int kFacings = 8;

// Makes the units' pictures from the imported art under `artRoot` as the
// lists say; with an empty root every picture is a drawn placeholder of the
// same size and kind (what the tests build).
class CUnitPainter
{
public:
  CUnitPainter(CMasterPalette& palette, std::string artRoot);

  // Whether the pictures are imported (false: drawn placeholders).
  bool HasArt() const { return !m_root.empty(); }
  // The face and its small twin.
  bool PaintFaces(const SUnitArt& row, char race, std::vector<SNamedPicture>& out, std::string& error);
  // A lord portrait, large and small.
  bool PaintLord(const SLordArt& row, std::vector<SNamedPicture>& out, std::string& error);
  // The same lord portrait in RGBA at any size (the lord menu's clips).
  bool LordPortrait(const SLordArt& row, int width, int height, SRgbaPicture& portrait, std::string& error);
  // The person a unit's face or a lord's portrait shows, at the face's
  // size: the head and shoulders as they stand in the frame, transparent
  // around them, without backdrop, frame, tools or mark (what the lords'
  // portraits are compared with the units' faces by).
  bool FaceLayer(const SUnitArt& row, char race, SRgbaPicture& layer, std::string& error);
  bool LordLayer(const SLordArt& row, SRgbaPicture& layer, std::string& error);
  // The still of every facing and its shadow twin.
  bool PaintFigures(const SUnitArt& row, char race, std::vector<SNamedPicture>& out, std::string& error);
  // The stills of a race's stack whose leader has fallen (a standard), for
  // every facing, with shadows.
  void PaintRaceStandards(char race, std::vector<SNamedPicture>& out);
  // The battle frames (idle, attack, hit, death) as numbered PNG files in
  // the folder: "<kind>-<nn>.png".
  bool WriteBattleFrames(const SUnitArt& row, char race, const std::string& folder, std::string& error);

  // A unit's figure for the battle clips: the picture at its own size,
  // shrunk only to fit width x height, trimmed, looking right.
  bool BattleFigure(const SUnitArt& row, char race, int width, int height, SRgbaPicture& figure,
                    std::string& error);

  // The figure of a leader facing the given way, in RGBA (for mock-ups).
  bool FigureStill(const SUnitArt& row, char race, int facing, SRgbaPicture& still, std::string& error);

private:
  bool Load(const std::string& relative, SRgbaPicture& picture, std::string& error);
  // What a face is drawn from: a picture below the art root, its
  // recolour, its look and its mark of rank.
  struct SFaceRequest
  {
    std::string portrait;
    std::string recolour;
    std::string look;
    std::string mark;
  };
  // A face's picture made ready: recoloured, with its rider, turned and
  // tinted as its look says, with the other portrait's head its look sets.
  struct SFaceSource
  {
    SRgbaPicture picture;
    SRgbaPicture head;
    SFaceLook look;
    EFaceMark mark = EFaceMark::kNone;
  };
  static SFaceRequest UnitRequest(const SUnitArt& row);
  static SFaceRequest LordRequest(const SLordArt& row);
  static char LordRace(const SLordArt& row);
  bool PrepareFace(const SFaceRequest& request, char race, SFaceSource& face, std::string& error);
  bool Figure(const SUnitArt& row, char race, bool upward, SRgbaPicture& figure, std::string& error);
  // The head and shoulders of a face, fitted below its mark's headroom.
  SRgbaPicture Layer(const SFaceSource& face, int width, int height) const;
  // The face on its backdrop, with the props of its look and the rank's
  // mark.
  SRgbaPicture Portrait(const SFaceSource& face, char race, int width, int height) const;
  SRgbaPicture Prepared(const SRgbaPicture& source, char race, const std::string& recolour) const;
  SIndexedPicture Indexed(const SRgbaPicture& picture);

  CMasterPalette& m_palette;
  std::string m_root;
  std::map<std::string, SRgbaPicture> m_cache;
};

// The race index of the art colours for a race letter (H, D, E, U, N).
int RaceIndexOf(char race);

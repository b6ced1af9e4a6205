#pragma once

#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include "Engine/Images/ITransImage.h"

#include <array>
#include <memory>

class CKelUnitGroup;

// The base of the pages that show a group of six unit places by faces and
// names (a stack, a city's two groups, a ruin's guards), with the markers
// of spells, potions and waiting upgrades painted over the faces.
class CEncLayoutGroup : public IEncLayout
{
public:
  using IEncLayout::IEncLayout;
  ~CEncLayoutGroup() override;

  // What a place of the group carries besides its face.
  struct SPlaceFlags
  {
    bool boost = false;
    bool lower = false;
    bool potion = false;
    bool upgrade = false;
    bool big = false;
  };
  using GroupFlags = std::array<SPlaceFlags, 6>;

  // How a panel lays its places out.
  struct SPanel
  {
    const char* image; // "IMG_UNIT_%d"
    const char* name;  // "TXT_UNIT_%d"
    int firstNumber;   // the number of place 0
    bool clearNames;   // empty places get an empty name
    bool mirrored;     // faces look the other way
    bool dropSecond;   // a big unit's second boxes are deleted, not shrunk
  };

protected:
  // The scripted rectangles of the panel's twelve boxes, kept before the
  // first fill and put back by RestorePanel; the page's painter goes behind
  // each box.
  void SavePanel(const SPanel& panel);
  void RestorePanel(const SPanel& panel);
  // Fills the six places from the group (null: all empty) and writes the
  // markers' flags of each; the viewer's waiting upgrades when given.
  void FillPanel(const SPanel& panel, const CKelUnitGroup* group, const CKelmoraID* viewer,
                 GroupFlags& flags);
  // The markers of one place over the picture box of that number; the
  // upgrade marker at upgradeLeft (the box's right edge less that amount)
  // or, below 0, by the place's size.
  void DrawMarkers(IDisplay* display, const SPanel& panel, const GroupFlags& flags, int upgradeFromRight);
  // The four marker pictures, loaded once.
  void LoadMarkers();
  void DrawMarker(IDisplay* display, int marker, const POINT& at);
  int GetMarkerWidth(int marker);
  static constexpr int kBoostMarker = 0;
  static constexpr int kLowerMarker = 1;
  static constexpr int kPotionMarker = 2;
  static constexpr int kUpgradeMarker = 3;

private:
  void FillPlace(const SPanel& panel, int place, const CKelUnitGroup* group, const CKelmoraID* viewer,
                 GroupFlags& flags);
  std::array<std::unique_ptr<ITransImage>, 4> m_markers;
  std::array<RECT, 12> m_scripted{};
  bool m_saved = false;
};

#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Tasks/Object/CTaskObjListed.h"

#include <string>
#include <vector>

namespace terramaker
{
// Places a landmark of the type chosen in its list of the game's landmark
// types, which stands in the panel's place while the tool lives.
class CTaskAddLandmark : public CTaskObjListed
{
public:
  struct Entry
  {
    CKelmoraID type;
    std::string name;
    int width = 1;
    int height = 1;
  };

  explicit CTaskAddLandmark(CObjectInterf& view);

  SIZE GetObjectSize() const override { return SIZE{m_width, m_height}; }
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;

  // The game's landmark types in table order, rebuilt by every tool.
  static std::vector<Entry>& Entries();
  static int& RememberedRow();
  const CKelmoraID& GetType() const { return m_type; }
  // Where the chosen landmark itself (its picture less the holes around
  // it) stands on the screen in the preview.
  const RECT& GetPreviewBody() const { return m_previewBody; }

protected:
  void DrawRow(IDisplay* display, const RECT& rect, int index, bool selected) override;
  void OnRow(int index) override;

private:
  CKelmoraID m_type;
  RECT m_previewBody{0, 0, 0, 0};
  int m_width = 1;
  int m_height = 1;
};
}

#pragma once

#include "Terramaker/Menus/CMenuBase.h"
#include "Terramaker/Session/NewScenario.h"

#include <cstdint>
#include <vector>

class CEditBoxInterf;
class CSpinButtonInterf;

namespace terramaker
{
// The menu that creates a scenario ("DLG_NEW_MAP"): its name ('#' cannot be
// typed), one of the map sizes and the races that take part. "BTN_OK"
// refuses an empty or taken name, a size not allowed and fewer than two
// races, each with its text; otherwise the scenario is made and saved, told,
// and opened for editing once the box is answered.
class CMenuNewMap : public CMenuBase
{
public:
  explicit CMenuNewMap(EditorMenuManager& manager);
  ~CMenuNewMap() override;

  void OnOk();
  // What the controls ask for.
  NewScenarioRequest GetRequest() const;
  const CKelmoraID& GetNewId() const { return m_newId; }

private:
  bool OnNameKey(unsigned virtualKey, std::uint16_t character);

  CEditBoxInterf* m_name = nullptr;
  CSpinButtonInterf* m_size = nullptr;
  std::vector<int> m_sizes;
  CKelmoraID m_newId;
};
}

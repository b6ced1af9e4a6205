#pragma once

#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <string>

namespace terramaker
{
// The scenario's name, description, creator and level limits.
class CScenPropInterf : public CScenBaseInterf
{
public:
  static constexpr int kNameLimit = 64;
  static constexpr int kDescriptionLimit = 254;
  static constexpr int kCreatorLimit = 20;

  explicit CScenPropInterf(IDialogHost* host);

  // The text identifier of why the scenario cannot take the name (empty,
  // or holding '#', which the scenario's text records cannot keep); null
  // when it can.
  static const char* NameRefusal(const std::string& name);

private:
  void OnOk();
};
}

#include "Menus/Screens/CMenuNewSkirmishSingle.h"

CMenuNewSkirmishSingle::CMenuNewSkirmishSingle(CMenuScreens& screens)
    : CMenuNewSkirmish(screens, "DLG_CHOOSE_SKIRMISH")
{
  ShowSelected();
}

void CMenuNewSkirmishSingle::ShowScenarioDetails(const CScenarioCatalogEntry& entry)
{
  static const char* const gods[4] = {"GODHU", "GODHE", "GODUN", "GODDW"};
  ShowMapSize("X005TA0478", entry);
  ShowRacePictures(entry, gods);
}

#pragma once

#include "Scenario/IKelmoraObjectMap.h"

#include <vector>

class CFortification;
class CKelBag;
class CKelCrystal;
class CKelRod;
class CKelRuin;
class CKelSite;
class CKelStack;

// Every object of one kind in the scenario, in its list's order; empty
// without the list. The computer player's scorers walk these.
std::vector<CFortification*> AllFortifications(const IKelmoraObjectMap* map);
std::vector<CKelStack*> AllStacks(const IKelmoraObjectMap* map);
std::vector<CKelSite*> AllSites(const IKelmoraObjectMap* map);
std::vector<CKelRuin*> AllRuins(const IKelmoraObjectMap* map);
std::vector<CKelBag*> AllBags(const IKelmoraObjectMap* map);
std::vector<CKelCrystal*> AllCrystals(const IKelmoraObjectMap* map);
std::vector<CKelRod*> AllRods(const IKelmoraObjectMap* map);

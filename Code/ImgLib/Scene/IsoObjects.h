#pragma once

class CFortification;
class CKelBag;
class CKelCrystal;
class CKelLandmark;
class CKelmoraID;
class CKelRoad;
class CKelRod;
class CKelRuin;
class CKelSite;
class CKelStack;
class CKelTomb;
class IKelmoraObjectMap;
class IMapElement;

// The map objects of the strategic map's scene: each show operation places
// (show true) or removes (show false) the images the object's display
// records name, with footprint shadows when shadows are on, and keeps the
// minimap's marks in step. The local player's id may be null.

// Every object of the scenario's lists, in the scene's order: cities,
// stacks, roads, landmarks, sites, bags, ruins, tombs, rods and crystals.
void ShowIsoObjects(const IKelmoraObjectMap* objectMap, const CKelmoraID* player);
void ShowIsoMapElement(const IMapElement* element, const IKelmoraObjectMap* objectMap,
                       const CKelmoraID* player, bool show);
void ShowIsoFortification(const CFortification* fortification, const IKelmoraObjectMap* objectMap,
                          const CKelmoraID* player, bool show);
void ShowIsoStack(const CKelStack* stack, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                  bool show);
void ShowIsoRoad(const CKelRoad* road, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show);
void ShowIsoLandmark(const CKelLandmark* landmark, const IKelmoraObjectMap* objectMap,
                     const CKelmoraID* player, bool show);
void ShowIsoSite(const CKelSite* site, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show);
void ShowIsoBag(const CKelBag* bag, const IKelmoraObjectMap* objectMap, const CKelmoraID* player, bool show);
void ShowIsoRuin(const CKelRuin* ruin, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show);
void ShowIsoTomb(const CKelTomb* tomb, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                 bool show);
void ShowIsoRod(const CKelRod* rod, const IKelmoraObjectMap* objectMap, const CKelmoraID* player, bool show);
void ShowIsoCrystal(const CKelCrystal* crystal, const IKelmoraObjectMap* objectMap, const CKelmoraID* player,
                    bool show);

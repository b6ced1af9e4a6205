#pragma once

class CCurrency;
class CKelPlayer;
class CKelmoraID;
class IKelmoraObjectMap;
class LBuildingCategory;

// What a player holds to pay and build with, as the purchase
// checks ask it.

// The player of that identifier in the object map, or null.
CKelPlayer* FindPlayer(const IKelmoraObjectMap* map, const CKelmoraID& playerId);
// True when no amount of the bank is smaller than the cost's.
bool CanBankPay(const CCurrency& bank, const CCurrency& cost);
// CanBankPay with the player's bank; false without such a player.
bool CanPlayerPay(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CCurrency& cost);
// Whether the player's buildings hold one of that category, or that one.
bool PlayerOwnsBuildingOf(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                          const LBuildingCategory& category);
bool PlayerOwnsBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                        const CKelmoraID& buildingId);

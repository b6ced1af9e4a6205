#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Whether the player may sell the item to the merchant: the site is a
// listed merchant, the item lies with one of the player's stacks or cities
// (not in a bag, not with another player), and it is a valuable, which every
// merchant takes, or the merchant could add its type to the stock.
bool CheckItemSellable(IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& itemId,
                       const CKelmoraID& merchantSiteId);

#pragma once

#include "Scenario/Sites/CKelSite.h"

#include <set>
#include <vector>

// A site that sells items from its stock and buys the item categories it
// deals in; it may be the target of a mission.
class CKelSiteMerchant : public CKelSite
{
public:
  static constexpr const char* kClassName = ".?AVCKelSiteMerchant@@";
  static constexpr const char* kItemStreamName = "SMerch.dbf";
  // The most of one item a merchant holds.
  static constexpr int kMaxItemCount = 9999;

  struct StockEntry
  {
    CKelmoraID item;
    int count = 0;
  };
  using Stock = std::vector<StockEntry>;
  using const_iterator = Stock::const_iterator;

  explicit CKelSiteMerchant(const CKelmoraID* id);
  ~CKelSiteMerchant() override;

  // Clears the mission flag, then sets up the site.
  bool Setup(const IKelmoraObjectMap* map, const char* isoImage, const char* intfImage,
             const MapPosition& position) override;
  const LSiteCategory& GetCategory() const override { return LSiteCategory::L_MERCHANT; }
  // The eight BUY_* flags, the count QTY_ITEM and the stock in "SMerch.dbf"
  // under SITE_ID, then MISSION.
  bool StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId) override;

  // One less of the item, its entry gone at 0; false when not in stock.
  virtual bool TakeItem(CScenarioVisitor* visitor, const CKelmoraID& item);
  // One more of an item type whose category the merchant buys (at most
  // 9999), a new entry at the end when absent; false otherwise.
  virtual bool AddItem(CScenarioVisitor* visitor, const CKelmoraID& item);
  // n more, at most 9999; a new entry (item, n) at the end when absent.
  // False for n below 1.
  virtual bool AddItemCount(CScenarioVisitor* visitor, const CKelmoraID& item, int n);
  virtual bool RemoveItem(CScenarioVisitor* visitor, const CKelmoraID& item);
  // False for an unset category or one bought already.
  virtual bool AddBuyCategory(CScenarioVisitor* visitor, const LItemCategory& category);
  // False for an unset category or one not bought.
  virtual bool RemoveBuyCategory(CScenarioVisitor* visitor, const LItemCategory& category);
  virtual void SetMission(CScenarioVisitor* visitor, bool mission);

  bool IsMission() const { return m_mission; }
  bool BuysCategory(const LItemCategory& category) const;
  const_iterator FindItem(const CKelmoraID& item) const;
  const_iterator Begin() const { return m_stock.begin(); }
  const_iterator End() const { return m_stock.end(); }
  const Stock& GetStock() const { return m_stock; }
  const std::set<int32_t>& GetBuyCategories() const { return m_buys; }

private:
  bool StreamBuyFlags(IKelmoraStream* stream);
  bool StreamStock(IKelmoraStream* stream, const CKelmoraID& siteId);
  Stock::iterator FindEntry(const CKelmoraID& item);

  Stock m_stock;
  bool m_mission = false;
  std::set<int32_t> m_buys;
};

/*
 * Holds the screen table as a plain vector and answers lookups by scanning it from the front. The
 * row pointers that GameUI and Find return point into that vector, so adding, removing or sorting
 * rows can leave them stale.
 */
#include "game/ui/widget/widget_database.h"

#include <algorithm>
#include <cctype>

#include "engine/reflect/type.h"

namespace game {
namespace {

engine::Registration<WidgetData> rowRegistration("WidgetData");
engine::Registration<WidgetDatabase> databaseRegistration("WidgetDatabase");

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void WidgetData::Describe(engine::Type<WidgetData>& type) {
  type.Field("Id", &WidgetData::Id)
      .Field("perfabPath", &WidgetData::perfabPath)
      .Field("PoolOnLoad", &WidgetData::PoolOnLoad)
      .Field("dialogWidget", &WidgetData::dialogWidget);
}

void WidgetDatabase::Describe(engine::Type<WidgetDatabase>& type) {
  type.Base<engine::Component>()
      .Field("database", &WidgetDatabase::database)
      .Operation("SortAlphabeticallyAtoZ", &WidgetDatabase::SortAlphabeticallyAtoZ)
      .Operation("RemoveAt", &WidgetDatabase::RemoveAt)
      .Operation("COUNT", &WidgetDatabase::COUNT);
}

void WidgetDatabase::Remove(const WidgetData& row) {
  // Equality compares all four fields, so a row with the same Id but another perfabPath stays.
  if (auto at = std::ranges::find(database, row); at != database.end()) database.erase(at);
}

void WidgetDatabase::RemoveAt(int index) {
  if (index >= 0 && index < COUNT()) database.erase(database.begin() + index);
}

const WidgetData* WidgetDatabase::GameUI(int index) const {
  return index >= 0 && index < COUNT() ? &database[static_cast<size_t>(index)] : nullptr;
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
  // Being stable, the sort keeps rows with the same id in their order, so Find still returns the
  // same first row.
  std::ranges::stable_sort(database, [](const WidgetData& a, const WidgetData& b) {
    const std::string nameA = ToText(a.Id), nameB = ToText(b.Id);
    const std::string lowerA = Lower(nameA), lowerB = Lower(nameB);
    // As a reader sorts: letter case only breaks ties, small letters first.
    if (lowerA != lowerB) return lowerA < lowerB;
    // In ASCII 'a' is 97 and 'A' is 65, so the greater string goes first: "shop" comes before
    // "Shop".
    return nameA > nameB;
  });
}

const WidgetData* WidgetDatabase::Find(WidgetName id) const {
  auto at = std::ranges::find(database, id, &WidgetData::Id);
  return at == database.end() ? nullptr : &*at;
}

}  // namespace game

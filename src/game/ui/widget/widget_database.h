// The screen table: for each screen, the template it is made from and how the stack treats it. It lives on the
// template "WidgetDatabase", whose fields the stack reads without placing it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template_path.h"
#include "game/ui/widget/widget_name.h"

namespace game {

/// One row of the screen table.
struct WidgetData {
  static void Describe(engine::Type<WidgetData>& type);
  bool operator==(const WidgetData&) const = default;

  WidgetName Id = WidgetName::None;
  engine::TemplatePath perfabPath;  ///< The screen's template.
  bool PoolOnLoad = false;          ///< The instance stays after the screen closes, and the next push reuses it.
  bool dialogWidget = false;
};

class WidgetDatabase : public engine::Component {
 public:
  static void Describe(engine::Type<WidgetDatabase>& type);

  // Table upkeep, for authoring the table.
  void Add(const WidgetData& row) { database.push_back(row); }
  /// Removes the first row equal to `row`.
  void Remove(const WidgetData& row);
  /// Nothing for an index outside the table.
  void RemoveAt(int index);
  int COUNT() const { return static_cast<int>(database.size()); }
  /// The row at `index`; nullptr outside the table.
  const WidgetData* GameUI(int index) const;
  std::vector<WidgetData>& GetDatabase() { return database; }
  /// By the names of the ids, A to Z, letter case aside.
  void SortAlphabeticallyAtoZ();

  /// The first row of `id`; nullptr when there is none.
  const WidgetData* Find(WidgetName id) const;

  std::vector<WidgetData> database;  ///< In authored order.
};

}  // namespace game

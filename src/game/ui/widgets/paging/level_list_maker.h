// Builds a grid of pages from one element template (the level buttons of the level screen), with a background per
// page drawn behind the elements.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class LevelListMaker : public engine::Component {
 public:
  static void Describe(engine::Type<LevelListMaker>& type);

  void OnCreate() override;
  void OnFrame() override;

  /// Makes `number` copies of `copyLevel` (at least one) with a background per page, lays them out and hides the
  /// template; the page background template goes.
  const std::vector<engine::Ref<engine::SceneObject>>& MakeList(int number);
  /// Places the elements page by page, row by row, column by column.
  void FreashPosition();
  /// Elements on one page; a page has at least one column and one row.
  int GetPageCountPer() const;
  /// The page, from 0, of a level numbered from 1.
  int GetLevelPage(int level) const;

  engine::Ref<engine::SceneObject> copyLevel;  ///< The element template, inside the grid panel.
  engine::Ref<engine::SceneObject> pagebg;     ///< The page background template.
  int tileX = 5;                               ///< Columns per page.
  int tileY = 2;                               ///< Rows per page.
  float tileXDistance = 10;
  float tileYDistance = 10;
  float pageDistance = 1280;
  int makeNumber = 30;
  engine::Vec2 positionOffset{0, 0};  ///< Where the first element goes.
  bool useYDir = false;               ///< Pages follow each other along y.
  bool autoMaker = false;             ///< Make `makeNumber` elements when created.
  bool freashPosition = false;        ///< Lay the elements out again every frame.
  std::vector<engine::Ref<engine::SceneObject>> list;

 private:
  int Columns() const { return tileX < 1 ? 1 : tileX; }
  int Rows() const { return tileY < 1 ? 1 : tileY; }
};

}  // namespace game

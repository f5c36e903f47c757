/*
 * Clones the element template into a list and places the copies by their index alone. MakeList,
 * run from OnCreate when autoMaker is set, makes the copies, adds backgrounds along the way and
 * lays the elements out once the requested number is reached. Backgrounds and elements step by the
 * same pageDistance along the same axis, which keeps them aligned. OnFrame repeats only the
 * element layout, and only while freashPosition is set.
 */
#include "game/ui/widgets/paging/level_list_maker.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

engine::Registration<LevelListMaker> registration("LevelListMaker");

// Bounds the loop in MakeList, however large the requested number.
constexpr int kMostElements = 1000000;

void PlaceAt(engine::SceneObject& object, engine::Vec2 position) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform())) {
    rect->SetAnchoredPosition(position);
  } else {
    // Keeps the object's own depth, since only x and y are laid out.
    object.transform().SetLocalPosition(engine::Vec3(position, object.transform().localPosition().z));
  }
}

engine::SceneObject* CopyBeside(engine::SceneObject& original, std::string name) {
  // The copy gets the original's parent, so its position is measured in the same space as the
  // template's.
  engine::SceneObject* copy = original.world().Instantiate(original, original.transform().parent());
  copy->transform().SetLocalScale(original.transform().localScale());
  copy->SetName(std::move(name));
  return copy;
}

}  // namespace

void LevelListMaker::Describe(engine::Type<LevelListMaker>& type) {
  type.Base<engine::Component>()
      .Field("copyLevel", &LevelListMaker::copyLevel)
      .Field("pagebg", &LevelListMaker::pagebg)
      .Field("tileX", &LevelListMaker::tileX)
      .Field("tileY", &LevelListMaker::tileY)
      .Field("tileXDistance", &LevelListMaker::tileXDistance)
      .Field("tileYDistance", &LevelListMaker::tileYDistance)
      .Field("pageDistance", &LevelListMaker::pageDistance)
      .Field("makeNumber", &LevelListMaker::makeNumber)
      .Field("positionOffset", &LevelListMaker::positionOffset)
      .Field("useYDir", &LevelListMaker::useYDir)
      .Field("autoMaker", &LevelListMaker::autoMaker)
      .Field("freashPosition", &LevelListMaker::freashPosition)
      .Field("list", &LevelListMaker::list)
      .Operation("MakeList", &LevelListMaker::MakeList)
      .Operation("FreashPosition", &LevelListMaker::FreashPosition)
      .Operation("GetPageCountPer", &LevelListMaker::GetPageCountPer)
      .Operation("GetLevelPage", &LevelListMaker::GetLevelPage);
}

void LevelListMaker::OnCreate() {
  if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::OnFrame() {
  if (!list.empty() && freashPosition) FreashPosition();
}

int LevelListMaker::GetPageCountPer() const {
  // Multiplied in 64 bits and capped: 100000 columns by 100000 rows would overflow an int. The
  // result is at least 1, so it can be used as a divisor.
  return static_cast<int>(std::min<int64_t>(int64_t{Columns()} * Rows(), INT32_MAX));
}

// With 10 per page, level 10 gives 9 / 10 = 0 and level 11 gives 10 / 10 = 1.
int LevelListMaker::GetLevelPage(int level) const { return (level - 1) / GetPageCountPer(); }

const std::vector<engine::Ref<engine::SceneObject>>& LevelListMaker::MakeList(int number) {
  list.clear();
  engine::SceneObject* element = copyLevel.Get();
  if (!element) return list;
  // Switched on while it is being copied, and hidden again once the copies are made.
  element->SetActive(true);
  const size_t perPage = static_cast<size_t>(GetPageCountPer());
  size_t pagesMade = 0;
  for (int made = 0; made < kMostElements; ++made) {
    // The suffix is the list size before the copy is added, so names count from _0 and match the
    // list index.
    list.emplace_back(CopyBeside(*element, element->name() + "_" + engine::ToText(static_cast<int>(list.size()))));
    // Tested after the copy is added, so a number of 0 or less still makes one element.
    if (static_cast<int64_t>(list.size()) >= number) {
      FreashPosition();
      element->SetActive(false);
      world().Destroy(pagebg);
      return list;
    }
    engine::SceneObject* background = pagebg.Get();
    // With 10 per page and 30 elements, backgrounds are made when the list holds 1, 10 and 20. At
    // 30 the return above comes first, so no background is made for an empty fourth page.
    if (background && list.size() / perPage == pagesMade) {
      const int page = static_cast<int>(pagesMade++);
      engine::SceneObject* copy = CopyBeside(*background, background->name() + "_" + engine::ToText(page));
      const float along = pageDistance * static_cast<float>(page);
      PlaceAt(*copy, useYDir ? engine::Vec2(0, along) : engine::Vec2(along, 0));
      // Earlier siblings are drawn first, which puts the background behind the elements.
      copy->transform().SetAsFirstSibling();
    }
  }
  element->SetActive(false);
  return list;
}

void LevelListMaker::FreashPosition() {
  const int columns = Columns(), rows = Rows();
  size_t index = 0;
  for (int page = 0; index < list.size(); ++page) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (index >= list.size()) return;
        // The index moves on before the check, so a missing element leaves its cell empty and the
        // others keep their places. With 5 by 2 pages and default distances, index 13 is page 1,
        // row 0, column 3, at x 1280 + 30 = 1310.
        engine::SceneObject* element = list[index++].Get();
        if (!element) continue;
        const float x = tileXDistance * static_cast<float>(column);
        const float y = tileYDistance * static_cast<float>(row);
        const float along = pageDistance * static_cast<float>(page);
        PlaceAt(*element,
                useYDir ? positionOffset + engine::Vec2(x, along + y) : positionOffset + engine::Vec2(along + x, y));
      }
    }
  }
}

}  // namespace game

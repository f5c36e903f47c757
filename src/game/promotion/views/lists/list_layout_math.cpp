/*
 * Works out line counts, layout sizes and scroll positions from plain numbers, keeping no state
 * between calls. Steps and line sizes of 0 or less get a fixed answer before any division.
 */
#include "game/promotion/views/lists/list_layout_math.h"

#include <algorithm>
#include <cmath>

namespace game::list_layout {

namespace {
// Rounds a non-negative count up to whole lines: 7 elements at 3 per line give 3.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
  return static_cast<float>(elementCount) * elementSize + static_cast<float>(elementCount - 1) * elementSpace +
         layoutPadding;
}

int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
  float step = elementSize + elementSpace;
  // Written as a negation so that a NaN step is caught too.
  if (!(step > 0)) return 0;
  float count = (layoutSize - layoutPadding + elementSpace) / step;
  return count > 0 ? static_cast<int>(count) : 0;
}

int GetMaxElementCountAtLeastOne(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
  float step = elementSize + elementSpace;
  if (!(step > 0)) return 1;
  return std::max(1, static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step)));
}

int CaculateEmptySpaceElement(int elementCount, int multiRowOrCol, float& targetSize, float visibleSize, float step) {
  if (!(step > 0) || targetSize >= visibleSize) return 0;
  // With 7 elements at 3 per line, a size of 300, a view of 450 and a step of 100, k is 2 and the
  // size becomes 500; 2 items finish the third line and 6 fill two more, so 8.
  int k = static_cast<int>(std::ceil((visibleSize - targetSize) / step));
  targetSize += static_cast<float>(k) * step;
  if (multiRowOrCol <= 1) return k;
  int r = elementCount % multiRowOrCol;
  return r != 0 ? multiRowOrCol - r + multiRowOrCol * k : multiRowOrCol * k;
}

engine::Vec2 GetPositionRange(float viewSize, float contentSize, float anchorMin, float anchorMax, float pivot) {
  float free = std::max(contentSize - viewSize, 0.0f);
  // With anchors and pivot at 1, a view of 100 and a content of 300, the shift is -50 + 150 and
  // the range 0 to 200.
  float anchorOffset = ((0.5f - anchorMax) * pivot + (0.5f - anchorMin) * (1 - pivot)) * viewSize;
  float pivotOffset = (pivot - 0.5f) * contentSize;
  float shift = anchorOffset + pivotOffset;
  return {-free / 2 + shift, free / 2 + shift};
}

float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount) {
  if (singleLineElementCount <= 0) return 0;
  int line = CeilDiv(elementIndex + 1, singleLineElementCount);
  int lines = CeilDiv(totalElementCount, singleLineElementCount);
  if (lines <= 0) return 0;
  // Lines in the first half count from their start: of 10 lines the first gives 0, the fourth 0.3,
  // the fifth 0.5 and the last 1.
  if (line < lines / 2) line -= 1;
  return std::clamp(static_cast<float>(line) / static_cast<float>(lines), 0.0f, 1.0f);
}

}  // namespace game::list_layout

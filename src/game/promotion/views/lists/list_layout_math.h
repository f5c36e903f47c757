// The arithmetic the promotion lists and scroll adjusters share: how many elements a line holds, how large a layout
// must be, where a scroll view's content may lie. Pure functions, so that the rules are tested on their own.
#pragma once

#include "engine/base/math.h"

namespace game::list_layout {

/// count x size + (count - 1) x space + padding.
float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);

/// Elements that fit in one line: floor((size - padding + space) / (element size + space)), at least 1 (a line
/// narrower than one element still holds one; a step of 0 or less holds one).
int GetMaxElementCountAtLeastOne(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
/// The same without the floor of one: the integer part, 0 for a step of 0 or less.
int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);

/// Empty-space items that pad a short list up to the visible size: `targetSize` grows by whole steps to reach
/// `visibleSize`, and the count completes the last partial line, then fills the added lines.
int CaculateEmptySpaceElement(int elementCount, int multiRowOrCol, float& targetSize, float visibleSize, float step);

/// The lowest and highest anchored position of a content on one axis inside its view: (-free/2, free/2) shifted by
/// the anchors' and the pivot's offsets; `free` is how much larger the content is, 0 when it is not.
engine::Vec2 GetPositionRange(float viewSize, float contentSize, float anchorMin, float anchorMax, float pivot);

/// The normalised scroll position of an element's line (0 to 1).
float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

}  // namespace game::list_layout

#pragma once

class Object;
class ScrollView;

// Glides a vertical list until the point `pivot` of one of its rows lies on the same point of the viewport, or as near
// as the list's ends allow. 0 is the top edge and 1 the bottom.
void ScrollTo(ScrollView& list, Object& row, float pivot, float seconds);

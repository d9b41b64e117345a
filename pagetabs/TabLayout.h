#pragma once
// Where the tab strip puts its tabs: side by side from x = 8, each as wide as its caption plus
// 18 pixels (20 more with an image), one pixel apart, from y = 2 to y = 19.

namespace pagetabs {

constexpr int kStripHeight = 22;
constexpr int kFirstTabLeft = 8;
constexpr int kTabTop = 2;
constexpr int kTabBottom = 19;

struct TabSpan {
    int Left;
    int Right;
};

// The span of the tab that starts at x; x moves on to where the next tab starts.
inline TabSpan PlaceTab(int &x, int captionWidth, bool hasImage)
{
    const int left = x;
    x += captionWidth + 19 + (hasImage ? 20 : 0);
    return {left, x - 1};
}

} // namespace pagetabs

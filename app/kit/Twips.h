#pragma once
// Sizes given in twips (1440 to the inch) as Qt's device-independent pixels,
// which are 1/96 inch: 15 twips to the pixel.

namespace kit {

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole number of pixels.
constexpr int twipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -(kTwipsPerPixel / 2))) / kTwipsPerPixel;
}

// A control's width and height in twips.
struct TwipsSize {
    int width;
    int height;
};

}  // namespace kit

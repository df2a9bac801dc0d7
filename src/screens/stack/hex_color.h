// The colours that the wizard offers for an app: three palettes of twelve, each in the order of the wheel.
#pragma once

#include <array>

namespace zelvo {

// clang-format off
inline constexpr std::array<const char*, 36> hexColor{
    "#E0E012", "#E8B208", "#FB9901", "#FD6908", "#FF0E19", "#A7194B",
    "#8600AF", "#3D01A4", "#0247FE", "#0292CE", "#66B032", "#C0DA1C",

    "#CBCB9E", "#BFB58C", "#B19B78", "#A2806A", "#67373C", "#684853",
    "#5A3C64", "#3C2E53", "#42527C", "#597A87", "#809174", "#BFC599",

    "#FFE600", "#FED901", "#FFC001", "#FF9609", "#FE3659", "#FE5EA6",
    "#FE4AFF", "#B45EFF", "#41A3FF", "#1DEDFE", "#91FC45", "#D6FF04"};
// clang-format on

}  // namespace zelvo

// The outline in which a row's picture is shown.
#pragma once

namespace zelvo {

enum class ImageStyle { Circle, RoundedRect };

}  // namespace zelvo

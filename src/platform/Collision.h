// Pixel collision layers: 32 layers selected by a bit mask. An image frame
// written into a layer is kept with its placement as a draw would place it
// (the image's handle; the drawing state's rotation, scale and origin at the
// time) and tested pixel by pixel (alpha above 0) at the centres of the
// picture's pixels. Rectangles are solid and use the state's handle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Image.h"

namespace platform {

// Tests the frame at (x, y) against the layers of collideMask and answers the
// ids of what it touches (one per write touched, in the order written); then
// writes it into the layers of writeMask.
std::vector<intptr_t> collideImage(const Image& image, float x, float y, int frame,
                                   uint32_t collideMask, uint32_t writeMask,
                                   intptr_t id = 0);
// The same for a solid rectangle.
std::vector<intptr_t> collideRect(float x, float y, float w, float h,
                                  uint32_t collideMask, uint32_t writeMask,
                                  intptr_t id = 0);
void resetCollisions(uint32_t mask = 0xFFFFFFFFu);

}  // namespace platform

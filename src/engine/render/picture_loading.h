#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine {

/// Reads a picture file for a texture: premultiplied, at 1 / `reduction` of its width and height (1,
/// 2, 4 ...; each halving rounds up and averages 2 x 2 blocks, as Image::Halved does). A PNG reduced at
/// least once is halved row by row as it decodes, so its whole size is never held in memory. An empty
/// image when the file cannot be read (the reason goes to `error` when given). Safe to call from any
/// thread.
Image LoadPicture(const std::string& path, int reduction, std::string* error = nullptr);
/// The same into `out`, whose pixel storage is used when it is large enough: a caller on another
/// thread that reserved it keeps the memory where it will be freed. False when it cannot.
bool LoadPicture(const std::string& path, int reduction, Image& out, std::string* error = nullptr);

}  // namespace engine

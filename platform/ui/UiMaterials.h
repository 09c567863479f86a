/// The materials of the UI, which need no content. Their shader clips to the rectangle masks that each vertex carries,
/// and has five effects, each a keyword: `GREY` (a picture without colour, as for what is locked), `DISSOLVE` (the
/// picture breaks up as `_Dissolve` goes from 0 to 1, with a glowing `_DissolveEdge`), `SHINE` (a bright band that
/// sweeps across the picture as `_Shine` goes from 0 to 1, `_ShineWidth` wide, in `_ShineColor`), `GRADIENT` (blends
/// `_GradientColor` in by its alpha at the bottom, fading to nothing at the top, along the second texture coordinates,
/// `uv1.y`, so a mesh modifier decides what the gradient spans) and `FILL` (a liquid in a tube: of the picture's height
/// only the share `_DissolveSlider` shows, rising from the bottom with `_INVERT`, otherwise left at the top as the
/// liquid is drawn off from below).
#pragma once

#include "platform/render/Material.h"

namespace Platform::UiMaterials {

const Shader& UiShader();
const Material& Default();
/// Each a new copy, so that its values are the caller's own.
std::shared_ptr<Material> Grey();
std::shared_ptr<Material> Dissolve(float amount = 0);
/// A tube's liquid, full at 1; `fromBottom` is `_INVERT`.
std::shared_ptr<Material> Fill(float amount = 0, bool fromBottom = false);
std::shared_ptr<Material> Shine(float position = 0);
std::shared_ptr<Material> Gradient(Color bottom);

}  // namespace Platform::UiMaterials

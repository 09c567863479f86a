/// The materials of the UI, which need no content. Their shader clips to the rectangle masks that each vertex carries,
/// draws text from distance fields with the keyword `TEXT`, and has three effects, each a keyword: `GREY` (a picture
/// without colour, as for what is locked), `DISSOLVE` (the picture breaks up as `_Dissolve` goes from 0 to 1, with a
/// glowing `_DissolveEdge`) and `SHINE` (a bright band that sweeps across the picture as `_Shine` goes from 0 to 1,
/// `_ShineWidth` wide, in `_ShineColor`).
#pragma once

#include "platform/render/Material.h"

namespace Platform::UiMaterials {

const Shader& UiShader();
const Material& Default();
/// For glyphs: distance fields with an outline that is `outlineWidth` of the field's reach wide, or with `bitmap`,
/// pictures in colour.
const Material& Text(float outlineWidth, Color outlineColor, bool bitmap);
/// Each a new copy, so that its values are the caller's own.
std::shared_ptr<Material> Grey();
std::shared_ptr<Material> Dissolve(float amount = 0);
std::shared_ptr<Material> Shine(float position = 0);

}  // namespace Platform::UiMaterials

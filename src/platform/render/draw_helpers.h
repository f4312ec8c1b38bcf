#pragma once
// Small conveniences on top of RenderDevice::DrawTriangles.
#include <vector>

#include "platform/render/render_device.h"

namespace kw {

// An axis-aligned rectangle of one colour, in output pixels.
void FillRect(RenderDevice& device, Rect rect, Color color, BlendMode blend = BlendMode::Alpha);

// A textured quad: corners in output pixels (top-left, top-right, bottom-right, bottom-left) and
// the texture region they show, normalised.
void DrawQuad(RenderDevice& device, TextureId texture, const Vector2 corners[4], Rect uv, Color color,
              BlendMode blend = BlendMode::Alpha);

// Appends a quad to a batch: four vertices and six indices.
void AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, const Vector2 corners[4], Rect uv,
                Color32 color);

}  // namespace kw

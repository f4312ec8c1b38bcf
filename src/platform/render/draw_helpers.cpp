/*
 * Builds quads as two triangles that share a diagonal. FillRect passes its corners to DrawQuad,
 * which fills fresh buffers through AppendQuad and submits them in one draw call. Callers with
 * many quads can append them to one pair of buffers and draw once.
 */
#include "platform/render/draw_helpers.h"

#include <vector>

namespace kw {

void AppendQuad(std::vector<Vertex>& vertices, std::vector<int>& indices, const Vector2 corners[4], Rect uv,
                Color32 color) {
  // Indices count from the vertices already in the batch: with 8 there, the new ones are 8, 9, 10,
  // 8, 10, 11.
  int base = static_cast<int>(vertices.size());
  vertices.push_back({corners[0], color, {uv.xMin(), uv.yMin()}});
  vertices.push_back({corners[1], color, {uv.xMax(), uv.yMin()}});
  vertices.push_back({corners[2], color, {uv.xMax(), uv.yMax()}});
  vertices.push_back({corners[3], color, {uv.xMin(), uv.yMax()}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void DrawQuad(RenderDevice& device, TextureId texture, const Vector2 corners[4], Rect uv, Color color,
              BlendMode blend) {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(4);
  indices.reserve(6);
  AppendQuad(vertices, indices, corners, uv, color);
  device.DrawTriangles(texture, vertices, indices, blend);
}

void FillRect(RenderDevice& device, Rect rect, Color color, BlendMode blend) {
  const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()},
                              {rect.xMin(), rect.yMax()}};
  DrawQuad(device, kNoTexture, corners, {0, 0, 1, 1}, color, blend);
}

}  // namespace kw

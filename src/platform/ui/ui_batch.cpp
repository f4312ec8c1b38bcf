/*
 * Gathers triangles and hands them to the render device in as few draws as their order allows. A
 * UIMesh holds a shape in local space; Submit maps it to output pixels and passes it to
 * UIBatch::Add, which queues it until the texture, blend or clip changes.
 */
#include "platform/ui/ui_batch.h"

#include <cmath>

namespace kw::ui {

// Square root of the area scale: a 2 by 8 stretch gives 4. The absolute value allows for mirrored
// mappings.
float UIDrawContext::PixelScale() const { return std::sqrt(std::fabs(localToScreen.Determinant())); }

void UIBatch::Add(TextureId texture, BlendMode blend, const std::vector<Vertex>& vertices,
                  const std::vector<int>& indices) {
  if (indices.empty()) return;
  if (texture != _texture || blend != _blend) {
    Flush();
    _texture = texture;
    _blend = blend;
  }
  // Incoming indices start at 0 for each mesh: with 4 vertices queued, index 0 becomes 4.
  int base = static_cast<int>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (int i : indices) _indices.push_back(base + i);
}

void UIBatch::SetClip(std::optional<PixelRect> clip) {
  if (clip == _clip) return;
  // Queued triangles were added under the old clip, so they must be drawn before the device
  // switches.
  Flush();
  _clip = clip;
  _device.SetClipRect(clip);
}

void UIBatch::Flush() {
  if (!_indices.empty()) _device.DrawTriangles(_texture, _vertices, _indices, _blend);
  _vertices.clear();
  _indices.clear();
}

int UIMesh::AddVertex(Vector2 local, Vector2 uv, Color32 color) {
  _vertices.push_back({local, color, uv});
  return static_cast<int>(_vertices.size()) - 1;
}

void UIMesh::AddTriangle(int a, int b, int c) {
  _indices.push_back(a);
  _indices.push_back(b);
  _indices.push_back(c);
}

void UIMesh::AddQuad(Rect r, Rect uv, Color32 color) {
  if (r.width == 0 || r.height == 0) return;
  // Local y points up and texture y down, so the bottom corners take the uv's yMax.
  int bl = AddVertex({r.xMin(), r.yMin()}, {uv.xMin(), uv.yMax()}, color);
  int tl = AddVertex({r.xMin(), r.yMax()}, {uv.xMin(), uv.yMin()}, color);
  int tr = AddVertex({r.xMax(), r.yMax()}, {uv.xMax(), uv.yMin()}, color);
  int br = AddVertex({r.xMax(), r.yMin()}, {uv.xMax(), uv.yMax()}, color);
  AddTriangle(bl, tl, tr);
  AddTriangle(bl, tr, br);
}

void UIMesh::SetColor(Color32 color) {
  for (auto& v : _vertices) v.color = color;
}

void UIMesh::Submit(const UIDrawContext& ctx, TextureId texture, BlendMode blend) {
  if (_indices.empty()) return;
  // Mapping into a copy keeps the mesh in local space, so it can be submitted again.
  _scratch.resize(_vertices.size());
  for (size_t i = 0; i < _vertices.size(); ++i) {
    _scratch[i] = _vertices[i];
    _scratch[i].position = ctx.localToScreen.Apply(_vertices[i].position);
  }
  ctx.batch.Add(texture, blend, _scratch, _indices);
}

}  // namespace kw::ui
